/*
 * Runs the event's love mission: it states which requests to send and where in their replies each
 * value lies, then fills the context that the mission scene works with. Prepare fetches the active
 * event, which Source, Load and LoadTitle read, so it has to come first. Load keeps the mission
 * code and route that ReturnToList and Finish need later. The remaining methods handle the header,
 * music, guide and title pictures, and the ways out to the items, the mini-game, the story list or
 * the completed ticket.
 */
#include "events/scenario/mission/scenario_event_mission_scene_controller.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "core/ui_manager/ui_manager.h"
#include "events/common/assets_loader.h"
#include "events/common/frame/event_voices.h"
#include "events/common/requests/error_handler.h"
#include "events/scenario/common/scenario_event_guide.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/loveitem/love_item_scene.h"
#include "events/scenario/scenario_event_entries.h"
#include "events/scenario/scenario_event_manager.h"
#include "events/scenario/story/story_root_scene_controller.h"
#include "foundation/log.h"
#include "platform/graphics/image.h"
#include "resources/resource_data_manager.h"
#include "scenes/story/missions/parameter_mission.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/localize.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(ScenarioEventMissionSceneController);

namespace {

constexpr char kSceneName[] = "EventScenarioEventMissionScene";
constexpr char kTitle[] = "SCENARIO_EVENT_LOVE_MISSION_NAME";
constexpr char kStartTitle[] = "scenes/mission/start.png";
constexpr char kClearTitle[] = "scenes/mission/clear.png";

ErrorHandlers Handlers() { return events::ErrorHandler::CommonHandler(events::kScenarioKit); }

}  // namespace

void ScenarioEventMissionSceneController::Describe(
    Schema<ScenarioEventMissionSceneController>& schema) {
  schema.Field("_eventComponent", &ScenarioEventMissionSceneController::_eventComponent);
  schema.Field("_guide", &ScenarioEventMissionSceneController::_guide);
}

void ScenarioEventMissionSceneController::ChangeScene(bool startMissionEffect) {
  EnterScene(kSceneName, SceneParam{startMissionEffect});
}

models::Mission ScenarioEventMissionSceneController::LoveMission(std::string missionCode,
                                                                 int target) {
  // The mission is put together from the reply's values instead of being looked up: `target` is
  // the required parameter that the server named for the next ticket.
  models::Mission mission;
  mission.Type = MissionType::ParameterInScenarioEvent;
  mission.Code = std::move(missionCode);
  mission.Condition = ParameterCondition{target, ""};
  return mission;
}

Routine ScenarioEventMissionSceneController::Prepare() {
  co_await _eventComponent->UntilReady();
  // Read only once the frame is ready, and kept so that the later methods all work on the same
  // event.
  _mst = ScenarioEventManager::Instance().ActiveEvent();
}

mission::MissionSource ScenarioEventMissionSceneController::Source() const {
  using Reply = mission::MissionSource::Reply;
  mission::MissionSource source;
  source.state = EventAction(ActionNames::EventStoryNextticket, *_mst);
  source.status = EventAction(ActionNames::EventUserStatus, *_mst);
  // Cleared so that no request beyond the state and status above is left in the source; every
  // value mapped below comes from one of those two answers.
  source.eventStatus.clear();
  source.master.clear();  // The love missions are the event's own.
  // Each pair names a reply and the key to read in it. `State` is the answer to the next-ticket
  // request and `Status` the answer to the user-status request, so the mission's code comes from
  // the first and the character's from the second.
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

bool ScenarioEventMissionSceneController::WantsStartScreen() const {
  const auto param = GetSceneParam<SceneParam>();
  // A scene opened without a parameter counts as one that wants no start card.
  return param && param->startMissionEffect;
}

Task<bool> ScenarioEventMissionSceneController::Load(const mission::CurrentMission& found,
                                                     mission::MissionSceneContext& context) {
  if (!found.IsSucceeded()) {
    // A notice leads to the title; an answer that names no story state has none, and goes back.
    if (found.IsAnswered) Leave();
    co_return false;
  }
  // Stored before the packages load, because later steps depend on both: ReturnToList opens the
  // story list at this route, and Finish looks up the kept ticket by route and mission code.
  _missionCode = found.MissionCode;
  _route = found.Route;
  if (!co_await LoadPackage({_packageScenarioEvent, _packageChara, _packageVoiceEvent})) {
    co_return false;
  }
  // Handed over only after the load has succeeded, and before the opening line is chosen below.
  events::UseEventVoices(_packageVoiceEvent);
  // The reply's mission must also exist in the event's own data. If it does not, the player is
  // taken to the event's own page, and `false` ends the loading before the context is filled.
  if (!_mst->FindParameterMissionMst(_missionCode)) {
    LogWarning("The event has no love mission '{}' in front of the next ticket", _missionCode);
    Leave();
    co_return false;
  }

  context.Mission = LoveMission(_missionCode, found.RequiredParameter);
  context.CharaCode = found.CharaCode;
  context.ChapterCode = found.ChapterCode;
  context.TicketCode = found.TicketCode;
  context.Route = found.Route;
  context.MiniGamePoint = found.MiniGamePoint;
  context.StaminaPoint = found.StaminaPoint;
  context.Timestamp = found.Timestamp;
  const EventChara* chara = _mst->FindEventChara(found.CharaCode);
  const auto target = context.Mission.GetCondition<ParameterCondition>();
  // The opening line depends on whether the points already reach the target. With 500 required,
  // 300 points ask for the line of an open mission and 600 for that of a met one. A mission
  // without a parameter condition counts as not met.
  const bool met =
      target && mission::ParameterTarget::Create(found.MiniGamePoint, *target, 0).IsReached();
  const EventChara::Voice voice = chara ? chara->FindMissionVoice(met) : EventChara::Voice();
  // An unknown character and a character without a line both end up here with an empty voice code.
  // That is no failure: the voice is reset and the mission opens in silence.
  if (voice.voice_cd.empty()) {
    LogWarning("The event gives '{}' no line to open a love mission with", found.CharaCode);
    context.Voice = {};
  } else {
    context.Voice = Voice(voice.voice_cd, voice.sheet, found.CharaCode, voice.message_text);
  }
  co_return true;
}

void ScenarioEventMissionSceneController::Leave() { ScenarioEventMypageEntry::ChangeScene(); }

Routine ScenarioEventMissionSceneController::HideBars() {
  _eventComponent->DeleteHeaderUI();
  co_await RemoveBars();
}

Routine ScenarioEventMissionSceneController::ShowBars() {
  co_await SetUpHeader(kTitle);
  _eventComponent->SetUpHeaderUI(true, true, Localize(kTitle));
  co_await EndOfFrame();
  // The back action is set after both header steps and the end of the frame. The header is asked
  // for only then and may be null, in which case nothing is set.
  if (const auto header = UIManager::Instance().Header()) {
    header->SetOnClickBack({this, &ScenarioEventMissionSceneController::ReturnToList});
  }
}

void ScenarioEventMissionSceneController::StartGuide() {
  // The love mission explains itself the first time its screen is up, once an event: after the
  // start card has faded away, when there is one.
  StartRoutine(_guide->ShowModal({}, {}));
}

void ScenarioEventMissionSceneController::PlayMusic() { _eventComponent->PlayBgm("Default"); }

Routine ScenarioEventMissionSceneController::LoadTitle(Ref<RawImage> image, Card card,
                                                       MissionType) {
  const char* path = card == Card::Start ? kStartTitle : kClearTitle;
  // The picture loads while the scene goes on, so `image` may be gone by the time it arrives and
  // is checked afterwards. A missing picture is only logged, and the image keeps what it showed
  // before.
  auto texture = co_await events::AssetsLoader::LoadTexture(_packageScenarioEvent, *_mst, path);
  if (!texture) co_return LogWarning("The event has no mission title '{}'", path);
  if (image) image->SetTexture(std::move(texture));
}

void ScenarioEventMissionSceneController::ShowItems() {
  // The way back from the items reopens the mission without its start card. The function captures
  // nothing, so it does not depend on this scene still being there.
  LoveItemScene::ChangeScene("GO_TO_MISSION_TOP", [] { ChangeScene(false); });
}

void ScenarioEventMissionSceneController::GotoMinigame() {
  ScenarioEventMinigameTopEntry::ChangeScene();
}

void ScenarioEventMissionSceneController::ReturnToList() {
  story::ScenarioEventStoryRootSceneController::ChangeScene(story::Scene::StoryList, _route);
}

Routine ScenarioEventMissionSceneController::Finish(Ref<mission::MissionSceneContext>) {
  // Clearing the mission returns to the completion of the ticket that led to it, using the results
  // kept under the route and mission code that Load stored. With nothing kept there is no
  // completion to show, so the player goes to the story list instead.
  const auto saved = StoryCompleteticket::Load(_route, _missionCode);
  if (!saved) {
    LogWarning("No kept results of the ticket before mission {}", _missionCode);
    co_return ReturnToList();
  }
  story::ScenarioEventStoryRootSceneController::ChangeScene(
      story::SceneParam{.scene = story::Scene::CompleteTicket,
                        .eventRouteCode = _route,
                        .CompleteTicket = *saved,
                        .IsClearMission = true});
}

}  // namespace meridian::scenario_event
