/*
 * Runs the help screen, where a button's number decides what opens. OnClickButton turns that
 * number into a ButtonEvents value and then shows the settings dialog, changes to another scene,
 * starts the support routine or opens a web page. Most pages go through OpenPage, which fills in
 * the site and makes the back button enter this scene again.
 */
#include "scenes/notices/config/config_help_scene.h"

#include "core/screen.h"
#include "core/support_page.h"
#include "foundation/settings.h"
#include "net/client_conf.h"
#include "platform/device/browser.h"
#include "platform/scene/engine.h"
#include "scenes/notices/terms/team_of_service_manager.h"
#include "scenes/notices/web_view/basic_webview_controller.h"
#include "scenes/profile/take_over/take_over_setting_control.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian {
namespace {

// In each of these addresses, {0} stands for the game's site.
constexpr Setting kSocialPageUrl{"social_page_url", "{0}social/index.html"};
constexpr char HelpURL[] = "{0}help/index.html";
constexpr char RMTNoticeURL[] = "{0}rmt_notice/index.html";
constexpr char SikinkessaiURL[] = "{0}sikinkessai/index.html";
constexpr char TyosakukenURL[] = "{0}tyosakuken/index.html";
constexpr char CopyrightURL[] = "{0}copyright/index.html";
constexpr char LicenseURL[] = "{0}license/index.html";
constexpr char CreditURL[] = "{0}credit/index.html";

// The site is read at each call, not kept, so an address is complete only from here on.
void OpenPage(const std::string& address, std::string_view titleKey) {
  BasicWebviewController::ChangeScene({.url = Format(address, GetWebviewSiteUrl()),
                                       .title = Localize(titleKey),
                                       .onPressBackButton = ConfigHelpScene::ChangeScene},
                                      false);
}

}  // namespace

MERIDIAN_COMPONENT(ConfigHelpScene);
MERIDIAN_COMPONENT(ConfigHelpController);

void ConfigHelpScene::ChangeScene() { EnterScene("ConfigHelpScene", SceneParam{}); }

Routine ConfigHelpScene::Start() {
  // Reveal comes after the wait, so the screen is not revealed before its header is set up.
  co_await SetUpHeader("TITLE_CONFIGHELP", {.backButton = false});
  Reveal();
}

void ConfigHelpController::Describe(Schema<ConfigHelpController>& schema) {
  schema.Handler("OnClickButton", &ConfigHelpController::OnClickButton);
}

// `button` is read as a ButtonEvents value: 3 is GoHelpScene and opens HelpURL. A number outside 1
// to 15 matches no case and does nothing.
void ConfigHelpController::OnClickButton(int button) {
  using enum ButtonEvents;
  switch (static_cast<ButtonEvents>(button)) {
    case OpenSettingModal:
      return OpenSettings();
    case GoTakeOverScene:
      return TakeOverSettingControl::ChangeScene();
    case GoHelpScene:
      return OpenPage(HelpURL, "HELP_MENU_TITLE_HELP");
    case GoContactUsScene:
      // Opening the support page has to be awaited, which this void handler cannot do, so a
      // routine does it.
      StartRoutine(ContactUs());
      return;
    case GoMinoritysScene:
      return OpenPage(kSocialPageUrl.Get(), "HELP_MENU_TITLE_CONTACTUS");
    case OpenBrowserAtOfficialSite:
      // This goes to the device's browser and bypasses OpenPage, so the site is filled in here.
      Service<Browser>().Open(Format(kSocialPageUrl.Get(), GetWebviewSiteUrl()));
      return;
    case GoTeamOfServiceScene:
      return OpenPage(TeamOfServiceManager::UrlTemplate, "HELP_MENU_TITLE_TEAMOFSERVICE");
    case GoBrowserPrivacyPolicy:
      // The address itself is a localized text, so it can differ by language.
      return OpenPage(Localize("PRIVACY_POLICY_URL"), "HELP_MENU_TITLE_PRIVACYPOLICY");
    case GoRMTNoticeScene:
      return OpenPage(RMTNoticeURL, "TITLE_INFORMATION");
    case GoSikinsessaiScene:
      return OpenPage(SikinkessaiURL, "HELP_MENU_TITLE_SIKINKESSAI");
    case GoTosakukenScene:
      return OpenPage(TyosakukenURL, "HELP_MENU_TITLE_TYOSAKUKEN");
    case GoCopyrightScene:
      return OpenPage(CopyrightURL, "HELP_MENU_TITLE_COPYRIGHT");
    case GoLicenseScene:
      return OpenPage(LicenseURL, "HELP_MENU_TITLE_LICENSE");
    case GoCreditScene:
      return OpenPage(CreditURL, "HELP_MENU_TITLE_CREDIT");
    case GoSuggestionScene:
      return BasicWebviewController::ChangeSceneToSuggestion(ConfigHelpScene::ChangeScene);
  }
}

void ConfigHelpController::OpenSettings() {
  // Created at the first tap and then kept, so later taps show the same dialog again.
  if (!_settingDialog) _settingDialog = CreateDialog<Modal>("Prefabs/SettingDialog");
  _settingDialog->Show();
}

Routine ConfigHelpController::ContactUs() { co_await OpenSupportPage(this); }

}  // namespace meridian
