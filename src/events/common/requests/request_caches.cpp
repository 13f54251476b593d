/*
 * Fetches what the keyed caches still lack, one batch at a time: server actions in one request,
 * packages in one load. The batch works on copies of the entries and hands each result back by key
 * through `Store`, because the cache may change during the wait. A failed batch stores nothing, so
 * its keys are asked for again next time.
 */
#include "events/common/requests/request_caches.h"

#include "events/common/requests/error_handler.h"
#include "foundation/json/json_rows.h"
#include "foundation/log.h"
#include "net/request.h"
#include "resources/resource_data_manager.h"

namespace meridian {

Option<JsonObject> ElectEventRequestAPICoroutineWrapper::ReadValue(const Response& reply,
                                                                   const Entry& target) {
  using enum AddKeyParameter::ResponseType;
  const AddKeyParameter& parameter = target.parameter;
  const Json& data = reply.GetData(target.key);
  if (parameter.responseValueType == StringDictionary && data.IsObject()) return data.Members();
  if (parameter.responseValueType == List && data.IsArray()) {
    JsonObject rows;
    for (auto& [key, row] : KeyRows(reply.GetRows(target.key), parameter.responseConvertParam)) {
      rows.Set(key, std::move(row));
    }
    return rows;
  }
  LogWarning("The reply has nothing usable for \"{}\"", target.key);
  // The key stays without a value while the batch still counts as done, so the next `Coroutine()`
  // asks for it again.
  return {};
}

Task<bool> ElectEventRequestAPICoroutineWrapper::RequestCoroutine(std::vector<Entry> targets) {
  RequestParams actions;
  for (const Entry& target : targets) actions.push_back(target.parameter.requestParam);
  // Handlers from `SetErrorHandlers` replace the kind's table; the two are not merged.
  const auto request = IsMasterAPI() ? RequestMaster : RequestUser;
  const auto reply = co_await request(
      this, actions, _handlers ? *_handlers : events::ErrorHandler::CommonHandler(*_kit));
  if (!reply) co_return false;
  for (const Entry& target : targets) Store(target.key, ReadValue(*reply, target));
  _timestamp = reply->GetTimestamp();
  co_return true;
}

Task<bool> ElectEventRequestLoadPackageCoroutineWrapper::RequestCoroutine(
    std::vector<Entry> targets) {
  ResourceDataManager::Requests packages;
  for (const Entry& target : targets) packages.push_back(target.parameter);
  if (!co_await LoadPackage(packages)) co_return false;
  // The value is the request itself, stored only after the load, so a key with a value stands for
  // a loaded package.
  for (const Entry& target : targets) Store(target.key, target.parameter);
  co_return true;
}

}  // namespace meridian
