/*
 * Runs the chapter list screen: it fetches the player's route, builds a row for each of its
 * chapters, and starts the next ticket. The container on the root controller is the shared state;
 * Start fills it, the route mission's dialog reads it, and completing that mission replaces its
 * status, list and next ticket. A row tap, a resumed reading and a confirmed ending lead to
 * PlayStory, which asks the server whether the ticket is readable before it hands over to the
 * player. A waiting route or love mission takes the tap instead.
 */
#include "events/scenario/story/list/scenario_event_story_list_scene_controller.h"

#include "core/ui_manager/header_controller.h"
#include "events/common/assets_loader.h"
#include "events/common/frame/event_voices.h"
#include "events/common/requests/error_handler.h"
#include "events/scenario/common/action_names.h"
#include "events/scenario/common/scenario_event_guide.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/common/utility.h"
#include "events/scenario/loveitem/love_item_scene.h"
#include "events/scenario/mission/scenario_event_mission_scene_controller.h"
#include "events/scenario/scenario_event_entries.h"
#include "events/scenario/scenario_event_manager.h"
#include "events/scenario/story/list/route_mission_confirm_modal.h"
#include "events/scenario/story/play_story.h"
#include "foundation/log.h"
#include "foundation/sequences.h"
#include "net/request.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "story/content/ticket_progression.h"
#include "ui/dialogs.h"
#include "ui/foremost_canvas_controller.h"
#include "ui/localize.h"

namespace meridian::scenario_event::story {

MERIDIAN_COMPONENT(ScenarioEventStoryListSceneController);

void ScenarioEventStoryListSceneController::Describe(
    Schema<ScenarioEventStoryListSceneController>& schema) {
  using Self = ScenarioEventStoryListSceneController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_rootSceneController", &Self::_rootSceneController);
  schema.Field("_playStory", &Self::_playStory);
  schema.Field("chapterListViewController", &Self::chapterListViewController);
  schema.Field("routeMissionConfirmModal", &Self::routeMissionConfirmModal);
  schema.Field("eventParameterText", &Self::eventParameterText);
  schema.Field("currentRouteNameText", &Self::currentRouteNameText);
  schema.Field("currentChapterPreviewText", &Self::currentChapterPreviewText);
  schema.Field("currentChapterNumberText", &Self::currentChapterNumberText);
  schema.Field("routeThumbnailImage", &Self::routeThumbnailImage);
  schema.Field("backgroundImage", &Self::backgroundImage);
  schema.Field("guideModalManager", &Self::guideModalManager);
  schema.Handler("OnClickRouteThubmnailImage", &Self::OnClickRouteThubmnailImage);
}

Routine ScenarioEventStoryListSceneController::Start() {
  co_await _eventComponent->UntilReady();
  DataContainer& container = _rootSceneController->Container();
  container.scenarioevent = ScenarioEventManager::Instance().ActiveEvent();
  const ScenarioEvent& mst = *container.scenarioevent;
  _eventComponent->PlayBgm(SoundSceneName);
  const auto param = GetSceneParam<SceneParam>();
  const std::string route = param ? param->eventRouteCode : "";
  // A failed fetch or package load ends the routine before Reveal, so no half-filled list is
  // shown.
  if (!co_await FetchRoute(this, container, route)) co_return;
  // The sprites and voices below come from these packages, so both must be loaded first.
  if (!co_await LoadPackage({container.packageTextureScenarioevent, _packageVoiceEvent})) {
    co_return;
  }
  events::UseEventVoices(_packageVoiceEvent);

  const UserStatus& status = container.eventStatus;
  _voiceController =
      std::make_unique<ScenarioEventStoryListVoiceController>(container.scenarioevent, status);
  eventParameterText->SetText(status.DisplayEventParameter());
  currentRouteNameText->SetText(Utility::CurrentRouteName(mst, status));
  const PackageTextureScenarioevent& package = container.packageTextureScenarioevent;
  events::AssetsLoader::LoadSprite(package, mst, routeThumbnailImage,
                                   "common/routes/thumbnail/" + status.event_route_cd + ".png",
                                   *this);
  events::AssetsLoader::LoadSprite(package, mst, backgroundImage, "common/bg.png", *this);
  // Worked out once, since both the rows and the guide after the reveal depend on it.
  const bool isSecretOpen = Utility::IsOpenRouteEndC(mst, status, container.storyList);
  std::vector<ChapterRow> rows;
  for (const Story::Chapter& each : Utility::CurrentStoryChapters(mst, status)) {
    ChapterRow row{each, DescribeChapter(each, status, container.storyList, isSecretOpen),
                   Utility::ToEndNameString(mst, each, ""), ""};
    if (row.state.secretDescription) {
      row.secretDescription = Localize("SCENARIO_EVENT_STORY_SECRET_END_UNLOCK_DESCRIPTION",
                                       Utility::ToEndNameString(mst, each, "c"),
                                       Utility::ToEndNameString(mst, each, "a"),
                                       Utility::ToEndNameString(mst, each, "b"));
    }
    rows.push_back(std::move(row));
  }
  // The panel tells of the chapter she reads now: once a chapter is finished, the status still
  // names it while the next one's first ticket waits.
  const auto reading =
      std::ranges::find_if(rows, [](const ChapterRow& row) { return row.state.inProgress; });
  // With no row in progress, the chapter is looked up from the status and the story list; when
  // that gives none either, both panel texts become empty.
  const auto chapter = reading != rows.end()
                           ? Some(reading->chapter)
                           : Utility::CurrentStoryChapter(mst, status, container.storyList);
  currentChapterPreviewText->SetText(chapter ? chapter->preview : "");
  currentChapterNumberText->SetText(
      chapter ? Localize("SCENARIO_EVENT_STORY_CHAPTER_NUMBER_FORMAT", chapter->story_num) : "");
  // Decided before LoadData, because the rows are moved away there. The guide needs both an open
  // secret ending and a chapter of type "c" in the list.
  const bool explainsSecretEnd =
      isSecretOpen && std::ranges::any_of(rows, [](const ChapterRow& row) {
        return row.chapter.route_type == "c";
      });
  chapterListViewController->LoadData(std::move(rows));

  co_await SetUpHeader("SCENARIO_EVENT_STORY_LIST_SCENE_HEADER_TITLE");
  // The dialog of a waiting route mission opens once the screen, and its pictures, are there.
  CheckRouteMission();
  _eventComponent->SetUpHeaderUI(true, true,
                                 Localize("SCENARIO_EVENT_STORY_LIST_SCENE_HEADER_TITLE"));
  co_await EndOfFrame();
  UIManager::Instance().Header()->SetOnClickBack(
      {this, [] { ScenarioEventMypageEntry::ChangeScene(); }});
  // While the screen is still covered: the tap on the chapter then only starts the reading.
  _preparedStory.Prepare(_playStory);
  // The voice, the guide and the resume question wait for the reveal. StartRoutine does not wait
  // for its routine, so the resume question is not held back until the guide closes.
  Reveal({this, [this, explainsSecretEnd] {
            CallChapterVoice();
            if (explainsSecretEnd) StartRoutine(guideModalManager->ShowModal({}, {}));
            StartRoutine(OfferResume());
          }});
}

Routine ScenarioEventStoryListSceneController::OfferResume() {
  const auto record = TicketProgression::Load();
  const StoryNextticket& next = _rootSceneController->Container().nextticket;
  // A record of another kind of story is left in place, because it says nothing about this event's
  // ticket.
  if (!record || record->Kind != StoryKind::ScenarioEvent) co_return;
  // The saved reading counts only if it belongs to the ticket that is next now and no mission
  // stands before it: a record for "t1" is dropped when the next ticket is "t2", or when
  // mission_group_cd is filled.
  if (record->TicketCode != next.ticket_cd || !next.mission_group_cd.empty()) {
    TicketProgression::Remove();  // Read since, or on another device.
    co_return;
  }
  // Blocks row taps while the question is open; PlayStory clears the flag once its request
  // returns.
  _isRequesting = true;
  const bool resume = co_await Confirm(Localize("SCENARIO_EVENT_STORY_RESUME_TITLE"),
                                       Localize("SCENARIO_EVENT_STORY_RESUME_MESSAGE"),
                                       Localize("SCENARIO_EVENT_STORY_RESUME_BUTTON"),
                                       Localize("SCENARIO_EVENT_STORY_RESUME_FROM_TOP"));
  // Both answers start the reading: yes passes the saved scene, no passes none and so plays from
  // the first scene.
  co_await PlayStory(resume ? Some(record->SceneCode) : Option<std::string>());
}

void ScenarioEventStoryListSceneController::CallChapterVoice() {
  // The thumbnail's tap may come before Start has built the voice controller.
  if (_voiceController) _voiceController->PlayVoice();
}

bool ScenarioEventStoryListSceneController::CheckLoveMission() const {
  return _rootSceneController->Container().nextticket.mission_group_cd ==
         Consts::StoryConfig::MissionGroupCodeLoveMission;
}

void ScenarioEventStoryListSceneController::OnClickStoryListCell() {
  // CheckRouteMission runs before the flag is set, so closing its dialog leaves the row free to be
  // tapped again.
  if (_isRequesting || CheckRouteMission()) return;
  _isRequesting = true;
  // Both routines clear _isRequesting themselves; a new branch here has to do the same, or the
  // rows stop answering.
  StartRoutine(CheckLoveMission() ? ShowLoveMission() : PlayStory());
}

Routine ScenarioEventStoryListSceneController::ShowLoveMission() {
  const bool go = co_await Confirm(Localize("SCENARIO_EVENT_LOVE_MISSION_NAME"),
                                   Localize("SCENARIO_EVENT_LOVE_MISSION_MODAL_MESSAGE"),
                                   Localize("SCENARIO_EVENT_LOVE_MISSION_MODAL_BUTTON"));
  // Cleared before the answer is looked at, so a refusal frees the rows too.
  _isRequesting = false;
  if (!go) co_return;
  UIManager::Instance().InputNG();
  ScenarioEventMissionSceneController::ChangeScene(false);
}

// Returns true when a route mission has taken over, either by opening its dialog or by leaving for
// the event's page, and the row's tap then stops there. False means the ticket can go its normal
// way.
bool ScenarioEventStoryListSceneController::CheckRouteMission() {
  const DataContainer& container = _rootSceneController->Container();
  const StoryNextticket& next = container.nextticket;
  if (next.mission_group_cd != Consts::StoryConfig::MissionGroupCodeSelectRouteMission) {
    return false;
  }
  const RouteMission* mission = FindBy(container.scenarioevent->event_route_mission,
                                       &RouteMission::mission_cd, next.mission_cd);
  if (!mission) {
    LogWarning("The event has no route mission '{}'; the event's page takes her", next.mission_cd);
    ScenarioEventMypageEntry::ChangeScene();
    return true;
  }
  // The letter is copied into RequestRoute's by-value parameter, which matters because that
  // routine goes on after the callback has returned.
  routeMissionConfirmModal->SetUP(
      container, *mission, *this,
      {this, [this](const std::string& type) { StartRoutine(RequestRoute(type)); }},
      {this, [this] {
         // The route is copied out now, so the inner callback, which is handed to the item scene,
         // does not need this controller.
         const std::string route = _rootSceneController->Container().eventStatus.event_route_cd;
         LoveItemScene::ChangeScene("GO_TO_STORY_LIST", [route] {
           ScenarioEventStoryRootSceneController::ChangeScene(Scene::StoryList, route);
         });
       }});
  ForemostCanvasController::Instance()->ShowModal(routeMissionConfirmModal);
  return true;
}

Routine ScenarioEventStoryListSceneController::RequestRoute(std::string routeType) {
  const DataContainer& container = _rootSceneController->Container();
  const ScenarioEvent& mst = *container.scenarioevent;
  // Anything but "a" or "b" takes the third name; the modal sends only "a", "b" or "c".
  const std::string name =
      routeType == "a"   ? Utility::CurrentRouteEndNameA(mst, container.eventStatus)
      : routeType == "b" ? Utility::CurrentRouteEndNameB(mst, container.eventStatus)
                         : Utility::CurrentRouteEndNameC(mst, container.eventStatus);
  const bool go =
      co_await Confirm(Localize("SCENARIO_EVENT_ROUTE_MISSION_REQUEST_MODAL_DESCRIPTION", name),
                       Localize("SCENARIO_EVENT_ROUTE_MISSION_REQUEST_MODAL_MESSAGE", name),
                       Localize("SCENARIO_EVENT_ROUTE_MISSION_REQUEST_MODAL_BUTTON", name));
  if (!go) co_return;
  co_await RouteMissionCompleteAPIRequest(std::move(routeType));
}

Routine ScenarioEventStoryListSceneController::RouteMissionCompleteAPIRequest(
    std::string routeType) {
  DataContainer& container = _rootSceneController->Container();
  const ScenarioEvent& mst = *container.scenarioevent;
  UIManager::Instance().InputNG();
  // One request both completes the mission and fetches the list, status and next ticket, so a good
  // reply brings all that the container needs at once.
  const auto reply = co_await RequestUser(
      this,
      {EventAction(ActionNames::EventStoryCompletemission, mst,
                   {{"mission_cd", container.nextticket.mission_cd}, {"route_type", routeType}}),
       EventAction(ActionNames::EventStoryList, mst,
                   {{"event_route_cd", container.eventStatus.event_route_cd}}),
       EventAction(ActionNames::EventUserStatus, mst),
       EventAction(ActionNames::EventStoryNextticket, mst)});
  // Input comes back before the reply is checked, so a failed request does not leave the screen
  // blocked.
  UIManager::Instance().InputOK();
  if (!reply) co_return;
  container.eventStatus = UserStatus(reply->GetObject(ActionNames::EventUserStatus));
  container.storyList = StoryList(reply->GetObject(ActionNames::EventStoryList));
  container.nextticket = StoryNextticket(reply->GetObject(ActionNames::EventStoryNextticket));
  // PlayStory reads the ticket code from the container, so it must follow the three assignments.
  co_await PlayStory();
}

Routine ScenarioEventStoryListSceneController::PlayStory(Option<std::string> sceneCode) {
  DataContainer& container = _rootSceneController->Container();
  // A copy, so that the check, the log and the player use one code even if the container changes
  // while the request is out.
  const std::string ticket = container.nextticket.ticket_cd;
  const auto reply =
      co_await RequestUser(this, {EventAction(ActionNames::EventStoryValid,
                                              *container.scenarioevent, {{"ticket_cd", ticket}})});
  // Placed ahead of the returns below, so a failed or refused check also frees the rows.
  _isRequesting = false;
  if (!reply) co_return;
  if (!StoryValid(reply->GetObject(ActionNames::EventStoryValid)).readable_flg) {
    LogError("The event's ticket {} cannot be read now", ticket);
    UIManager::Instance().InputOK();
    co_return;
  }
  // The first reading uses up the prepared player; after that, PlayTicket builds a new one from
  // the template.
  PlayTicket(_playStory, _rootSceneController, _eventComponent, ticket, std::move(sceneCode),
             &_preparedStory);
}

}  // namespace meridian::scenario_event::story
