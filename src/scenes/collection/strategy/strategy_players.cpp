// The story players of the strategy screen. A point-of-view or premium story reports nothing at
// its end; a main chapter is completed as on its first reading.

#include "core/screen.h"
#include "platform/scene/templates/schema.h"
#include "scenes/collection/collection_strategy_scene_controller.h"
#include "scenes/home/my_page_scene.h"
#include "scenes/mission/mission_scene_controller.h"
#include "scenes/story/main_scene_data.h"
#include "scenes/story/requests/complete_ticket.h"
#include "story/content/playback/story_player_controller_base.h"

namespace meridian::collection {
namespace {

using SceneId = CollectionStrategySceneController::StorySceneId;

/// Keeps the strategy screen and the argument of type `Param`.
template <class Param>
class StrategyPlayer : public story::StoryPlayerControllerBase,
                       public ICollectionStrategySceneController {
 public:
  // Both Finish routines use this reference unchecked, so it has to be set before a story can end.
  void SetController(Ref<CollectionStrategySceneController> controller) final {
    _controller = controller;
  }
  void SetSceneParameter(const std::any& argument) final {
    // any_cast on a pointer gives null instead of throwing when the argument is empty or holds
    // another type. The type has to match exactly; anything else leaves a default Param.
    const auto* param = std::any_cast<Param>(&argument);
    _sceneData = param ? *param : Param();
  }

 protected:
  std::string GetTicketCode() final { return _sceneData.TicketCode; }

  Ref<CollectionStrategySceneController> _controller;
  Param _sceneData;
};

// The parameter names the mode that follows the story, so one player serves both kinds and needs
// no branch between them.
class StrategyPovStoryPlayController : public StrategyPlayer<CollectionPovPlaySceneParam> {
 public:
  static void Describe(Schema<StrategyPovStoryPlayController>& schema) {
    schema.Inherit<StoryPlayerControllerBase>();
  }

 private:
  void GoToFinishReadingScene() override { StartRoutine(Finish()); }
  void ReturnToTop() override { MyPageScene::ChangeScene(); }

  Routine Finish() {
    // Input is locked first, so that no tap lands during the time CoverScreen takes.
    UIManager::Instance().InputNG();
    co_await CoverScreen();
    // The mode was chosen when the story was started: PremiumCompleteTicket for a premium story,
    // PovCompleteTicket for a point-of-view one.
    _controller->ChangeMode(_sceneData.CompleteSceneId,
                            CollectionPovCompleteParam{_sceneData.CharaCode, _sceneData.TicketCode,
                                                       _sceneData.IsFirstPlay});
  }
};

class StrategyStoryPlaySceneController : public StrategyPlayer<story::MainSceneData> {
 public:
  static void Describe(Schema<StrategyStoryPlaySceneController>& schema) {
    schema.Inherit<StoryPlayerControllerBase>();
    schema.Field("_completeTicketApi", &StrategyStoryPlaySceneController::_completeTicketApi);
  }

 private:
  void GoToFinishReadingScene() override { StartRoutine(Finish()); }
  void ReturnToTop() override { StartRoutine(LeaveForHome()); }

  // The return home is a routine here because it waits for the cover before it changes the scene.
  Routine LeaveForHome() {
    UIManager::Instance().InputNG();
    co_await CoverScreen();
    MyPageScene::ChangeScene();
  }

  // The ticket is completed before the player leaves, because the reply decides the way on: a
  // mission that it names, or else the chapter selection.
  Routine Finish() {
    UIManager::Instance().InputNG();
    co_await CoverScreen();
    co_await _completeTicketApi->Request(_sceneData.TicketCode);
    if (!_completeTicketApi->IsSucceeded()) co_return;  // A notice leads back to the title.
    // The reference points into the request component, so no further request may be sent through
    // it while the result is still being read.
    const story::CompleteTicketResult& result = _completeTicketApi->GetResult();
    const auto missions = result.Missions();
    if (!missions.empty()) {
      // Only the first mission of the reply is opened, and front() is valid only behind the check
      // for an empty list. The co_return keeps the change to ChapterSelect below from running as
      // well.
      co_return MissionSceneController::ChangeScene({.CharaCode = _sceneData.CharaCode,
                                                     .ChapterCode = _sceneData.ChapterCode,
                                                     .TicketCode = _sceneData.TicketCode,
                                                     .Route = _sceneData.Route,
                                                     .MissionCode = missions.front(),
                                                     .TicketNo = result.TicketOrderNo(),
                                                     .LovePointA = result.LovePoint().A,
                                                     .LovePointB = result.LovePoint().B,
                                                     .CompleteTicket = result});
    }
    // No screen of the strategy screen shows a main chapter's rewards: back to his chapters.
    _controller->ChangeMode(SceneId::ChapterSelect, _sceneData.CharaCode);
  }

  // Bound through the schema under this name; Finish uses it without a check.
  Ref<story::CompleteTicket> _completeTicketApi;
};

MERIDIAN_COMPONENT(StrategyPovStoryPlayController);
MERIDIAN_COMPONENT(StrategyStoryPlaySceneController);

}  // namespace
}  // namespace meridian::collection
