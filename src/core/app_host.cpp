/*
 * Installs the callbacks through which the lower layers reach the application. NetHost keeps no
 * state: it forwards notices to the UI manager, received headers and hashes to the application
 * manager, and identity and hash lookups to the stored user data. The resource notices and the
 * input gate are sets of lambdas that do the same for the UI. The UI manager is looked up when a
 * callback runs, not while they are being installed.
 */
#include "core/app_host.h"

#include "core/app_version.h"
#include "core/meridian_app_manager.h"
#include "core/ui_manager/ui_manager.h"
#include "core/user/user_config.h"
#include "core/user/user_identifier.h"
#include "foundation/engine/activity_bridge.h"
#include "net/net_host.h"
#include "platform/scene/engine.h"
#include "resources/resource_notices.h"
#include "scenes/notices/local_notification.h"
#include "ui/input_gate.h"

namespace meridian {
namespace {

IUIManager& Ui() { return UIManager::Instance(); }

class NetHost : public INetHost {
  void ShowConnectingDisplay() override { Ui().ShowConnectingDisplay(); }
  void CloseConnectingDisplay() override { Ui().CloseConnectingDisplay(); }
  void ShowUncachedNetworkErrorNotice() override { Ui().showUncachedNetworkErrorNotice(); }
  void ShowNetworkRetryNotice(Ref<WWWClient> client) override {
    Ui().showNetworkRetryNotice(client);
  }
  void ShowNetworkRetryLimitNotice() override { Ui().showNetworkRetryLimitNotice(); }

  void OnHttpHeaderRecieve(const HttpHeaders& headers) override {
    MeridianAppManager::OnHttpHeaderRecieve(headers);
  }
  void OnResourceHashDataRecieve(const Option<std::string>& hash) override {
    // A missing hash is passed on as an empty string, so the receiver cannot tell the two apart.
    MeridianAppManager::OnResourceHashDataRecieve(hash.GetOrElse(""));
  }
  void HookResponse(const Response& response) override { HookHttpRequest::HookResponse(response); }
  void RequestReview() override { iOSReview::RequestReview(); }

  std::string GetUUID() override { return UserIdentifier::GetUUID(); }
  std::string GetAppVersion() override { return AndroidVersion::GetAppVersion(); }
  std::string GetMasterAPIHash() override { return UserConfig::GetMasterAPIHash(); }
  void SetMasterAPIHash(const std::string& hash) override { UserConfig::SetMasterAPIHash(hash); }
};

}  // namespace

void InstallAppHost() {
  SetNetHost(std::make_shared<NetHost>());
  // The lambdas are matched by position, so exchanging two of them would compile and show the
  // wrong notice.
  Service<ResourceNotices>() = {[] { Ui().showUncachedNetworkErrorNotice(); },
                                [] { Ui().ShowCanNotReadResourceNotice(); },
                                [] { Ui().ShowStorageErrorNotice(); }};
  Service<InputGate>() = {[] { Ui().InputNG(); }, [] { Ui().InputOK(); }};
}

}  // namespace meridian
