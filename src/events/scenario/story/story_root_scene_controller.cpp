/*
 * Opens the story scene and wakes the child that its argument asks for, the chapter list or the
 * results of a ticket. The argument travels with EnterScene and is read back in Start. FetchRoute
 * then fills the container that the children share, and relies on the event being set in it
 * beforehand.
 */
#include "events/scenario/story/story_root_scene_controller.h"

#include "core/screen.h"
#include "events/common/requests/error_handler.h"
#include "events/scenario/common/action_names.h"
#include "events/scenario/common/scenario_kit.h"
#include "foundation/log.h"
#include "net/request.h"

namespace meridian::scenario_event::story {

MERIDIAN_COMPONENT(ScenarioEventStoryRootSceneController);

namespace {
constexpr char kSceneName[] = "EventScenarioEventStoryScene";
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
  // The results need their ticket: a CompleteTicket scene without one wakes neither child, and
  // neither does Scene::None.
  if (param->scene == Scene::CompleteTicket && param->CompleteTicket) {
    _completeTicket->SetActive(true);
  } else if (param->scene == Scene::StoryList) {
    _storyList->SetActive(true);
  }
}

// Switches off both, so the caller need not know which child is showing.
void ScenarioEventStoryRootSceneController::HideChildren() {
  _storyList->SetActive(false);
  _completeTicket->SetActive(false);
}

Task<bool> FetchRoute(Owner owner, DataContainer& container, const std::string& route) {
  const ScenarioEvent& mst = *container.scenarioevent;
  const auto reply = co_await RequestUser(
      owner, {EventAction(ActionNames::EventUserStatus, mst),
              EventAction(ActionNames::EventStoryList, mst, {{"event_route_cd", route}}),
              EventAction(ActionNames::EventStoryNextticket, mst)});
  if (!reply) co_return false;  // The period's notice leads to the title.
  // The three parts are replaced together after a successful reply; a failed request leaves the
  // container as it was.
  container.eventStatus = UserStatus(reply->GetObject(ActionNames::EventUserStatus));
  container.storyList = StoryList(reply->GetObject(ActionNames::EventStoryList));
  container.nextticket = StoryNextticket(reply->GetObject(ActionNames::EventStoryNextticket));
  co_return true;
}

}  // namespace meridian::scenario_event::story
