#include "events/scenario/mission/scenario_event_mission_scene_controller.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "events/common/assets_loader.h"
#include "events/common/error_handler.h"
#include "events/common/event_manager.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/loveitem/love_item_scene.h"
#include "events/scenario/screens/scenario_event_minigame_top_controller.h"
#include "events/scenario/screens/scenario_event_mypage_controller.h"
#include "events/scenario/story/story_scene.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/story/missions/mission_scene.h"
#include "scenes/story/missions/parameter_mission.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/localize.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(ScenarioEventMissionSceneController);

namespace {

constexpr char kSceneName[] = "EventScenarioEventMissionScene";
constexpr char kTitle[] = "SCENARIO_EVENT_LOVE_MISSION_NAME";
constexpr float kVoiceDelay = 0.5f;

ErrorHandlers Handlers() { return events::ErrorHandler::CommonHandler(events::kScenarioKit); }

}  // namespace

void ScenarioEventMissionSceneController::Describe(
    Schema<ScenarioEventMissionSceneController>& schema) {
  using Self = ScenarioEventMissionSceneController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_currentMission", &Self::_currentMission);
  schema.Field("_completeMission", &Self::_completeMission);
  schema.Field("_parameterScreen", &Self::_parameterScreen);
  schema.Field("_requiredValue", &Self::_requiredValue);
  schema.Field("_myValue", &Self::_myValue);
  schema.Field("_character", &Self::_character);
  schema.Field("_serif", &Self::_serif);
  schema.Field("_trainingButtons", &Self::_trainingButtons);
  schema.Field("_challengeButton", &Self::_challengeButton);
  schema.Field("_gaugeView", &Self::_gaugeView);
  schema.Field("_minigameButtonView", &Self::_minigameButtonView);
  schema.Field("_startScreen", &Self::_startScreen);
  schema.Field("_startTitle", &Self::_startTitle);
  schema.Field("_startTarget", &Self::_startTarget);
  schema.Field("_clearScreen", &Self::_clearScreen);
  schema.Field("_clearTitle", &Self::_clearTitle);
  schema.Field("_clearTarget", &Self::_clearTarget);
  schema.Optional("_startJingle", &Self::_startJingle);
  schema.Optional("_clearJingle", &Self::_clearJingle);
  schema.Optional("_mutingDuration", &Self::_mutingDuration);
  schema.Handler("PlayVoice", &Self::PlayVoice);
  schema.Handler("UpByItem", &Self::UpByItem);
  schema.Handler("GotoMinigame", &Self::GotoMinigame);
  schema.Handler("OnClickChallengeButton", &Self::OnClickChallengeButton);
}

mission::MissionSource ScenarioEventMissionSceneController::Source() const {
  using Reply = mission::MissionSource::Reply;
  mission::MissionSource source;
  source.state = EventAction(ActionNames::EventStoryNextticket, *_mst);
  source.status = EventAction(ActionNames::EventUserStatus, *_mst);
  source.eventStatus.clear();
  source.master.clear();  // The love missions are the event's own.
  source.mission = {Reply::State, "mission_cd"};
  source.chara = {Reply::Status, "chara_cd"};
  source.chapter = {Reply::State, "next_chapter_cd"};
  source.ticket = {Reply::State, "ticket_cd"};
  source.route = {Reply::Status, "event_route_cd"};
  source.ticketNo = {Reply::State, ""};
  source.lovePointA = {Reply::State, ""};
  source.lovePointB = {Reply::State, ""};
  source.miniGamePoint = {Reply::Status, "event_p"};
  source.miniGamePointBase = {Reply::Status, ""};
  source.requiredParameter = {Reply::State, "required_b_parameter"};
  source.stamina = {Reply::Status, "stamina_point"};
  source.complete = EventAction(ActionNames::EventStoryCompletemission, *_mst);
  source.handlers = Handlers();
  return source;
}

void ScenarioEventMissionSceneController::ChangeScene(bool startMissionEffect) {
  EnterScene(kSceneName, SceneParam{startMissionEffect});
}

Routine ScenarioEventMissionSceneController::Start() {
  const auto param = GetSceneParam<SceneParam>();
  const bool withStart = param && param->startMissionEffect;
  co_await Until(
      [this] { return _eventComponent->Status() == events::EventScene::SceneStatus::Done; });
  _mst = EventManager::Instance().ScenarioEventManager().ActiveEvent();
  _currentMission->Source = Source();
  _completeMission->Use(_currentMission->Source);
  co_await _currentMission->Request();
  if (!_currentMission->IsSucceeded()) co_return;  // The period's notice leads to the title.
  const mission::CurrentMission& found = *_currentMission;
  _missionCode = found.MissionCode;
  _route = found.Route;
  if (!co_await LoadPackage({_packageScenarioEvent, _packageChara, _packageVoiceEvent})) co_return;
  GetSound().RemoveCueSheet("VOICE_EVENT");
  GetSound().AddCueSheet("VOICE_EVENT", _packageVoiceEvent.GetBinder());
  if (!_mst->FindParameterMissionMst(_missionCode)) {
    LogWarning("The event has no love mission '{}' in front of the next ticket", _missionCode);
    co_return meridian::ScenarioEventMypageController::ChangeScene();
  }

  const int current = found.MiniGamePoint;
  const int target = found.RequiredParameter;
  _myValue->SetText(Localize("PARAM_MISSION_PARAM_FORMAT", current));
  _requiredValue->SetText(Localize("PARAM_MISSION_PARAM_FORMAT", target));
  _minigameButtonView->SetStamina(found.StaminaPoint);
  const mission::ParameterTarget gauge{current, target};
  _gaugeView->SetRatio(gauge);
  _trainingButtons->SetActive(!gauge.IsReached());
  _challengeButton->SetActive(gauge.IsReached());
  co_await _packageChara.LoadSprite(_character, "/" + found.CharaCode + "/portrait/b.png");
  _character->SetNativeSize();
  const EventChara* chara = _mst->FindEventChara(found.CharaCode);
  const EventChara::Voice voice = chara ? chara->FindMissionStartVoice() : EventChara::Voice();
  _serif->SetText(voice.message_text);
  _voice = voice.voice_cd.empty() ? "" : voice.sheet + "/" + voice.voice_cd;

  _startScreen->SetActive(withStart);
  if (withStart) {
    co_await events::AssetsLoader::SyncLoadSprite(_packageScenarioEvent, *_mst, _startTitle,
                                                  "scenes/mission/start.png");
    _startTarget->OnClick().AddListener(this,
                                        &ScenarioEventMissionSceneController::CloseStartScreen);
    co_await RemoveBars();
  } else {
    co_await SetUpHeader(kTitle);
  }
  _eventComponent->SetUpHeaderUI(true, true, Localize(kTitle));
  co_await EndOfFrame();
  if (const auto header = UIManager::Instance().Header()) {
    header->SetOnClickBack({this, &ScenarioEventMissionSceneController::ReturnToList});
  }
  Reveal({this, [this, withStart] {
            if (withStart) {
              _bgmObserver = StartRoutine(PlayStartJingle());
            } else {
              _eventComponent->PlayBgm("Default");
              StartRoutine([](ScenarioEventMissionSceneController* self) -> Routine {
                co_await Seconds(kVoiceDelay);
                if (!GetSound().IsPlaying(SoundChannelKind::Voice)) self->PlayVoice();
              }(this));
            }
          }});
}

Routine ScenarioEventMissionSceneController::PlayStartJingle() {
  GetSound().Play(SoundChannelKind::Bgm, "BUILDIN_SE/" + _startJingle);
  co_await Until([] { return GetSound().IsPlaying(SoundChannelKind::Bgm); });
  co_await Until([] { return !GetSound().IsPlaying(SoundChannelKind::Bgm); });
  co_await Seconds(_mutingDuration);
  _eventComponent->PlayBgm("Default");
  _bgmObserver = {};
}

void ScenarioEventMissionSceneController::CloseStartScreen() {
  if (_bgmObserver.IsRunning()) {
    _bgmObserver.Stop();
    _bgmObserver = {};
    _eventComponent->PlayBgm("Default");
  }
  _startScreen->SetActive(false);
  StartRoutine([](ScenarioEventMissionSceneController* self) -> Routine {
    co_await SetUpHeader(kTitle);
    self->_eventComponent->SetUpHeaderUI(true, true, Localize(kTitle));
    co_await EndOfFrame();
    UIManager::Instance().Header()->SetOnClickBack(
        {self, &ScenarioEventMissionSceneController::ReturnToList});
    co_await Seconds(kVoiceDelay);
    if (!GetSound().IsPlaying(SoundChannelKind::Voice)) self->PlayVoice();
  }(this));
}

void ScenarioEventMissionSceneController::PlayVoice() {
  if (_voice.empty()) return;
  GetSound().Stop(SoundChannelKind::Voice);
  GetSound().Play(SoundChannelKind::Voice, _voice);
}

void ScenarioEventMissionSceneController::UpByItem() {
  LoveItemScene::ChangeScene("GO_TO_MISSION_TOP", [] { ChangeScene(false); });
}

void ScenarioEventMissionSceneController::GotoMinigame() {
  meridian::ScenarioEventMinigameTopController::ChangeScene();
}

void ScenarioEventMissionSceneController::ReturnToList() {
  story::ScenarioEventStoryRootSceneController::ChangeScene(story::Scene::StoryList, _route);
}

void ScenarioEventMissionSceneController::OnClickChallengeButton() {
  if (_isChallenging) return;
  _isChallenging = true;
  StartRoutine(Challenge());
}

Routine ScenarioEventMissionSceneController::Challenge() {
  UIManager::Instance().InputNG();
  co_await _completeMission->Request({{"mission_cd", _missionCode}});
  UIManager::Instance().InputOK();
  _isChallenging = false;
  if (!_completeMission->IsSucceeded()) co_return;
  co_await ShowClearScreen();
}

Routine ScenarioEventMissionSceneController::ShowClearScreen() {
  co_await CoverScreen();
  _eventComponent->DeleteHeaderUI();
  co_await RemoveBars();
  _parameterScreen->SetActive(false);
  _clearScreen->SetActive(true);
  co_await events::AssetsLoader::SyncLoadSprite(_packageScenarioEvent, *_mst, _clearTitle,
                                                "scenes/mission/clear.png");
  _clearTarget->OnClick().AddListener(this, &ScenarioEventMissionSceneController::GotoNext);
  Reveal();
  _bgmObserver = StartRoutine([](ScenarioEventMissionSceneController* self) -> Routine {
    GetSound().Play(SoundChannelKind::Bgm, "BUILDIN_SE/" + self->_clearJingle);
    co_await Until([] { return GetSound().IsPlaying(SoundChannelKind::Bgm); });
    co_await Until([] { return !GetSound().IsPlaying(SoundChannelKind::Bgm); });
    co_await Seconds(self->_mutingDuration);
    self->_eventComponent->PlayBgm("Default");
  }(this));
}

void ScenarioEventMissionSceneController::GotoNext() {
  _bgmObserver.Stop();
  const std::string& route = _route;
  const auto saved = StoryCompleteticket::Load(route, _missionCode);
  if (!saved) {
    LogWarning("No kept results of the ticket before mission {}", _missionCode);
    return story::ScenarioEventStoryRootSceneController::ChangeScene(story::Scene::StoryList,
                                                                     route);
  }
  story::ScenarioEventStoryRootSceneController::ChangeScene(
      story::SceneParam{.scene = story::Scene::CompleteTicket,
                        .eventRouteCode = route,
                        .CompleteTicket = *saved,
                        .IsClearMission = true});
}

}  // namespace meridian::scenario_event
