#pragma once

#include <memory>
#include <string>

#include "events/scenario/story/story_models.h"
#include "platform/scene/component.h"
#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"

namespace meridian::scenario_event::story {

/// What the screens of one visit of the story scene share: the masters, the player's state and
/// the event's pictures. A new load of the scene starts with a new one.
struct DataContainer {
  std::shared_ptr<const ScenarioEvent> scenarioevent;
  UserStatus eventStatus;
  StoryList storyList;
  StoryNextticket nextticket;
  PackageTextureScenarioevent packageTextureScenarioevent;
};

/// The route story of the running scenario event: its chapter list, or the results of the ticket
/// just read. Tickets are read inside it, over its hidden children.
class ScenarioEventStoryRootSceneController : public Component {
 public:
  static void Describe(Schema<ScenarioEventStoryRootSceneController>& schema);
  static void ChangeScene(Scene scene, std::string eventRouteCode);
  static void ChangeScene(SceneParam sceneParam);

  /// While a ticket is read.
  void HideChildren();
  DataContainer& Container() { return *_dataContainer; }

 private:
  Routine Start() override;

  Ref<GameObject> _storyList;
  Ref<GameObject> _completeTicket;
  std::shared_ptr<DataContainer> _dataContainer = std::make_shared<DataContainer>();
};

/// The start batch of both children: the player's state, the route's chapters and its next
/// ticket, kept in `container`. False when the request failed.
Task<bool> FetchRoute(Owner owner, DataContainer& container, const std::string& route);

}  // namespace meridian::scenario_event::story
