/*
 * Drives the debug menu. Named handlers either choose a panel or act at once, on the tutorial
 * flags, the info view's preference, a local notification, the response cache or the menu itself.
 * The panel entries go through Select, which passes a name fixed at compile time to ActivateMode,
 * and that compares it with the names of the objects in `_modes`. On start the component sets the
 * log filter and loads the two built-in sound packages.
 */
#include "core/debug/debug_mode.h"
#include "core/debug/tools/debug_info_view.h"
#include "core/user/user_config.h"
#include "foundation/log.h"
#include "net/response_cache.h"
#include "platform/scene/engine.h"
#include "platform/scene/preferences.h"
#include "platform/scene/templates/schema.h"
#include "resources/resource_data_manager.h"
#include "scenes/notices/local_notification.h"
#include "ui/localize.h"

namespace meridian::debug {
namespace {

constexpr int kTestPushSeconds = 1;

// The panels, by the names of their objects in the menu's template.
constexpr char kTopMenu[] = "TopMenu";
constexpr char kAccountMode[] = "AccountMode";
constexpr char kStoryMode[] = "StoryMode";
constexpr char kEventMode[] = "EventMode";
constexpr char kServerSettingMode[] = "ServerSettingMode";
constexpr char kResourceMode[] = "ResourceMode";
constexpr char kBrowsePlayerPrefsMode[] = "BrowsePlayerPrefsMode";
constexpr char kBrowseRoundPlayPagesMode[] = "BrowseRoundPlayPagesMode";
constexpr char kCharacterViewerMode[] = "CharacterViewerMode";
constexpr char kChangeVersionMode[] = "ChangeVersionMode";

/// The menu's own entries. Its siblings are the panels, of which one shows at a time.
class SceneController : public Component {
 public:
  static void Describe(Schema<SceneController>& schema) {
    using Self = SceneController;
    schema.Field("_modes", &Self::_modes);
    schema.Handler("TopMenu", &Self::Select<kTopMenu>);
    // A handler's name need not equal its panel's: this one opens "AccountMode". The panel is
    // found by the constant, not by the handler's name.
    schema.Handler("SelectAccountMode", &Self::Select<kAccountMode>);
    schema.Handler("StoryMode", &Self::Select<kStoryMode>);
    schema.Handler("EventMode", &Self::Select<kEventMode>);
    schema.Handler("ServerSettingMode", &Self::Select<kServerSettingMode>);
    schema.Handler("ResourceMode", &Self::Select<kResourceMode>);
    // Playing a ticket is what the story panel does.
    schema.Handler("PlaykTicketMode", &Self::Select<kStoryMode>);
    schema.Handler("BrowsePlayerPrefsMode", &Self::Select<kBrowsePlayerPrefsMode>);
    schema.Handler("BrowseRoundPlayPagesMode", &Self::Select<kBrowseRoundPlayPagesMode>);
    schema.Handler("CharacterViewerMode", &Self::Select<kCharacterViewerMode>);
    schema.Handler("RemoveTutorialFlg", &Self::RemoveTutorialFlg);
    schema.Handler("SwitchDebugInfoView", &Self::SwitchDebugInfoView);
    schema.Handler("ChangeVersionMode", &Self::Select<kChangeVersionMode>);
    schema.Handler("ForceLocalPush", &Self::ForceLocalPush);
    schema.Handler("ClearMasterCache", &Self::ClearMasterCache);
    schema.Handler("ExitDebugMode", &Self::ExitDebugMode);
    // Unlike the entries above, this one gets the panel's name as an argument at run time.
    schema.Handler("ActivateMode", &Self::ActivateMode);
  }

 private:
  // The filter is set before the first wait, so it already holds while the sounds load.
  Routine Start() override {
    // The terminal is this engine's developer console.
    SetLogFilter(LogLevel::Info);
    co_await PrepareSounds();
  }

  Routine PrepareSounds() { co_await LoadPackage({PackageBGMBuildin(), PackageSEBuildin()}); }

  // A string literal can't be a template argument, but a constant array at namespace scope can.
  // That is why the panel names are arrays, and each instantiation is a handler without
  // parameters.
  template <const char* kPanel>
  void Select() {
    ActivateMode(kPanel);
  }

  void ActivateMode(const std::string& modeName) {
    if (!kIsDebugBuild) return;
    // Sets each panel and not just the chosen one, which is what hides the panel shown before. The
    // match is exact: "StoryMode" shows the object of that name, and a name that fits none hides
    // them all.
    for (const auto& mode : _modes) mode->SetActive(mode->GetName() == modeName);
  }

  void RemoveTutorialFlg() { UserConfig::RemoveAllTutorialFlags(); }

  // The preference must be written before FollowPreference, which takes no argument and reads the
  // value back. Only 1, EnableDebugInfoView, shows the view; 0 or 2 removes it.
  void SwitchDebugInfoView(int mode) {
    Service<Preferences>().SetInt(DebugInfoView::DebugInfoViewOnKey, mode);
    Service<Preferences>().Save();
    DebugInfoView::FollowPreference();
  }

  void ForceLocalPush() {
    BindLocalNotification::RegisterLocalNotification(
        static_cast<int>(BindLocalNotification::NotificationOption::StaminaMax), kTestPushSeconds,
        Localize("LOCAL_NOTIFICATION_AT_STAMINA_MAX_TITLE"),
        Localize("LOCAL_NOTIFICATION_AT_STAMINA_MAX_MESSAGE"));
    LogInfo("The full stamina notice is due in {} seconds", kTestPushSeconds);
  }

  void ClearMasterCache() {
    ResponseCacheManager::DeleteCacheAll();
    LogInfo("Delete Master Data Cache");
  }

  // The panels are siblings of this object, so destroying this object alone would leave them
  // behind. The parent takes them all with it.
  void ExitDebugMode() { Object().GetParent()->Destroy(); }

  // ActivateMode knows only the panels listed here; one left out is neither shown nor hidden by
  // the menu.
  std::vector<Ref<GameObject>> _modes;
};

const ComponentRegistration<SceneController> kRegistered("DebugSceneController");

}  // namespace
}  // namespace meridian::debug
