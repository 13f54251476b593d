/*
 * Runs a mission scene from cover to reveal and holds the parts that its screens share. The scene
 * has its host fill one shared context, picks a screen by mission type and may put a start screen
 * before it; closing one steps down to the next. CurrentMission gathers the replies that the
 * context is filled from, while StoryMissionHost supplies the story's loading, bars, guide, music
 * and exits. After a clear, SendCompletion leaves the result in the context, where the ticket
 * functions read it, so it has to come before them.
 */
#include "scenes/story/missions/mission_scene.h"

#include <cmath>
#include <numbers>

#include "core/ui_manager/ui_manager.h"
#include "events/notices/modeless_launcher.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "resources/resource_data_manager.h"
#include "scenes/home/tutorials/tutorial_controller_base.h"
#include "scenes/minigame/minigame_entries.h"
#include "scenes/shop/shop_entries.h"
#include "scenes/story/missions/mission_requests.h"
#include "scenes/story/story_scene_controller.h"
#include "scenes/story/voices.h"
#include "sound/mixer_sound_player.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian {

using mission::CurrentMission;
using mission::MissionController;
using mission::MissionSceneContext;

MERIDIAN_COMPONENT(MissionSceneController);

void MissionSceneController::Describe(Schema<MissionSceneController>& schema) {
  using Self = MissionSceneController;
  schema.Field("_host", &Self::_host);
  schema.Field("_currentMission", &Self::_currentMission);
  schema.Field("_missionSceneContext", &Self::_missionSceneContext);
  schema.Field("_parameterMissionScreen", &Self::_parameterMissionScreen);
  schema.Optional("_avatarMissionScreen", &Self::_avatarMissionScreen);
  schema.Field("_startScreen", &Self::_startScreen);
  schema.Field("_startJingle", &Self::_startJingle);
  schema.Field("_mutingDuration", &Self::_mutingDuration);
}

Routine MissionSceneController::Start() {
  co_await CoverScreen();
  co_await _host->Prepare();
  MissionSceneContext& context = *_missionSceneContext;
  context.Host = _host;
  context.Source = _host->Source();
  // Send takes its actions and keys from Source, so this must be set before the request starts.
  _currentMission->Source = context.Source;
  co_await _currentMission->Request();
  // On false the scene stays covered and nothing more is built: the host has already dealt with
  // where the player goes next.
  if (!co_await _host->Load(*_currentMission, context)) co_return;
  // A route choice or a letter has no screen here: the story's own screens present them.
  const Template screen = SelectScreen();
  if (!screen) co_return _host->Leave();

  // The order is the reverse of showing: the mission screen is at index 0 and a start screen, if
  // there is one, at index 1. The index starts at the last entry and counts down.
  std::vector<Ref<MissionController>> screens{CreateScreen(screen)};
  const bool showStartScreen = _host->WantsStartScreen();
  if (showStartScreen) {
    const Ref<MissionController> start = CreateScreen(_startScreen);
    if (const auto opening = start.As<mission::MissionStartController>()) {
      opening->GetClickTarget()->OnClick().AddListener(this,
                                                       &MissionSceneController::CloseStartScreen);
    }
    screens.push_back(start);
  } else {
    StartTutorial();
  }
  co_await Until([screens] {
    // An empty reference counts as ready, so a screen that is gone cannot hold up the scene for
    // good.
    return std::ranges::all_of(screens, [](const auto& each) { return !each || each->IsReady(); });
  });
  _controllers = screens;
  _currentControllerIndex = static_cast<int>(_controllers.size()) - 1;

  // With a start screen the bars stay away for now; its fade-out brings them in instead.
  if (!showStartScreen) co_await _host->ShowBars();
  BecomeVisible(_currentControllerIndex);
  // The sound starts from the callback, so the jingle is not spent while the scene is still
  // covered.
  Reveal(
      {this, [this, showStartScreen] { _bgmObserver = StartRoutine(PlaySound(showStartScreen)); }});
}

// An empty template, from another type or from the optional avatar screen left unset, makes Start
// leave the scene.
Template MissionSceneController::SelectScreen() const {
  switch (_missionSceneContext->Mission.Type) {
    case MissionType::Parameter:
    case MissionType::ParameterInScenarioEvent:
      return _parameterMissionScreen;
    case MissionType::Avatar:
      return _avatarMissionScreen;
    default:
      return {};
  }
}

Ref<MissionController> MissionSceneController::CreateScreen(const Template& screen) {
  const Ref<MissionController> controller = screen.Instantiate<MissionController>(&Object());
  // Without the controller, NotifyClose would do nothing and the screen beneath would not be told
  // that it is visible. The context is the same object for each screen, so what one writes the
  // others see.
  controller->SetController(this);
  controller->SetContext(_missionSceneContext);
  return controller;
}

void MissionSceneController::OnControllerClose() {
  // Closing the start screen takes the index from 1 to 0 and shows the mission screen. Closing
  // that one gives -1, and nothing is left to show.
  if (--_currentControllerIndex >= 0) BecomeVisible(_currentControllerIndex);
}

void MissionSceneController::BecomeVisible(int index) {
  _controllers[index]->OnBecomeVisible();
  // Hosts that guide once shown get their guide here, when the mission screen itself appears and
  // not the start screen before it. For the other hosts StartTutorial opens it, so the two paths
  // exclude each other.
  if (_host->GuidesOnceShown() && !_controllers[index].As<mission::MissionStartController>()) {
    _host->StartGuide();
  }
}

void MissionSceneController::CloseStartScreen() {
  StartTutorial();
  // If the jingle routine is still waiting, it is stopped and the music starts now. If it has
  // already ended, it has started the music itself.
  if (_bgmObserver.IsRunning()) {
    _bgmObserver.Stop();
    PlayMusic();
  }
}

void MissionSceneController::StartTutorial() {
  UIManager::Instance().InputOK();
  if (!_host->GuidesOnceShown()) _host->StartGuide();
}

Routine MissionSceneController::PlaySound(bool showStartScreen) {
  if (showStartScreen) {
    GetSound().Play(SoundChannelKind::Bgm, "BUILDIN_SE/" + _startJingle);
    // Playback may not have begun right after Play, so the start is awaited before the end.
    // Without this the jingle could be taken for finished at once.
    co_await Until([] { return GetSound().IsPlaying(SoundChannelKind::Bgm); });
    co_await While([] { return GetSound().IsPlaying(SoundChannelKind::Bgm); });
    co_await Seconds(_mutingDuration);
  }
  PlayMusic();
}

/// The jingle and the start screen's tap race; whichever comes first starts the music.
void MissionSceneController::PlayMusic() {
  if (_isMusicStarted) return;
  _isMusicStarted = true;
  _host->PlayMusic();
}

}  // namespace meridian

namespace meridian::mission {
namespace {

constexpr char kClickSound[] = "BUILDIN_SE/2001";
constexpr char kMissionHistoryAction[] = "story/completetickethistory";

}  // namespace

using Tutorial = tutorial::TutorialControllerBase;

MERIDIAN_COMPONENT(MissionSceneContext);
MERIDIAN_COMPONENT(StoryMissionHost);
MERIDIAN_COMPONENT(CurrentMission);
MERIDIAN_COMPONENT(ClickTarget);
MERIDIAN_COMPONENT(MissionStartController);
MERIDIAN_COMPONENT(AlphaUpDown);
MERIDIAN_COMPONENT(ScaleUpDown);

Task<bool> CurrentMission::Send() {
  const MissionSource& source = Source;
  // Cleared before the request, so that a failure cannot leave the previous mission looking
  // current. The other fields keep their old values until a reply is read, so read them only after
  // success.
  CharaCode.clear();
  MissionCode.clear();
  Mission = {};
  IsAnswered = false;
  RequestParams actions{source.state, source.status};
  if (!source.eventStatus.empty()) actions.emplace_back(source.eventStatus);
  RequestParams masters;
  if (!source.master.empty()) masters.emplace_back(source.master);
  const auto replies =
      co_await RequestUserAndMaster(this, std::move(actions), std::move(masters), source.handlers);
  if (!replies) co_return false;
  // Set before the state is checked: a false result with this flag set means that the server did
  // answer, but without a usable state.
  IsAnswered = true;
  // Without the story's state there is no telling which mission is current.
  if (!replies->user.GetData(source.state.ActionName).IsObject()) {
    LogWarning("The reply names no story state, so no mission is shown");
    co_return false;
  }

  const JsonObject state = replies->user.GetObject(source.state.ActionName);
  const JsonObject status = replies->user.GetObject(source.status.ActionName);
  const auto from = [&](const MissionSource::Key& key) -> const JsonObject& {
    return key.reply == MissionSource::Reply::State ? state : status;
  };
  // A key without a name skips the lookup. The hub's requiredParameter is such a key and gives 0,
  // while its miniGamePoint is read as minigame_point from the status reply.
  const auto text = [&](const MissionSource::Key& key) {
    return key.name.empty() ? std::string() : from(key).GetAsString(key.name);
  };
  const auto number = [&](const MissionSource::Key& key) {
    return key.name.empty() ? 0 : from(key).GetAsInt(key.name);
  };
  MissionCode = text(source.mission);
  CharaCode = text(source.chara);
  ChapterCode = text(source.chapter);
  TicketCode = text(source.ticket);
  Route = text(source.route);
  LovePointA = number(source.lovePointA);
  LovePointB = number(source.lovePointB);
  TicketOrderNo = number(source.ticketNo);
  MiniGamePoint = number(source.miniGamePoint);
  MissionMiniGamePointBase = number(source.miniGamePointBase);
  RequiredParameter = number(source.requiredParameter);
  StaminaPoint = number(source.stamina);
  if (!source.eventStatus.empty()) {
    EventStatusResponse = replies->user.GetObject(source.eventStatus);
  }
  Timestamp = replies->user.GetTimestamp();
  if (!source.master.empty()) {
    // The request still succeeds when no row matches, and Mission is then empty. Callers have to
    // check both, as StoryMissionHost::Load does.
    Mission = Find(MissionCode, replies->master.GetObject(source.master));
  }
  co_return true;
}

Option<models::Mission> CurrentMission::Find(const std::string& missionCode,
                                             const JsonObject& master) {
  if (missionCode.empty()) return {};
  // The master groups its rows under the kind of mission, and a row is parsed together with the
  // name of its group. The first row with the code wins.
  for (const auto& [kind, rows] : master) {
    for (const Json& row : rows.Elements()) {
      if (row.IsObject() && row["mission_cd"] == missionCode) {
        return models::Mission::Create(kind, row.Members());
      }
    }
  }
  return {};
}

void MissionController::NotifyClose() {
  // A screen may have no scene controller: MissionClearController::Show, for one, hands its screen
  // just the context.
  if (SceneController) SceneController->OnControllerClose();
}

Task<Option<story::CompleteTicketResult>> FindCompleteTicketResult(
    Ref<MissionSceneContext> context) {
  // Prefers the stored result and asks the server for the ticket's history only when there is
  // none. With neither, the result is empty and the caller goes to the plain story scene.
  auto result = story::CompleteTicketResult::Restore(context->ChapterCode, context->TicketNo);
  if (!result) {
    const auto reply = co_await RequestUser(
        context, {{kMissionHistoryAction,
                   {{"chapter_cd", context->ChapterCode}, {"ticket_no", context->TicketNo}}}});
    const JsonObject history = reply ? reply->GetObject(kMissionHistoryAction) : JsonObject();
    if (!history.empty()) result = story::CompleteTicketResult::Create(history);
  }
  // The context may have been destroyed during the request, so it is checked again before its
  // mission result is read.
  if (!result || !context) co_return {};
  co_return UpdateCompleteTicketResultService::Update(*result, context->CompleteMissionResult);
}

void GoToTicketComplete(const MissionSceneContext& context,
                        const Option<story::CompleteTicketResult>& result) {
  if (!result) return story::StorySceneController::ChangeScene();
  // Drops the stored copy, which Restore would otherwise find again for the same chapter and
  // ticket number. The next scene gets the result as an argument instead.
  story::CompleteTicketResult::Remove(context.ChapterCode, context.TicketNo);
  story::StorySceneController::ChangeToTicketCompleteScene(context.CharaCode, context.TicketCode,
                                                           context.Route, *result);
}

Task<Option<story::CompleteTicketResult>> MissionController::GetCompleteTicketResult() {
  return FindCompleteTicketResult(SceneContext);
}

void MissionController::RemoveCompleteTicketResult() const {
  story::CompleteTicketResult::Remove(SceneContext->ChapterCode, SceneContext->TicketNo);
}

Task<bool> MissionController::SendCompletion(Ref<story::CompleteMission> request,
                                             JsonObject parameters) {
  UIManager::Instance().InputNG();
  UIManager::Instance().ShowConnectingDisplay();
  // Has to precede Request, which builds its call from the action and parameters set here.
  request->Use(SceneContext->Source);
  co_await request->Request(std::move(parameters));
  UIManager::Instance().CloseConnectingDisplay();
  // Input is given back only on failure, so that the player can try again. After a success it is
  // still blocked when this returns, and the caller carries on from there.
  if (!request->IsSucceeded()) {
    UIManager::Instance().InputOK();
    co_return false;
  }
  SceneContext->CompleteMissionResult = request->GetResult();
  co_return true;
}

void MissionController::GoToTicketComplete(const Option<story::CompleteTicketResult>& result) {
  mission::GoToTicketComplete(*SceneContext, result);
}

void StoryMissionHost::Describe(Schema<StoryMissionHost>& schema) {
  using Self = StoryMissionHost;
  schema.Field("_voices", &Self::_voices);
  schema.Field("_soundPlayer", &Self::_soundPlayer);
  schema.Optional("_parameterMissionTutorial", &Self::_parameterMissionTutorial);
  schema.Optional("_avatarMissionTutorial", &Self::_avatarMissionTutorial);
  schema.Field("_startTitles", &Self::_startTitles);
  schema.Field("_clearTitles", &Self::_clearTitles);
}

bool StoryMissionHost::WantsStartScreen() const {
  // Opening the scene without a parameter counts as no, so the mission screen then comes up
  // directly.
  const auto param = GetSceneParam<MissionSceneController::SceneParam>();
  return param && param->FromCompleteTicket();
}

Task<bool> StoryMissionHost::Load(const CurrentMission& found, MissionSceneContext& context) {
  // The start voice is looked up further down, which needs the voice list to be ready.
  co_await Until([this] { return _voices->IsReady(); });
  if (!found.IsSucceeded() || !found.Mission) {
    story::StorySceneController::ChangeScene();
    co_return false;
  }
  context.Mission = *found.Mission;
  // Kept because StartGuide gets no argument and chooses its tutorial by this type.
  _type = context.Mission.Type;
  context.CharaCode = found.CharaCode;
  context.ChapterCode = found.ChapterCode;
  context.TicketCode = found.TicketCode;
  context.Route = found.Route;
  context.LovePointA = found.LovePointA;
  context.LovePointB = found.LovePointB;
  context.MiniGamePoint = found.MiniGamePoint;
  context.MissionMiniGamePointBase = found.MissionMiniGamePointBase;
  context.TicketNo = found.TicketOrderNo;
  context.StaminaPoint = found.StaminaPoint;
  const bool isAvatar = _type == MissionType::Avatar;
  context.Voice = _voices->Find(
      isAvatar ? story::Voices::AvatarMissionStart : story::Voices::ParameterMissionStart,
      context.CharaCode);
  context.EventStatus = found.EventStatusResponse;
  context.Timestamp = found.Timestamp;

  PackageVoiceStory storyVoices;
  PackageVoiceAvatar avatarVoices;
  if (!co_await LoadPackage(
          {PackageTextureMission(), PackageTextureChara(), avatarVoices, storyVoices})) {
    co_return false;  // A notice leads back to the title.
  }
  // The cue sheets belong to the two voice packages, so they are added only after the load has
  // succeeded.
  avatarVoices.AddCueSheet();
  storyVoices.AddCueSheet();
  co_return true;
}

void StoryMissionHost::Leave() { story::StorySceneController::ChangeScene(); }

Routine StoryMissionHost::HideBars() { co_await UIManager::Instance().DeleteFooter(); }

Routine StoryMissionHost::ShowBars() {
  // Here the header is taken away and only the footer is created, while HideBars removes just the
  // footer.
  co_await UIManager::Instance().DeleteHeader();
  co_await UIManager::Instance().CreateFooter();
}

void StoryMissionHost::StartGuide() {
  // Both templates must be set, even though at most one is opened; if either is empty, no guide
  // appears.
  if (!_parameterMissionTutorial || !_avatarMissionTutorial) {
    return LogWarning("missing Tutorial prefab!");
  }
  switch (_type) {
    case MissionType::Parameter:
      Tutorial::Open(_parameterMissionTutorial, Tutorial::Type::ParameterMission);
      break;
    case MissionType::Avatar:
      Tutorial::Open(_avatarMissionTutorial, Tutorial::Type::AvatarMission);
      break;
    // ParameterInScenarioEvent ends up here: it shares the parameter screen but opens no tutorial.
    default:
      break;
  }
}

void StoryMissionHost::PlayMusic() { _soundPlayer->Play(); }

Routine StoryMissionHost::LoadTitle(Ref<RawImage> image, Card card, MissionType type) {
  co_await LoadMissionTitle(image, card == Card::Start ? _startTitles : _clearTitles, type);
}

void StoryMissionHost::GotoMinigame() { MinigameTopEntry::ChangeScene(); }

void StoryMissionHost::ShowItems() { FriendshipItemEntry::ChangeScene(); }

Routine StoryMissionHost::AfterClearShown(Ref<MissionSceneContext> context) {
  // A collect event's notice, when the mission brought one of its items.
  if (const auto reply = co_await RequestUser(context, {"collect/item/info"})) {
    co_await CollectEventModelessLauncher::Launch(context, *reply);
  }
}

Routine StoryMissionHost::Finish(Ref<MissionSceneContext> context) {
  const auto result = co_await FindCompleteTicketResult(context);
  // The scene may have gone while the result was being fetched, and then there is nothing to
  // leave.
  if (context) mission::GoToTicketComplete(*context, result);
}

void ClickTarget::Describe(Schema<ClickTarget>& schema) {
  schema.Field("_doPlayClickSound", &ClickTarget::_doPlayClickSound);
  schema.Field("_once", &ClickTarget::_once);
  schema.Field("_onClick", &ClickTarget::_onClick);
}

void ClickTarget::OnPointerClick(const PointerEvent&) {
  if (_once && _fired) return;
  // Marked at the tap and not when the event fires, so with _once set a second tap during the
  // delay is dropped too.
  _fired = true;
  // Without the click sound, listeners run at once, inside the tap itself. With it they run
  // WaitSeconds later, from a routine.
  if (!_doPlayClickSound) return _onClick.Invoke();
  GetSound().Play(SoundChannelKind::Se, kClickSound);
  StartRoutine(FireLater());
}

Routine ClickTarget::FireLater() {
  co_await Seconds(WaitSeconds);
  _onClick.Invoke();
}

namespace {

/// Twice a period from 0 up to 1 and back.
float Pulse(float progress) { return std::abs(std::sin(2 * std::numbers::pi_v<float> * progress)); }

/// Starts the timer again at its end, so that the pulse never stops.
float Advance(DurationFunction& timer) {
  timer.Update(Time::Delta());
  // The pulse is 0 at both ends of a run, so starting over causes no visible jump.
  if (timer.IsFinished()) timer.Reset();
  return timer.Value;
}

}  // namespace

void AlphaUpDown::Describe(Schema<AlphaUpDown>& schema) {
  schema.Field("_frequency", &AlphaUpDown::_frequency);
}

float AlphaUpDown::AlphaAt(float originalAlpha, float progress) {
  // The alpha swings between this floor and the original. If MinimumAlpha were 0.5, an original of
  // 0.8 would give 0.4 at progress 0, 0.8 at 0.25 and 0.4 again at 0.5.
  const float low = MinimumAlpha * originalAlpha;
  return low + (originalAlpha - low) * Pulse(progress);
}

Routine AlphaUpDown::Start() {
  _image = Object().GetComponent<Graphic>();
  // Read once, before the first change, so each frame is worked out from the original and the
  // fading does not build up. Without a Graphic, Update does nothing.
  if (_image) _originalAlpha = _image->GetColor().a;
  // The value serves as the length of a run, so a larger one makes the pulse slower.
  _timer = DurationFunction(_frequency);
  co_return;
}

void AlphaUpDown::Update() {
  if (_image) _image->SetAlpha(AlphaAt(_originalAlpha, Advance(_timer)));
}

void ScaleUpDown::Describe(Schema<ScaleUpDown>& schema) {
  schema.Field("_frequency", &ScaleUpDown::_frequency);
  schema.Field("_height", &ScaleUpDown::_height);
}

float ScaleUpDown::ScaleAt(float height, float progress) {
  // The scale does not drop below 1, whatever the sign of the height: 0.2 and -0.2 both give 1.2
  // at progress 0.25 and 1 at 0.5.
  return 1 + std::abs(height * Pulse(progress));
}

Routine ScaleUpDown::Start() {
  // Update multiplies this saved scale and not the current one, which would grow from frame to
  // frame.
  _originalScale = Object().GetLocalScale();
  _timer = DurationFunction(_frequency);
  co_return;
}

void ScaleUpDown::Update() {
  Object().SetLocalScale(_originalScale * ScaleAt(_height, Advance(_timer)));
}

void MissionTitleImageInfo::Describe(Schema<MissionTitleImageInfo>& schema) {
  schema.Field("Type", &MissionTitleImageInfo::Type);
  schema.Field("BaseImageName", &MissionTitleImageInfo::BaseImageName);
}

// The list is taken by value because the row found in it is used again after the waits, when a
// caller's list might be gone. With no matching row or a failed load, the image keeps what it had
// and the routine still ends, so screens waiting for their title become ready.
Routine LoadMissionTitle(Ref<RawImage> image, std::vector<MissionTitleImageInfo> titles,
                         MissionType type) {
  const auto row = std::ranges::find(titles, type, &MissionTitleImageInfo::Type);
  if (row == titles.end()) co_return;
  NotPackageTextureDownload pictures;
  if (!co_await LoadPackage({pictures})) co_return;
  if (auto texture = co_await pictures.LoadTexture(row->BaseImageName)) {
    image->SetTexture(std::move(texture));
  }
}

void MissionStartController::Describe(Schema<MissionStartController>& schema) {
  using Self = MissionStartController;
  schema.Field("_imageForTitle", &Self::_imageForTitle);
  schema.Field("_canvasGroup", &Self::_canvasGroup);
  schema.Field("ClickTarget", &Self::_clickTarget);
  schema.Handler("Hide", &Self::Hide);
}

Routine MissionStartController::Start() {
  // The scene reveals nothing until this turns true, so the title is in place before the player
  // sees the screen.
  SetReady(false);
  _fadingOut = false;
  const Ref<MissionHost> host = SceneContext->Host;
  co_await host->HideBars();
  _canvasGroup->SetAlpha(1);
  co_await host->LoadTitle(_imageForTitle, MissionHost::Card::Start, SceneContext->Mission.Type);
  SetReady(true);
}

void MissionStartController::Hide() {
  // A second fade would call NotifyClose twice and take the scene's index down one step too far.
  if (_fadingOut) return;
  _fadingOut = true;
  StartRoutine(FadeOut());
}

Routine MissionStartController::FadeOut() {
  co_await TweenAlpha(_canvasGroup, 0, FadeSeconds).SetEase(Ease::Linear);
  co_await SceneContext->Host->ShowBars();
  NotifyClose();
  // Comes last, since the steps before it still use this screen's context and scene controller.
  Object().Destroy();
}

}  // namespace meridian::mission
