/*
 * A debug panel that names the server in use and offers the other one. Which server is in use is
 * judged by the repository version, not by the stored preference. ChangeVersion stores the
 * opposite choice and then quits the application.
 */
#include "foundation/text/strings.h"
#include "net/client_conf.h"
#include "platform/scene/engine.h"
#include "platform/scene/preferences.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "ui/localize.h"

namespace meridian::debug {
namespace {

// The letters "qa" anywhere in the version are enough, so a production version must not contain
// them.
bool IsQa() { return Contains(Repository::GetVersion(), "qa"); }

std::string NameServer(bool isQa) {
  return Localize(isQa ? "DEBUG_SERVER_QA" : "DEBUG_SERVER_PRODUCTION");
}

/// Switches between the production and the QA server, from the next start on.
class ChangeVersionController : public Component {
 public:
  static void Describe(Schema<ChangeVersionController>& schema) {
    schema.Field("_currentVersionText", &ChangeVersionController::_currentVersionText);
    schema.Field("_buttonText", &ChangeVersionController::_buttonText);
    schema.Handler("ChangeVersion", &ChangeVersionController::ChangeVersion);
  }

 private:
  void OnEnable() override {
    _currentVersionText->SetText(
        Localize("DEBUG_VERSION_CURRENT", NameServer(IsQa()), Repository::GetVersion()));
    // The button names the server it leads to, hence the negation: on QA it offers production.
    _buttonText->SetText(Localize("DEBUG_VERSION_SWITCH", NameServer(!IsQa())));
  }

  void ChangeVersion() {
    // Stores 0 on QA and 1 on production, before quitting, since the panel does not apply the
    // choice to the current run.
    Service<Preferences>().SetInt(Repository::kQaPreference, IsQa() ? 0 : 1);
    Engine::Get().Quit();
  }

  Ref<Text> _currentVersionText;
  Ref<Text> _buttonText;
};

MERIDIAN_COMPONENT(ChangeVersionController);

}  // namespace
}  // namespace meridian::debug
