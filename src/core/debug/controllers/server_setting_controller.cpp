#include "net/client_conf.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "ui/localize.h"

namespace meridian::debug {
namespace {

/// Shows the addresses in use. The version panel is what switches the server.
class ServerSettingController : public Component {
 public:
  static void Describe(Schema<ServerSettingController>& schema) {
    schema.Field("_info", &ServerSettingController::_info);
  }

 private:
  void OnEnable() override {
    const WWWClientConf* conf = WWWClientConf::Instance();
    if (!conf) return;
    _info->SetText(Localize("DEBUG_SERVER_ADDRESSES", conf->userApiUrl, conf->masterApiUrl,
                            conf->webviewSiteUrl, conf->userdataSiteUrl));
  }

  Ref<Text> _info;
};

MERIDIAN_COMPONENT(ServerSettingController);

}  // namespace
}  // namespace meridian::debug
