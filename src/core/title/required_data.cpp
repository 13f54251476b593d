#include "core/title/required_data.h"

#include "core/ui_manager/ui_manager.h"
#include "foundation/log.h"
#include "net/response_cache.h"

namespace meridian {

void ReportMissingData(std::string_view action) {
  LogError("The reply lacks the data of {}", action);
  // A cached copy of a master would bring the player to the same stop again.
  ResponseCacheManager::DeleteCacheAll();
  UIManager::Instance().showUncachedNetworkErrorNotice();
}

Task<Option<Response>> RequestRequiredData(Owner owner, std::string action, JsonObject params) {
  const auto reply = co_await RequestUser(owner, {{action, params}});
  if (!reply || reply->GetData(action).IsObject()) co_return reply;
  ReportMissingData(action);
  co_return {};
}

}  // namespace meridian
