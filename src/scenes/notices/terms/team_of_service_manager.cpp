#include "scenes/notices/terms/team_of_service_manager.h"

#include "core/user/user_config.h"
#include "foundation/log.h"
#include "foundation/text/format.h"
#include "net/client_conf.h"
#include "scenes/notices/terms/team_of_service_modal.h"

namespace meridian {

MERIDIAN_COMPONENT(TeamOfServiceManager);

void TeamOfServiceManager::Describe(Schema<TeamOfServiceManager>& schema) {
  schema.Field("modal", &TeamOfServiceManager::_modal);
  schema.Field("keyword", &TeamOfServiceManager::_keyword);
}

void TeamOfServiceManager::CheckService(Callback<> ok, Callback<> ng, Callback<> skip) {
  const std::string agreed = UserConfig::GetAgreeTeamOfService();
  if (!agreed.empty() && agreed == _keyword) return skip();
  LogInfo("The terms have {}", agreed.empty() ? "never been agreed to" : "changed");
  ShowTeamOfService(std::move(ok), std::move(ng));
}

void TeamOfServiceManager::ShowTeamOfService(Callback<> ok, Callback<> ng) {
  _modal->Initialize(Format(UrlTemplate, GetWebviewSiteUrl()), std::move(ok), std::move(ng),
                     {this, &TeamOfServiceManager::SaveKeyword});
  _modal->Show();
  _modal->ShowWebView();
}

void TeamOfServiceManager::SaveKeyword() { UserConfig::SetAgreeTeamOfService(_keyword); }

}  // namespace meridian
