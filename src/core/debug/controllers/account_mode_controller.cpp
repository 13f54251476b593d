/*
 * A debug panel that shows the uuid of the client configuration and passes whatever the field then
 * holds to SwitchAccount. The field is filled again each time the panel is enabled, so an edit
 * that was not submitted is lost.
 */
#include "core/user/user_identifier.h"
#include "net/client_conf.h"
#include "platform/controls/text_input.h"
#include "platform/scene/templates/schema.h"

namespace meridian::debug {
namespace {

/// Shows the device id, and switches to the account of another.
class AccountModeController : public Component {
 public:
  static void Describe(Schema<AccountModeController>& schema) {
    schema.Field("_uuidField", &AccountModeController::_uuidField);
    schema.Handler("ChangeUuid", &AccountModeController::ChangeUuid);
  }

 private:
  void OnEnable() override {
    const WWWClientConf* conf = WWWClientConf::Instance();
    // Without a configuration the field is left empty.
    _uuidField->SetText(conf ? conf->uuid : "");
  }

  void ChangeUuid() { UserIdentifier::SwitchAccount(_uuidField->GetText()); }

  Ref<TextInput> _uuidField;
};

MERIDIAN_COMPONENT(AccountModeController);

}  // namespace
}  // namespace meridian::debug
