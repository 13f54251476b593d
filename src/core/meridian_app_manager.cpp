/*
 * Starts the application's shared services and then answers events from outside the scenes. A
 * launch hook creates the manager, Awake connects it to input, and Start holds the splash, sets up
 * the other managers and loads the boot scene. After that it handles the back key, low memory,
 * focus changes, and the version, maintenance and resource news that replies carry. The static
 * methods reach the one instance through a shared slot, and of these only Isinitialized tolerates
 * an empty slot.
 */
#include "core/meridian_app_manager.h"

#include <malloc.h>

#include "core/app_host.h"
#include "core/app_version.h"
#include "core/const.h"
#include "core/core_manager.h"
#include "core/screen.h"
#include "core/user/user_config.h"
#include "events/common/event_manager.h"
#include "foundation/crypto.h"
#include "foundation/encoding.h"
#include "foundation/engine/activity_bridge.h"
#include "foundation/log.h"
#include "net/client_conf.h"
#include "platform/graphics/render/renderer.h"
#include "platform/input/input.h"
#include "platform/io/http_message.h"
#include "platform/reactive/observable.h"
#include "platform/scene/templates/schema.h"
#include "scenes/notices/local_notification.h"
#include "scenes/profile/account/social_login.h"
#include "ui/localize.h"
#include "ui/widgets/tap_effect_manager.h"

namespace meridian {
namespace {

using NotificationOption = BindLocalNotification::NotificationOption;

constexpr float kSplashSeconds = 1;
constexpr std::string_view kDrawKindsFile = "Shaders/warm_up.txt";
constexpr float kBackKeyPressTimeSpan = 2.5f;
constexpr int GC_WAIT_FLAME = 15;
constexpr std::string_view DontShowResourceUpdateNoticeScenes[] = {
    "", "BootStrap", "BootScene", "TitleScene", "PrologueStoryScene", "ChangePartnerScene"};

/// Behind the splash, which stays until they are ready, so that no later frame compiles them.
void WarmUpShaders() {
  const std::string list = Engine::Get().ReadAsset(kDrawKindsFile).value_or("");
  // A missing or empty list is logged, and the launch goes on without those kinds warmed up.
  if (list.empty()) LogError("There is no {}", kDrawKindsFile);
  Service<Renderer>().WarmUp(DrawKind::ParseList(list, kDrawKindsFile));
}

Ref<MeridianAppManager>& Instance() {
  // A type of its own gives the reference a service slot that no other code can name.
  struct Slot {
    Ref<MeridianAppManager> instance;
  };
  return Service<Slot>().instance;
}

// The preference and cache files are enciphered, and the first of them is saved mid-title.
const LaunchHook kLoadCipherAhead(LaunchHook::When::BeforeGame, Des::LoadAhead);

const LaunchHook MeridianAutoLoader(LaunchHook::When::Game, [] {
  LogInfo("MeridianAutoLoader Before scene loaded");
  GameObject::Create("AppManager")->AddComponent<MeridianAppManager>();
});

}  // namespace

MERIDIAN_COMPONENT(MeridianAppManager);

void MeridianAppManager::Describe(Schema<MeridianAppManager>& schema) {
  using Self = MeridianAppManager;
  schema.Handler("onBackKeyDown", &Self::onBackKeyDown);
  schema.Handler("permissionRequestResultsCallBack", &Self::permissionRequestResultsCallBack);
  schema.Handler("ApplicationReceiveMemoryWarning", &Self::ApplicationReceiveMemoryWarning);
}

void MeridianAppManager::Awake() {
  if (Instance()) LogError("There is more than one app manager");
  Instance() = this;
  InstallAppHost();
  Input::Get().OnFocusChanged.AddListener(this, &MeridianAppManager::SetFocus);
  // A pause is treated as a loss of focus. The system may report both for one event, and SetFocus
  // drops the repeat.
  Input::Get().OnPauseChanged.AddListener(this, [this](bool paused) { SetFocus(!paused); });
  Input::Get().OnLowMemory.AddListener(this, &MeridianAppManager::ApplicationReceiveMemoryWarning);
}

Routine MeridianAppManager::Start() {
  LogInfo("MeridianAppManager Start");
  // The scene change at the end of Start would otherwise take the manager away with the old scene.
  Object().KeepAcrossScenes();
  Instantiate("Prefabs/SplashObject");
  WarmUpShaders();
  co_await Seconds(kSplashSeconds);
  // One second is the least the splash lasts; shaders that are still compiling extend it.
  co_await Until([] { return !Service<Renderer>().IsWarmingUp(); });
  SetLogFilter(LogLevel::Error);

  WWWClientConf::Initialize();
  CoreManager::Initialize();
  AppSceneManager::Initialize();
  TapEffectManager::Initialize();
  EventManager::Initialize();
  FBLogin::Instance().Initialize(this);
  GGLogin::Instance().Initialize();

  // Heard in every frame without keeping the loop awake, which the flag does while it is up.
  Observe(Engine::Get().On(Phase::Update))
      .Where([this](Unit) { return _isOnBackButtonClick; })
      .ThrottleFirst(kBackKeyPressTimeSpan)
      .Subscribe(this, [this] { _isOnBackButtonClick = false; });
  // Raised after the services above are set up and before the boot scene is requested, so code in
  // that scene can already rely on it.
  _isInitialized = true;
  AppSceneManager::Instance().LoadScene(Const::BootSceneName, true);
  LogInfo("MeridianAppManager Start Done.");
}

bool MeridianAppManager::CanRest() {
  // The loop must keep running while a back press waits to be cleared, and while Update counts the
  // frames after a memory trim. Before initialization the counter stands still, so it must not
  // hold the loop awake then.
  return !_isOnBackButtonClick && (!_isInitialized || _framesSinceUnload > GC_WAIT_FLAME);
}

void MeridianAppManager::Update() {
  if (Input::WasKeyPressed(Key::Escape)) onBackKeyDown();
  // The count stops at 16, one past the limit, which is what lets the loop rest and the next
  // memory warning through.
  if (_isInitialized && _framesSinceUnload <= GC_WAIT_FLAME) ++_framesSinceUnload;
}

bool MeridianAppManager::Isinitialized() { return Instance() && Instance()->_isInitialized; }

void MeridianAppManager::ApplicationReceiveMemoryWarning() {
  // Warnings often come in bursts. After a trim, further ones are ignored until sixteen updates
  // have passed.
  if (_framesSinceUnload <= GC_WAIT_FLAME) return;
  LogWarning("Memory is running low");
  malloc_trim(0);  // Unused assets are freed already; this hands their memory back.
  _framesSinceUnload = 0;
}

void MeridianAppManager::OnBackKey() { Instance()->onBackKeyDown(); }

void MeridianAppManager::onBackKeyDown() {
  // The observer set up in Start lowers the flag, but at most once per 2.5 seconds. A press at 0
  // seconds is handled and cleared by the next update; one at 1 second is handled too, but its
  // flag stays up until the 2.5 seconds are over, so one at 2 seconds is ignored.
  if (std::exchange(_isOnBackButtonClick, true)) return;
  LogInfo("★MeridianAppManager onBackKeyDown START★");
  UIManager::Instance().OnBackKey();
}

void MeridianAppManager::permissionRequestResultsCallBack(std::string result) {
  LogInfo("Permission:{}", result);
  // AskToFinish polls this same field, so the answer to the finish dialog is also expected through
  // this callback.
  _runTimePermissionState = std::move(result);
}

void MeridianAppManager::ShowFinishDialog() { Instance()->StartRoutine(Instance()->AskToFinish()); }

Routine MeridianAppManager::AskToFinish() {
  MeridianCustomActiviryUtil::BeforeAppFinishDialog(Localize("FINISH_APPLICATION_MODAL_TITLE"),
                                                    Localize("FINISH_APPLICATION_MESSAGE"),
                                                    Localize("OK2"), Localize("NO"));
  // Overwrites the last result, so that an "AppFinish" left from before cannot end the application
  // at once. Any other answer leaves the routine waiting.
  _runTimePermissionState = "AppEnd";
  co_await Until([this] { return _runTimePermissionState == "AppFinish"; });
  FinishApplication();
  LogInfo("BackKey AppFinish End");
}

void MeridianAppManager::FinishApplication() { MeridianCustomActiviryUtil::FinishApplication(); }

void MeridianAppManager::SetLoginPromotionParam(const std::vector<JsonObject>& localNoticeList) {
  auto& reminders = Instance()->_loginPromotionParamList;
  // The new list replaces the old one. Nothing is scheduled here; the reminders are registered
  // when focus is next lost.
  reminders.clear();
  for (const JsonObject& notice : localNoticeList) {
    // The number counts from one and becomes an offset from zero, so 3 is stored as 2. The upper
    // clamp limits very large values: 40000 becomes 32767 and then 32766.
    const int orderNo = std::clamp(notice.GetAsInt("order_no"), 0, int{INT16_MAX}) - 1;
    reminders.push_back({orderNo, notice.GetAsString("message"), notice.GetAsInt("notice_time")});
  }
}

void MeridianAppManager::SetFocus(bool focused) {
  // Only a real change passes; a pause that follows a loss of focus would otherwise register the
  // reminders twice.
  if (std::exchange(_focusState, focused) == focused) return;
  LogInfo("{}", focused ? "AppFocusIn" : "AppFocusOut");
  constexpr int kFirstId = static_cast<int>(NotificationOption::LoginPromotionMin);
  if (focused) {
    // Reminders are meant for a player who is away, so coming back cancels the identifiers from
    // the first up to, but not including, the maximum.
    for (int id = kFirstId; id < static_cast<int>(NotificationOption::LoginPromotionMax); ++id) {
      BindLocalNotification::CancelLocalNotification(id);
    }
    return;
  }
  for (const LoginPromotionParam& reminder : _loginPromotionParamList) {
    BindLocalNotification::RegisterLocalNotification(
        kFirstId + reminder.orderNo, reminder.noticeTime,
        Localize("LOCAL_NOTIFICATION_AT_LOGIN_PROMOTION_TITLE"), reminder.message);
  }
}

void MeridianAppManager::OnHttpHeaderRecieve(const HttpHeaders& headers) {
  const auto binaryUrl = headers.Find("Binary-Url");
  const auto binaryVersion = headers.Find("Binary-Version");
  const auto mode = headers.Find("Mainte-Mode");
  // The three headers are required together: without any one of them neither maintenance nor
  // version is looked at.
  if (!binaryUrl || !binaryVersion || !mode) {
    return LogError("A reply lacks its version or maintenance headers");
  }
  LogInfo("Maintenance Mode:{}", *mode);
  // Maintenance goes before the version check, so a player with an old build sees only the
  // maintenance notice.
  if (*mode == "true") {
    const auto title = headers.Find("Mainte-Title");
    const auto message = title ? headers.Find("Mainte-Message") : std::nullopt;
    return UIManager::Instance().ShowMaintenanceNotice(UnescapeUrl(title.value_or("")),
                                                       UnescapeUrl(message.value_or("")));
  }
  const auto isOlder = IsOlderVersion(AndroidVersion::GetAppVersion(), *binaryVersion);
  // This tests whether the versions could be compared at all; the line after it tests the outcome.
  // An equal or newer build passes without a notice.
  if (!isOlder) return LogError("A reply announces the malformed version \"{}\"", *binaryVersion);
  if (*isOlder) UIManager::Instance().ShowVersionUpdateNotice(*binaryUrl);
}

void MeridianAppManager::OnResourceHashDataRecieve(const std::string& hash) {
  const std::string stored = UserConfig::GetResourceHash();
  if (stored == hash) return;
  // Stored before deciding on a notice, so one change is announced at most once, and a change met
  // in one of the listed scenes is taken over silently.
  UserConfig::SetResourceHash(hash);
  // With no earlier hash there is nothing to have changed, so the first one is only remembered.
  if (stored.empty()) return;
  LogInfo("Need to Update Resource HashData:{}", hash);
  if (std::ranges::count(DontShowResourceUpdateNoticeScenes, World::Get().GetActiveSceneName())) {
    return;
  }
  UIManager::Instance().ShowResourceUpdateNotice();
}

}  // namespace meridian
