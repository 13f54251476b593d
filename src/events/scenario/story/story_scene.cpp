/*
 * Runs the route story from the choice of a chapter to the results of a read ticket. The root
 * wakes the list or the results child according to the scene's argument, and both fill the root's
 * container before they build their screens. From the list, a tap passes the mission checks and a
 * request for the ticket's validity before PlayTicket starts the player over the hidden children.
 * When the reading ends, Complete reports it and enters the scene again with the results, or goes
 * to the love mission. The results show their reward cards one after another, then a single button
 * for the way on.
 */
#include "events/scenario/story/story_scene.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "core/user/user_config.h"
#include "events/common/assets_loader.h"
#include "events/common/error_handler.h"
#include "events/common/event_voices.h"
#include "events/scenario/common/scenario_event_guide.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/common/utility.h"
#include "events/scenario/loveitem/love_item_scene.h"
#include "events/scenario/mission/scenario_event_mission_scene_controller.h"
#include "events/scenario/scenario_event_manager.h"
#include "events/scenario/screens/scenario_event_epilog_shop_controller.h"
#include "events/scenario/screens/scenario_event_mypage_controller.h"
#include "foundation/background.h"
#include "foundation/log.h"
#include "foundation/sequences.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "resources/resource_data_manager.h"
#include "scenes/home/my_page_scene.h"
#include "scenes/story/chapters/views/chapter_marks.h"
#include "sound/mixer_sound_sub_system.h"
#include "story/content/playback/story_ticket.h"
#include "story/content/ticket_progression.h"
#include "story/driver/story_driver.h"
#include "ui/dialogs.h"
#include "ui/foremost_canvas_controller.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian::scenario_event::story {

MERIDIAN_COMPONENT(ScenarioEventStoryRootSceneController);
MERIDIAN_COMPONENT(ScenarioEventPlayStory);
MERIDIAN_COMPONENT(ScenarioEventStoryChapterListViewController);
MERIDIAN_COMPONENT(ScenarioEventStoryChapterListViewCell);
MERIDIAN_COMPONENT(ScenarioEventStoryListSceneController);
MERIDIAN_COMPONENT(RouteClearBonusView);
MERIDIAN_COMPONENT(RouteMissionConfirmModal);
MERIDIAN_COMPONENT(CompleteButtonController);
MERIDIAN_COMPONENT(ScenarioEventStoryCompleteTicketSceneController);

namespace {

constexpr char kSceneName[] = "EventScenarioEventStoryScene";
// Serves both as the length of the tween and as the wait beside it, so that what follows a fade
// starts when the fade is over.
constexpr float kCardFadeSeconds = 0.2f;

// The position in the event's character list, under which BuildCards looks up the user's setting
// for the secret ending; -1 for a route that is not listed.
int RouteIndex(const ScenarioEvent& mst, const std::string& routeCode) {
  for (int index = 0; index < std::ssize(mst.event_chara); ++index) {
    if (mst.event_chara[index].event_route_cd == routeCode) return index;
  }
  return -1;
}

// Both children wait for this before they take the active event from its manager.
bool IsDone(const Ref<ScenarioEventScene>& scene) {
  return scene->Status() == events::EventScene::SceneStatus::Done;
}

ErrorHandlers Handlers() { return events::ErrorHandler::CommonHandler(events::kScenarioKit); }

/// The start batch of both children.
Task<bool> FetchRoute(Owner owner, DataContainer& container, const std::string& route) {
  // The event must be in the container already; both callers put it there just before the call.
  const ScenarioEvent& mst = *container.scenarioevent;
  const auto reply = co_await RequestUser(
      owner,
      {EventAction(ActionNames::EventUserStatus, mst),
       EventAction(ActionNames::EventStoryList, mst, {{"event_route_cd", route}}),
       EventAction(ActionNames::EventStoryNextticket, mst)},
      Handlers());
  if (!reply) co_return false;  // The period's notice leads to the title.
  // The three parts are replaced together, and after a successful reply alone, so a failed request
  // leaves the container as it was.
  container.eventStatus = UserStatus(reply->GetObject(ActionNames::EventUserStatus));
  container.storyList = StoryList(reply->GetObject(ActionNames::EventStoryList));
  container.nextticket = StoryNextticket(reply->GetObject(ActionNames::EventStoryNextticket));
  co_return true;
}

}  // namespace

void ScenarioEventStoryRootSceneController::Describe(
    Schema<ScenarioEventStoryRootSceneController>& schema) {
  using Self = ScenarioEventStoryRootSceneController;
  schema.Field("_storyList", &Self::_storyList);
  schema.Field("_completeTicket", &Self::_completeTicket);
}

void ScenarioEventStoryRootSceneController::ChangeScene(Scene scene, std::string eventRouteCode) {
  ChangeScene(SceneParam{.scene = scene, .eventRouteCode = std::move(eventRouteCode)});
}

void ScenarioEventStoryRootSceneController::ChangeScene(SceneParam sceneParam) {
  EnterScene(kSceneName, std::move(sceneParam));
}

Routine ScenarioEventStoryRootSceneController::Start() {
  const auto param = GetSceneParam<SceneParam>();
  if (!param) {
    LogWarning("The event's story scene was opened without its argument");
    co_return;
  }
  // A CompleteTicket scene that lacks its ticket wakes neither child, and neither does
  // Scene::None. The loading is left to the Start of the child that is woken.
  if (param->scene == Scene::CompleteTicket && param->CompleteTicket) {
    _completeTicket->SetActive(true);
  } else if (param->scene == Scene::StoryList) {
    _storyList->SetActive(true);
  }
}

// Switches off both children, so Play need not know which of them started the ticket.
void ScenarioEventStoryRootSceneController::HideChildren() {
  _storyList->SetActive(false);
  _completeTicket->SetActive(false);
}

// Mostly stores what the base controller asks for later through the overrides: the ticket code,
// the player's name, the root and the scene to start at. They must be in place before the base
// asks, hence the call in the frame that made the player.
void ScenarioEventPlayStory::Play(std::string ticketCode, std::string playerName,
                                  Ref<ScenarioEventStoryRootSceneController> root,
                                  Option<std::string> sceneCode) {
  // A chapter's or a reward card's voice may still be speaking when the reading starts.
  GetSound().Stop(SoundChannelKind::Voice);
  _sceneCode = std::move(sceneCode);
  _ticketCode = std::move(ticketCode);
  _playerName = std::move(playerName);
  _root = root;
  _root->HideChildren();
}

std::shared_ptr<::meridian::story::ICommandProvider>
ScenarioEventPlayStory::GetCommandProviderFromTicket(
    std::shared_ptr<::meridian::story::StoryTicket> ticket) {
  const std::string route = _root->Container().eventStatus.event_route_cd;
  // The entry names the place where this reading starts: the given scene when it goes on from one,
  // otherwise the ticket's first scene.
  RecordProgress({StoryKind::ScenarioEvent, route, ticket->Code,
                  _sceneCode.GetOrElse(ticket->FirstSceneCode), 0});
  // With a scene code the commands come from that scene on; without one the ticket itself provides
  // them.
  if (_sceneCode) return Resume(_sceneCode, {});
  return ticket;
}

// The override cannot wait for the server itself, so the rest runs as a routine of the player.
void ScenarioEventPlayStory::GoToFinishReadingScene() { StartRoutine(Complete()); }

// Covers the screen, removes the story, reports the ticket and picks the next scene. The player
// object has to live until the reply is handled, so the driver alone is destroyed on the way.
Routine ScenarioEventPlayStory::Complete() {
  // The cover comes first, because the story is destroyed right after it and would be seen to
  // vanish.
  co_await CoverScreen();
  // The reading goes while the server answers, not in the frame that makes the results.
  if (Driver) Driver->Object().Destroy();
  const auto& mst = _root->Container().scenarioevent;
  const std::string route = _root->Container().eventStatus.event_route_cd;
  const auto reply = co_await RequestUser(
      this,
      {EventAction(ActionNames::EventStoryCompleteticket, *mst, {{"ticket_cd", _ticketCode}}),
       EventAction(ActionNames::EventUserStatus, *mst)},
      Handlers());
  if (!reply) co_return;  // The period's notice leads to the title.
  // The stored progress goes once the server has taken the ticket. After a failed request it
  // stays, and the list can still offer to resume.
  TicketProgression::Remove();
  const StoryCompleteticket completion(reply->GetObject(ActionNames::EventStoryCompleteticket));
  const UserStatus status(reply->GetObject(ActionNames::EventUserStatus));
  if (completion.mission_group_cd == Consts::StoryConfig::MissionGroupCodeLoveMission) {
    // The results wait for the mission, which shows them once it is cleared.
    completion.Save(route);
    co_return ScenarioEventMissionSceneController::ChangeScene(true);
  }
  // The route comes from the status in this reply, not from the container, which still holds the
  // state from before the ticket was completed.
  ScenarioEventStoryRootSceneController::ChangeScene(
      SceneParam{.scene = Scene::CompleteTicket,
                 .eventRouteCode = status.event_route_cd,
                 .CompleteTicket = completion});
}

// Leaves for the home page without removing the stored progress, unlike Complete, so the
// unfinished ticket can be offered again.
void ScenarioEventPlayStory::ReturnToTop() { MyPageScene::ChangeScene(); }

// Both ways into a reading meet here: PlayStory from the list, and the next button of the results.
// The player is made and told to play in the same frame, as Play requires.
void PlayTicket(const Template& player, Ref<ScenarioEventStoryRootSceneController> root,
                Ref<ScenarioEventScene> eventComponent, const std::string& ticketCode,
                Option<std::string> sceneCode) {
  const auto story = player.Instantiate<ScenarioEventPlayStory>();
  eventComponent->DeleteHeaderUI();
  story->Play(ticketCode, UserConfig::GetNickname(""), root, std::move(sceneCode));
  // The scene's backdrop would cover the story.
  eventComponent->InactiveView();
}

void ScenarioEventStoryChapterListViewCell::Describe(
    Schema<ScenarioEventStoryChapterListViewCell>& schema) {
  using Self = ScenarioEventStoryChapterListViewCell;
  schema.Inherit<ItemView>();
  schema.Field("_chapterNumber", &Self::_chapterNumber);
  schema.Field("_title", &Self::_title);
  schema.Field("_endName", &Self::_endName);
  schema.Field("_prompt", &Self::_prompt);
  schema.Field("_cover", &Self::_cover);
  schema.Field("_secretUnlockDescription", &Self::_secretUnlockDescription);
  schema.Field("_secretUnlockText", &Self::_secretUnlockText);
  schema.Field("_gauge", &Self::_gauge);
  schema.Field("missionInDicators", &Self::missionInDicators);
  schema.Field("_loveMission", &Self::_loveMission);
  schema.Field("_loveMissionOccur", &Self::_loveMissionOccur);
  schema.Field("_loveMissionClear", &Self::_loveMissionClear);
  schema.Field("_button", &Self::_button);
  schema.Handler("OnClick", &Self::OnClick);
}

// Sets every element either way, shown or hidden, filled or emptied, so a cell that showed another
// row before keeps nothing of it.
void ScenarioEventStoryChapterListViewCell::UpdateContent(const ChapterRow& row) {
  const ChapterRowState& state = row.state;
  _chapterNumber->SetText(
      Localize("SCENARIO_EVENT_STORY_CHAPTER_NUMBER_FORMAT", row.chapter.story_num));
  _title->SetText(row.chapter.title);
  _endName->SetText(row.endName);
  _endName->Object().SetActive(!row.endName.empty());
  _prompt->SetActive(state.inProgress);
  // Only a chapter in progress can be tapped, which is why OnClick need not say which row it
  // belongs to.
  _button->SetInteractable(state.inProgress);
  _cover->SetActive(state.covered);
  _secretUnlockDescription->SetActive(state.secretDescription);
  _secretUnlockText->SetText(row.secretDescription);
  _gauge->SetCurrentPosition(state.gauge);
  // All marks go off first, then those of the chapter's missions come on. Orders count from 1, so
  // order 3 lights index 2; with five marks, 0 or 6 is logged and skipped.
  for (const Ref<GameObject>& mark : missionInDicators) mark->SetActive(false);
  for (const int order : state.missionMarks) {
    if (order >= 1 && order <= static_cast<int>(missionInDicators.size())) {
      missionInDicators[order - 1]->SetActive(true);
    } else {
      LogWarning("Chapter {} has a mission at {}, past its marks", row.chapter.title, order);
    }
  }
  _loveMission->SetActive(state.loveMission);
  _loveMissionOccur->SetActive(state.missionOccurred);
  _loveMissionClear->SetActive(state.missionCleared);
}

// The cell must sit below the list's controller in the hierarchy. No chapter is passed on, because
// a tap opens the container's next ticket.
void ScenarioEventStoryChapterListViewCell::OnClick() {
  Object().GetComponentInParent<ScenarioEventStoryListSceneController>()->OnClickStoryListCell();
}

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

// Each stage needs the one before it: the event, then the player's state, then the packages, then
// the rows and texts made from them. A failed request or load ends the routine before the screen
// is revealed.
Routine ScenarioEventStoryListSceneController::Start() {
  co_await Until([this] { return IsDone(_eventComponent); });
  DataContainer& container = _rootSceneController->Container();
  container.scenarioevent = ScenarioEventManager::Instance().ActiveEvent();
  const ScenarioEvent& mst = *container.scenarioevent;
  _eventComponent->PlayBgm(SoundSceneName);
  const auto param = GetSceneParam<SceneParam>();
  // The argument's route goes into the request and no further; the pictures and names below follow
  // the status that came back.
  const std::string route = param ? param->eventRouteCode : "";
  if (!co_await FetchRoute(this, container, route)) co_return;
  // The pictures below come from the texture package and the chapter voice from the voice package,
  // so both have to be there before the screen is built.
  if (!co_await LoadPackage({container.packageTextureScenarioevent, _packageVoiceEvent})) {
    co_return;
  }
  events::UseEventVoices(_packageVoiceEvent);

  const UserStatus& status = container.eventStatus;
  // Takes the status, so it cannot be made before the batch has arrived. It speaks later, from the
  // callback of Reveal.
  _voiceController =
      std::make_unique<ScenarioEventStoryListVoiceController>(container.scenarioevent, status);
  eventParameterText->SetText(status.DisplayEventParameter());
  currentRouteNameText->SetText(Utility::CurrentRouteName(mst, status));
  const PackageTextureScenarioevent& package = container.packageTextureScenarioevent;
  events::AssetsLoader::LoadSprite(package, mst, routeThumbnailImage,
                                   "common/routes/thumbnail/" + status.event_route_cd + ".png",
                                   *this);
  events::AssetsLoader::LoadSprite(package, mst, backgroundImage, "common/bg.png", *this);
  // Worked out once for the whole list: it decides the unlock text on the covered secret row and
  // whether the guide opens at the end.
  const bool isSecretOpen = Utility::IsOpenRouteEndC(mst, status, container.storyList);
  std::vector<ChapterRow> rows;
  for (const Story::Chapter& each : Utility::CurrentStoryChapters(mst, status)) {
    ChapterRow row{each, DescribeChapter(each, status, container.storyList, isSecretOpen),
                   Utility::ToEndNameString(mst, each, ""), ""};
    // The secret ending's own name goes first, then those of endings a and b, the same order as in
    // the locked line of the route dialog.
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
  // Without a row in progress the choice falls to the status and the story list. That may give no
  // chapter, and both texts of the panel are then empty.
  const auto chapter = reading != rows.end()
                           ? Some(reading->chapter)
                           : Utility::CurrentStoryChapter(mst, status, container.storyList);
  currentChapterPreviewText->SetText(chapter ? chapter->preview : "");
  currentChapterNumberText->SetText(
      chapter ? Localize("SCENARIO_EVENT_STORY_CHAPTER_NUMBER_FORMAT", chapter->story_num) : "");
  // Worked out before LoadData, which takes the rows away.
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
  // Set after SetUpHeaderUI and the end of that frame, so this is the last back action given to
  // the header here: it leads to the event's page.
  UIManager::Instance().Header()->SetOnClickBack(
      {this, [] { ScenarioEventMypageController::ChangeScene(); }});
  // The flag is copied into the callback, which may run after this routine and its locals are
  // gone.
  Reveal({this, [this, explainsSecretEnd] {
            CallChapterVoice();
            if (explainsSecretEnd) StartRoutine(guideModalManager->ShowModal({}, {}));
            StartRoutine(OfferResume());
          }});
}

// Offers to go on with a reading that was cut short, if the stored record still fits the player's
// next ticket.
Routine ScenarioEventStoryListSceneController::OfferResume() {
  const auto record = TicketProgression::Load();
  const StoryNextticket& next = _rootSceneController->Container().nextticket;
  // A record of another kind of story is left untouched; it does not belong to this screen.
  if (!record || record->Kind != StoryKind::ScenarioEvent) co_return;
  // The record must name the very ticket that comes next, with no mission standing before it. A
  // record for one ticket while another is next is dropped, and so is a matching one while a
  // mission waits.
  if (record->TicketCode != next.ticket_cd || !next.mission_group_cd.empty()) {
    TicketProgression::Remove();  // Read since, or on another device.
    co_return;
  }
  // Stays set while the dialog is open and until PlayStory has its reply, so a tap on a row cannot
  // start a second reading meanwhile.
  _isRequesting = true;
  const bool resume = co_await Confirm(Localize("SCENARIO_EVENT_STORY_RESUME_TITLE"),
                                       Localize("SCENARIO_EVENT_STORY_RESUME_MESSAGE"),
                                       Localize("SCENARIO_EVENT_STORY_RESUME_BUTTON"),
                                       Localize("SCENARIO_EVENT_STORY_RESUME_FROM_TOP"));
  // Both answers start the ticket: yes at the recorded scene, no from its beginning.
  co_await PlayStory(resume ? Some(record->SceneCode) : Option<std::string>());
}

void ScenarioEventStoryListSceneController::CallChapterVoice() {
  // The voice controller exists only once the batch and the packages have loaded.
  if (_voiceController) _voiceController->PlayVoice();
}

// Merely looks at the next ticket and opens nothing, unlike CheckRouteMission.
bool ScenarioEventStoryListSceneController::CheckLoveMission() const {
  return _rootSceneController->Container().nextticket.mission_group_cd ==
         Consts::StoryConfig::MissionGroupCodeLoveMission;
}

void ScenarioEventStoryListSceneController::OnClickStoryListCell() {
  // The route mission is checked before the flag is set. Its dialog can be closed without a
  // choice, and the next tap must then be able to open it again.
  if (_isRequesting || CheckRouteMission()) return;
  _isRequesting = true;
  // The flag is now up, and whichever routine starts here has to take it down.
  StartRoutine(CheckLoveMission() ? ShowLoveMission() : PlayStory());
}

Routine ScenarioEventStoryListSceneController::ShowLoveMission() {
  const bool go = co_await Confirm(Localize("SCENARIO_EVENT_LOVE_MISSION_NAME"),
                                   Localize("SCENARIO_EVENT_LOVE_MISSION_MODAL_MESSAGE"),
                                   Localize("SCENARIO_EVENT_LOVE_MISSION_MODAL_BUTTON"));
  // Taken down before the answer is looked at, so that after a refusal the row can be tapped
  // again.
  _isRequesting = false;
  if (!go) co_return;
  // No further tap should land on the list while the scene changes.
  UIManager::Instance().InputNG();
  ScenarioEventMissionSceneController::ChangeScene(false);
}

// True means that the tap is dealt with, by the dialog or by leaving for the event's page, and the
// caller must not start a ticket. Start calls it for the dialog alone and ignores the result.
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
    ScenarioEventMypageController::ChangeScene();
    return true;
  }
  // The dialog gets its data and both callbacks before it is shown. Choosing an ending leads to
  // RequestRoute, raising the parameter to the love item scene and from there back to this list.
  routeMissionConfirmModal->SetUP(
      container, *mission, *this,
      {this, [this](const std::string& type) { StartRoutine(RequestRoute(type)); }},
      {this, [this] {
         // The route is copied for the inner callback, which runs from another scene, when this
         // controller can no longer be asked.
         const std::string route = _rootSceneController->Container().eventStatus.event_route_cd;
         LoveItemScene::ChangeScene("GO_TO_STORY_LIST", [route] {
           ScenarioEventStoryRootSceneController::ChangeScene(Scene::StoryList, route);
         });
       }});
  ForemostCanvasController::Instance()->ShowModal(routeMissionConfirmModal);
  return true;
}

// Takes the type by value: the routine goes on after the dialog's click is over and must not
// depend on the dialog's own string.
Routine ScenarioEventStoryListSceneController::RequestRoute(std::string routeType) {
  const DataContainer& container = _rootSceneController->Container();
  const ScenarioEvent& mst = *container.scenarioevent;
  // Any type other than "a" and "b" is named as the secret ending.
  const std::string name =
      routeType == "a"   ? Utility::CurrentRouteEndNameA(mst, container.eventStatus)
      : routeType == "b" ? Utility::CurrentRouteEndNameB(mst, container.eventStatus)
                         : Utility::CurrentRouteEndNameC(mst, container.eventStatus);
  const bool go =
      co_await Confirm(Localize("SCENARIO_EVENT_ROUTE_MISSION_REQUEST_MODAL_DESCRIPTION", name),
                       Localize("SCENARIO_EVENT_ROUTE_MISSION_REQUEST_MODAL_MESSAGE", name),
                       Localize("SCENARIO_EVENT_ROUTE_MISSION_REQUEST_MODAL_BUTTON", name));
  // A refusal sends nothing. The dialog has closed by then, and a tap on the chapter opens it
  // again.
  if (!go) co_return;
  co_await RouteMissionCompleteAPIRequest(std::move(routeType));
}

Routine ScenarioEventStoryListSceneController::RouteMissionCompleteAPIRequest(
    std::string routeType) {
  DataContainer& container = _rootSceneController->Container();
  const ScenarioEvent& mst = *container.scenarioevent;
  UIManager::Instance().InputNG();
  // Reports the chosen ending and asks in the same request for the state that follows from it: the
  // chapters, the status and the next ticket.
  const auto reply = co_await RequestUser(
      this,
      {EventAction(ActionNames::EventStoryCompletemission, mst,
                   {{"mission_cd", container.nextticket.mission_cd}, {"route_type", routeType}}),
       EventAction(ActionNames::EventStoryList, mst,
                   {{"event_route_cd", container.eventStatus.event_route_cd}}),
       EventAction(ActionNames::EventUserStatus, mst),
       EventAction(ActionNames::EventStoryNextticket, mst)},
      Handlers());
  // Input comes back before the reply is checked, so a failed request does not leave the screen
  // locked.
  UIManager::Instance().InputOK();
  if (!reply) co_return;
  container.eventStatus = UserStatus(reply->GetObject(ActionNames::EventUserStatus));
  container.storyList = StoryList(reply->GetObject(ActionNames::EventStoryList));
  container.nextticket = StoryNextticket(reply->GetObject(ActionNames::EventStoryNextticket));
  // Has to follow the three assignments, because PlayStory takes its ticket from the container's
  // new next ticket.
  co_await PlayStory();
}

void RouteMissionConfirmModal::Describe(Schema<RouteMissionConfirmModal>& schema) {
  using Self = RouteMissionConfirmModal;
  schema.Inherit<Modal>();
  schema.Field("closeButton", &Self::closeButton);
  schema.Field("selectContents", &Self::selectContents);
  schema.Field("peepingContents", &Self::peepingContents);
  schema.Field("confirmButtonA", &Self::confirmButtonA);
  schema.Field("confirmButtonB", &Self::confirmButtonB);
  schema.Field("confirmButtonC", &Self::confirmButtonC);
  schema.Field("confirmImageA", &Self::confirmImageA);
  schema.Field("confirmImageB", &Self::confirmImageB);
  schema.Field("confirmImageC", &Self::confirmImageC);
  schema.Field("confirmContentsText", &Self::confirmContentsText);
  schema.Field("confirmButtonCLockIcon", &Self::confirmButtonCLockIcon);
  schema.Field("peepingImage", &Self::peepingImage);
  schema.Field("peepingBackButton", &Self::peepingBackButton);
  schema.Field("peepingRouteButton", &Self::peepingRouteButton);
  schema.Field("moveToEventParameterButton", &Self::moveToEventParameterButton);
  schema.Field("shortEventParameterText", &Self::shortEventParameterText);
}

// The base's start is finished before the listener is added. One listener serves all the buttons,
// and OnClickButton tells them apart by index.
Routine RouteMissionConfirmModal::Start() {
  co_await Modal::Start();
  OnClick.AddListener(this, &RouteMissionConfirmModal::OnClickButton);
}

// The container is kept by address and read again at each change of page, so it must outlive the
// dialog. The members are set before SetUPSelection, which reads them.
void RouteMissionConfirmModal::SetUP(const DataContainer& container, const RouteMission& mission,
                                     Component& context, Callback<const std::string&> onChoose,
                                     Callback<> onRaise) {
  _container = &container;
  _mission = mission;
  _context = Ref<Component>(&context);
  _onChoose = std::move(onChoose);
  _onRaise = std::move(onRaise);
  SetUPSelection();
}

// Shows the page with the endings, both when the dialog is set up and on the way back from a
// preview.
void RouteMissionConfirmModal::SetUPSelection() {
  selectContents->SetActive(true);
  peepingContents->SetActive(false);
  // The next preview starts from nothing, never from the ending seen before.
  SetPicture(peepingImage, {});
  const ScenarioEvent& mst = *_container->scenarioevent;
  const PackageTextureScenarioevent& package = _container->packageTextureScenarioevent;
  // The pictures are named after the mission and the ending: for a mission code 12, ending a is
  // "common/missions/route/branch/12_a.png".
  const std::string base = "common/missions/route/branch/" + _mission->mission_cd;
  events::AssetsLoader::LoadSprite(package, mst, confirmImageA, base + "_a.png", *_context);
  events::AssetsLoader::LoadSprite(package, mst, confirmImageB, base + "_b.png", *_context);
  const RouteChoice choice = DescribeRouteChoice(mst, _container->eventStatus,
                                                 _container->storyList, _container->nextticket);
  confirmContentsText->SetText(choice.text);
  // A route without a secret ending hides the third button altogether; one whose secret ending is
  // still locked shows it, but greyed, with the lock and without response.
  confirmButtonC->Object().SetActive(choice.hasSecretEnding);
  if (choice.hasSecretEnding) {
    events::AssetsLoader::LoadSprite(package, mst, confirmImageC, base + "_c.png", *_context);
    // Grey and faint until both first endings are behind her.
    confirmImageC->SetColor(choice.isSecretOpen ? Color::White() : Color{1, 1, 1, 0.6f});
    if (const auto& material = confirmImageC->GetMaterial()) {
      // The shade is set on a copy, since other pictures may use the same material and would turn
      // grey with this one.
      auto shade = material->Clone();
      shade->SetFloat("_Grayscale", choice.isSecretOpen ? 0 : 1);
      confirmImageC->SetMaterial(std::move(shade));
    }
    confirmButtonCLockIcon->SetActive(!choice.isSecretOpen);
    confirmButtonC->SetInteractable(choice.isSecretOpen);
  }
}

// Shows the ending in _selected, which must be set before the call.
void RouteMissionConfirmModal::SetUPPeeping() {
  selectContents->SetActive(false);
  peepingContents->SetActive(true);
  // The shortfall is at least 0, so exactly one of the two buttons shows. With 300 required and
  // 120 held it is 180: the button for raising the parameter appears with that number. At 0 the
  // route can be chosen.
  const int lack = RouteShortfall(_container->nextticket, _container->eventStatus, _selected);
  moveToEventParameterButton->Object().SetActive(lack > 0);
  peepingRouteButton->Object().SetActive(lack == 0);
  shortEventParameterText->SetText(
      lack > 0
          ? Localize("SCENARIO_EVENT_ROUTE_MISSION_CONFIRM_MODAL_SHORT_EVENTPARAMETER_TEXT", lack)
          : "");
  const auto path = events::AssetsLoader::FullPath(
      *_container->scenarioevent,
      "common/missions/route/confirm/" + _mission->mission_cd + "_" + _selected + ".png");
  // A preview asked for earlier, and still on its way, no longer lands here.
  if (path) return LoadPicture(peepingImage, _container->packageTextureScenarioevent, *path);
  // Without a path for the preview the picture is cleared, so none from another ending remains.
  SetPicture(peepingImage, {});
}

// The index counts within Buttons; one outside it, such as -1, is ignored. The button found there
// is then compared with the dialog's own fields, so their order in Buttons does not matter.
void RouteMissionConfirmModal::OnClickButton(Ref<Modal>, int index) {
  if (index < 0 || index >= std::ssize(Buttons)) return;
  const Ref<Button> button = Buttons[index];
  if (button == closeButton) return Close();
  const std::pair<Ref<Button>, const char*> endings[] = {
      {confirmButtonA, "a"}, {confirmButtonB, "b"}, {confirmButtonC, "c"}};
  for (const auto& [ending, type] : endings) {
    if (button != ending) continue;
    // Remembered beyond this click: the preview reads it now, and the route button hands it to
    // _onChoose later.
    _selected = type;
    return SetUPPeeping();
  }
  if (button == peepingBackButton) return SetUPSelection();
  if (button == moveToEventParameterButton) {
    // The dialog closes before the callback, which leaves for another scene.
    Close();
    return _onRaise();
  }
  if (button == peepingRouteButton) {
    // The dialog closes first, because the callback opens a confirmation of its own.
    Close();
    _onChoose(_selected);
  }
}

// Asks the server whether the next ticket may be read now and starts the player if so. Without a
// scene code the reading begins at the start of the ticket.
Routine ScenarioEventStoryListSceneController::PlayStory(Option<std::string> sceneCode) {
  DataContainer& container = _rootSceneController->Container();
  // A copy, so the ticket that is played is the one the server was asked about, even if the
  // container is filled anew during the wait.
  const std::string ticket = container.nextticket.ticket_cd;
  const auto reply =
      co_await RequestUser(this,
                           {EventAction(ActionNames::EventStoryValid, *container.scenarioevent,
                                        {{"ticket_cd", ticket}})},
                           Handlers());
  // Taken down before the checks below, so that a failed request or an unreadable ticket leaves
  // the chapter open to another tap.
  _isRequesting = false;
  if (!reply) co_return;
  // The list stays on screen for a ticket that cannot be read, so input is given back here.
  if (!StoryValid(reply->GetObject(ActionNames::EventStoryValid)).readable_flg) {
    LogError("The event's ticket {} cannot be read now", ticket);
    UIManager::Instance().InputOK();
    co_return;
  }
  PlayTicket(_playStory, _rootSceneController, _eventComponent, ticket, std::move(sceneCode));
}

void RouteClearBonusView::Describe(Schema<RouteClearBonusView>& schema) {
  schema.Field("_canvasGroup", &RouteClearBonusView::_canvasGroup);
  // These four may be absent from a card's layout, so Setup tests each of them. The canvas group
  // is required, because both fades work on it.
  schema.Optional("_headLine", &RouteClearBonusView::_headLine);
  schema.Optional("_name", &RouteClearBonusView::_name);
  schema.Optional("_thumbnail", &RouteClearBonusView::_thumbnail);
  schema.Optional("_message", &RouteClearBonusView::_message);
}

// Fills the card without showing it; the voice is kept for Show.
void RouteClearBonusView::Setup(const ClearInfo& info, const PresentCatalogue& presents,
                                const PresentPictures& pictures, const Sprite& thumbnail) {
  if (_headLine) _headLine->SetText(info.HeadLine);
  if (_name) _name->SetText(info.Name);
  if (_message) _message->SetText(info.Message);
  // A present that the catalogue knows shows its own picture. A card without a present, or with an
  // unknown code, shows the picture that the caller chose.
  if (_thumbnail) {
    const auto item =
        info.PresentCode.empty() ? Option<BonusItem>() : presents.Find(info.PresentCode);
    if (item) {
      pictures.Show(_thumbnail, *item);
    } else {
      _thumbnail->SetSprite(thumbnail);
    }
  }
  _voice = info.Voice;
}

Routine RouteClearBonusView::Show(bool transition) {
  // Set before the object is switched on, or a card that should fade in would flash at full
  // strength first.
  _canvasGroup->SetAlpha(transition ? 0 : 1);
  Object().SetActive(true);
  if (transition) {
    const Ref<CanvasGroup> group = _canvasGroup;
    Tween::Run(this, kCardFadeSeconds, [group](float t) { group->SetAlpha(t); });
    // The routine ends once the card is fully visible, and ShowCard gives input back at that
    // moment. The voice, too, waits for the fade.
    co_await Seconds(kCardFadeSeconds);
  }
  // A card with a voice cuts off the one still speaking; a card without one lets it go on.
  if (!_voice.empty()) {
    GetSound().Stop(SoundChannelKind::Voice);
    GetSound().Play(SoundChannelKind::Voice, _voice);
  }
}

// Fades the card out and then destroys its object, so the card must not be used again once this
// has started.
Routine RouteClearBonusView::HideView() {
  const Ref<CanvasGroup> group = _canvasGroup;
  Tween::Run(this, kCardFadeSeconds, [group](float t) { group->SetAlpha(1 - t); });
  co_await Seconds(kCardFadeSeconds);
  Object().Destroy();
}

void CompleteButtonController::Describe(Schema<CompleteButtonController>& schema) {
  using Self = CompleteButtonController;
  schema.Field("_nextSceneButton", &Self::_nextSceneButton);
  schema.Field("_storyListButton", &Self::_storyListButton);
  schema.Field("_eventMyPageButton", &Self::_eventMyPageButton);
  schema.Field("_epilogueButton", &Self::_epilogueButton);
  schema.Field("_nextBonus", &Self::_nextBonus);
}

// Sets all five on each call, so no button remains from the state before. ShowWayOn passes true
// for exactly one of them.
void CompleteButtonController::SetButtonVisibility(bool next, bool list, bool myPage, bool epilogue,
                                                   bool nextBonus) {
  _nextSceneButton->SetActive(next);
  _storyListButton->SetActive(list);
  _eventMyPageButton->SetActive(myPage);
  _epilogueButton->SetActive(epilogue);
  _nextBonus->SetActive(nextBonus);
}

void ScenarioEventStoryCompleteTicketSceneController::Describe(
    Schema<ScenarioEventStoryCompleteTicketSceneController>& schema) {
  using Self = ScenarioEventStoryCompleteTicketSceneController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_rootSceneController", &Self::_rootSceneController);
  schema.Field("_playStory", &Self::_playStory);
  schema.Field("_completeButtonController", &Self::_completeButtonController);
  schema.Field("_headerImage", &Self::_headerImage);
  schema.Field("backgroundImage", &Self::backgroundImage);
  schema.Field("currentChapterNumberHeaderText", &Self::currentChapterNumberHeaderText);
  schema.Field("currentChapterNumberText", &Self::currentChapterNumberText);
  schema.Field("_message", &Self::_message);
  schema.Field("_gauges", &Self::_gauges);
  schema.Field("_root", &Self::_root);
  schema.Field("_backFrame", &Self::_backFrame);
  schema.Field("_heightSmall", &Self::_heightSmall);
  schema.Field("_heightLarge", &Self::_heightLarge);
  schema.Field("_cardView", &Self::_cardView);
  schema.Field("_letterThumbnail", &Self::_letterThumbnail);
  schema.Handler("OnClickNextSceneButton", &Self::OnClickNextSceneButton);
  schema.Handler("OnClickStoryListButton", &Self::OnClickStoryListButton);
  schema.Handler("OnClickEventMyPageButton", &Self::OnClickEventMyPageButton);
  schema.Handler("OnClickEpilogueButton", &Self::OnClickEpilogueButton);
  schema.Handler("OnNextReward", &Self::OnNextReward);
}

// Prepares the whole results screen behind the cover: the state after the ticket, packages, texts,
// gauge and cards. Any failure before the cards ends the routine without a reveal.
Routine ScenarioEventStoryCompleteTicketSceneController::Start() {
  co_await Until([this] { return IsDone(_eventComponent); });
  const auto param = GetSceneParam<SceneParam>();
  if (!param || !param->CompleteTicket) co_return;
  // Kept as a member, because ShowWayOn still needs it on later taps; the ticket below refers into
  // this copy.
  _param = *param;
  const StoryCompleteticket& ticket = *_param.CompleteTicket;
  DataContainer& container = _rootSceneController->Container();
  container.scenarioevent = ScenarioEventManager::Instance().ActiveEvent();
  const auto& mst = container.scenarioevent;
  // Needs both the ticket's flag for a first clear and an event that has an epilogue. It later
  // decides the epilogue's card and the way on.
  _unlockEpilogue = ticket.first_chara_clear_flg && mst->epilog_flg;
  if (!co_await FetchRoute(this, container, _param.eventRouteCode)) co_return;
  // The packages of the present pictures are loaded along with the event's own, since the first
  // card is built before the screen is revealed.
  std::vector<PackageDataRequest> packages = _presentPictures.GetPackages();
  packages.insert(packages.end(),
                  {container.packageTextureScenarioevent, _packageVoiceEvent, _packageChara});
  if (!co_await LoadPackage(packages)) co_return;
  events::UseEventVoices(_packageVoiceEvent);

  const UserStatus& status = container.eventStatus;
  _voiceController =
      std::make_unique<ScenarioEventStoryCompleteVoiceController>(mst, status, ticket.route_end);
  const auto chapter = Utility::CurrentStoryChapter(*mst, status, container.storyList);
  const PackageTextureScenarioevent& package = container.packageTextureScenarioevent;
  events::AssetsLoader::LoadSprite(package, *mst, _headerImage,
                                   "scenes/story/complete_titles/" + _param.eventRouteCode + ".png",
                                   *this);
  events::AssetsLoader::LoadSprite(package, *mst, backgroundImage, "common/bg.png", *this);
  // Without a current chapter the number comes from the ticket itself, and the title above stays
  // empty.
  const int number = chapter ? chapter->story_num : ticket.chapter_order_no;
  currentChapterNumberHeaderText->SetText(chapter ? chapter->title : "");
  currentChapterNumberText->SetText(Localize("SCENARIO_EVENT_STORY_CHAPTER_NUMBER_FORMAT", number));
  // The end of a route is announced by the name of the ending, any other ticket by its chapter and
  // ticket numbers.
  _message->SetText(Localize("SCENARIO_EVENT_STORY_COMPLETE_MESSAGE",
                             ticket.route_end
                                 ? Utility::CurrentRouteEndName(*mst, status)
                                 : Localize("SCENARIO_EVENT_STORY_COMPLETE_TICKET_NUMBER",
                                            ticket.chapter_order_no, ticket.ticket_order_no)));
  const std::vector<bool> gauge = TicketGauge(ticket.ticket_order_no, ticket.last_ticket_order_no);
  // The layout may have more elements than the chapter has tickets. With eight elements, ticket 3
  // of 6 lights index 2, and the two beyond the gauge go off.
  for (size_t i = 0; i < _gauges.size(); ++i) {
    _gauges[i]->SetActive(i < gauge.size() && gauge[i]);
  }
  std::vector<const Bonus*> bonuses;
  for (const std::string& code : ticket.route_clear_bonus) {
    // Unknown codes drop out here with a warning, so the list that BuildCards gets holds no null.
    if (const Bonus* bonus = BonusFinder::FindByBonusCode(*mst, code)) {
      bonuses.push_back(bonus);
    } else {
      LogWarning("The event knows no route clear bonus {}", code);
    }
  }
  // The masters' reply is read in a frame of its own.
  co_await NextFrame();
  // Waited for, because ShowWayOn counts the finished cards to choose between the next reward and
  // the way on.
  co_await BuildCards(_param, bonuses, chapter);
  ShowWayOn();

  _eventComponent->DeleteHeaderUI();
  co_await UIManager::Instance().DeleteHeader();
  co_await UIManager::Instance().CreateFooter();
  Reveal({this, [this] {
            _eventComponent->PlayBgm(SoundSceneName);
            _voiceController->PlayVoice();
          }});
}

// Collects the cards in their order of appearance: the cleared mission, the bonuses, the secret
// ending, the epilogue. Then it shows the first one.
Routine ScenarioEventStoryCompleteTicketSceneController::BuildCards(
    const SceneParam& param, const std::vector<const Bonus*>& bonuses,
    const Option<Story::Chapter>& chapter) {
  const DataContainer& container = _rootSceneController->Container();
  const ScenarioEvent& mst = *container.scenarioevent;
  const UserStatus& status = container.eventStatus;
  // The secret ending is announced at the end of a route, if it is open and the user's setting for
  // this route is not 1.
  const bool showSecretEnd =
      param.IsLastTicketInStory() && Utility::IsOpenRouteEndC(mst, status, container.storyList) &&
      UserConfig::GetScenarioEventSecretEndIsOpen(RouteIndex(mst, status.event_route_cd)) != 1;
  const bool anything =
      param.IsClearMission || _unlockEpilogue || showSecretEnd || !bonuses.empty();
  // Only the height changes, to make room for cards. With nothing to show, the small frame stays
  // and the large masters are not requested.
  _backFrame->SetSize({_backFrame->GetSize().x, anything ? _heightLarge : _heightSmall});
  if (!anything) co_return;
  auto master = co_await RequestMaster(
      this, {"item/mst", "avatar/mst", "card/mst", "present/mst", "letter/mst", "story/special"});
  // Without the masters there are no cards, and ShowWayOn goes straight to the way on.
  if (!master) co_return;
  // The masters are large: their tables are built on another thread, off the screen's frames.
  struct Tables {
    PresentCatalogue presents;
    RowsByCode letters;
    RowsByCode stories;
  };
  // The reply is moved into the task and the tables come back by value, so the two threads share
  // no data while the work runs.
  auto building = StartInBackground([reply = std::move(*master)] {
    Tables tables;
    tables.presents.Add(reply);
    tables.letters = KeyRows(reply.GetData("letter/mst").Members().GetAsArray("letter/mst"), "cd");
    tables.stories = KeyRows(reply.GetData("story/special").Members().GetAsArray("story/special"),
                             "special_story_cd");
    return tables;
  });
  // Asks once in a while without waiting, so the screen keeps running; get() below then returns at
  // once.
  co_await Until([&building] {
    return building.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  Tables tables = building.get();
  _presents = std::move(tables.presents);
  const RowsByCode& letters = tables.letters;
  const RowsByCode& stories = tables.stories;
  // The picture for cards that have none of their own.
  _faceThumbnail =
      co_await _packageChara.LoadSprite("/" + status.chara_cd + "/thumbnail/common.png");
  // Loaded before the cards are shown, because ShowCard takes the banner from the member.
  if (showSecretEnd) {
    _secretEndBanner = co_await events::AssetsLoader::LoadSpriteSync(
        container.packageTextureScenarioevent, mst,
        "common/routes/secret/" + status.event_route_cd + "_c.png");
  }
  using Kind = ClearInfo::InfoKind;
  if (param.IsClearMission) {
    const auto voice = VoiceIdentification::FindVoiceByTiming(mst, status, "mission_clear");
    // The values follow the field order of ClearInfo: the spoken line stands as the name and the
    // message stays empty. Without a matching voice the card still appears, with no text and no
    // sound.
    _clearInfos.push_back(
        {Kind::Mission, "", voice ? voice->message : "", "", "", voice ? voice->RunData() : ""});
  }
  for (const Bonus* bonus : SortForDisplay(bonuses)) {
    const std::string headLine =
        Localize("SCENARIO_EVENT_STORY_COMPLETE_GOT_BONUS", bonus->bonus_name);
    // Every present, letter and story becomes a card of its own under the same headline: a bonus
    // with two presents and one letter gives three cards.
    for (const auto& present : bonus->present_list) {
      const Kind kind = present.type == "avatar" ? Kind::Avatar
                        : present.type == "card" ? Kind::Card
                                                 : Kind::Item;
      _clearInfos.push_back({kind, headLine, ClearCardName(_presents, present.present_cd),
                             present.present_cd, Localize("RECEIVABLE_FROM_PBOX"), ""});
    }
    for (const std::string& code : bonus->letter_list) {
      const auto row = letters.find(code);
      // A letter that the master does not list keeps its card, with an empty title; the stories
      // below do the same.
      const std::string title = row == letters.end() ? "" : row->second.GetAsString("title");
      _clearInfos.push_back({Kind::Letter, headLine, title, "", Localize("LETTER_SAVED"), ""});
    }
    for (const std::string& code : bonus->special_story_list) {
      const auto row = stories.find(code);
      const std::string title = row == stories.end() ? "" : row->second.GetAsString("title");
      _clearInfos.push_back({Kind::Story, headLine, title, "",
                             Localize("SCENARIO_EVENT_STORY_COMPLETE_GOT_STORY"), ""});
    }
  }
  if (showSecretEnd) {
    _clearInfos.push_back({Kind::SecretEnd,
                           Localize("SCENARIO_EVENT_STORY_COMPLETE_UNLOCK_SECRET_END",
                                    chapter ? Utility::ToEndNameString(mst, *chapter, "c") : ""),
                           "", "", "", ""});
  }
  if (_unlockEpilogue) {
    // An event without epilogue data gives no card here, but _unlockEpilogue still makes the
    // epilogue the way on.
    const auto epilogs =
        mst.event_epilog ? mst.event_epilog->epilog_list : std::vector<EventEpilog::Epilog>();
    for (const auto& epilog : epilogs) {
      if (epilog.chara_cd != status.chara_cd) continue;
      _clearInfos.push_back({Kind::Epilogue, "", ReplaceAll(epilog.preview, "<br />", "\n"), "",
                             Localize("SCENARIO_EVENT_STORY_COMPLETE_UNLOCK_EPILOGUE"), ""});
      // One card is enough: the first epilogue of the route's character counts, and the rest are
      // passed over.
      break;
    }
  }
  // The list can still be empty, for instance when a bonus brings nothing. The first card needs no
  // fade, as the screen has not been revealed yet.
  if (!_clearInfos.empty()) ShowCard(0, false);
}

// Puts a new card in place of the current one. The index must lie within _clearInfos; both callers
// check that first.
void ScenarioEventStoryCompleteTicketSceneController::ShowCard(size_t index, bool transition) {
  const ClearInfo& info = _clearInfos[index];
  const auto view = _cardView.Instantiate<RouteClearBonusView>(_root);
  using Kind = ClearInfo::InfoKind;
  const Sprite& picture = info.Kind == Kind::Letter      ? _letterThumbnail
                          : info.Kind == Kind::SecretEnd ? _secretEndBanner
                                                         : _faceThumbnail;
  view->Setup(info, _presents, _presentPictures, picture);
  // The old card runs its own fade and destroys itself, while the new one fades in over the same
  // time.
  if (_currentView) _currentView->StartRoutine(_currentView->HideView());
  _currentView = view;
  // Locked until the new card is fully shown, so quick taps cannot skip a reward.
  UIManager::Instance().InputNG();
  // The lambda captures nothing and gets its values as parameters. Those are kept with the
  // routine, while the lambda itself is gone at the end of this statement.
  StartRoutine([](Ref<RouteClearBonusView> shown, bool fade) -> Routine {
    co_await shown->Show(fade);
    UIManager::Instance().InputOK();
  }(view, transition));
}

void ScenarioEventStoryCompleteTicketSceneController::ShowWayOn() {
  // The cards decide, not the bonuses: one bonus may bring several of them.
  if (_index + 1 < _clearInfos.size()) {
    return _completeButtonController->SetButtonVisibility(false, false, false, false, true);
  }
  const WayOn way = ChooseWayOn(_param, _unlockEpilogue);
  _completeButtonController->SetButtonVisibility(way == WayOn::NextTicket, way == WayOn::StoryList,
                                                 way == WayOn::EventMyPage, way == WayOn::Epilogue,
                                                 false);
}

void ScenarioEventStoryCompleteTicketSceneController::OnNextReward() {
  // The index moves on before ShowWayOn reads it, so the last card already comes with its way on.
  if (_index + 1 < _clearInfos.size()) ShowCard(++_index, true);
  ShowWayOn();
}

void ScenarioEventStoryCompleteTicketSceneController::OnClickNextSceneButton() {
  // The next ticket was fetched when this screen started, after the read one had been reported, so
  // it is the one that follows.
  PlayTicket(_playStory, _rootSceneController, _eventComponent,
             _rootSceneController->Container().nextticket.ticket_cd);
}

void ScenarioEventStoryCompleteTicketSceneController::OnClickStoryListButton() {
  ScenarioEventStoryRootSceneController::ChangeScene(
      Scene::StoryList, _rootSceneController->Container().eventStatus.event_route_cd);
}

void ScenarioEventStoryCompleteTicketSceneController::OnClickEventMyPageButton() {
  ScenarioEventMypageController::ChangeScene();
}

void ScenarioEventStoryCompleteTicketSceneController::OnClickEpilogueButton() {
  // Set before the change of scene, so the history names the event's page rather than these
  // results.
  AppSceneManager::Instance().SetSceneHistory("EventScenarioEventMypageScene");
  ScenarioEventEpilogShopController::ChangeScene();
}

}  // namespace meridian::scenario_event::story
