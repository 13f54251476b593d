// The screens on which a story read again in the strategy screen ends. Both lead back to the
// keeper's chapters.

#include "platform/scene/templates/schema.h"
#include "scenes/collection/collection_strategy_scene_controller.h"
#include "scenes/collection/saved_stories/replay_complete.h"
#include "scenes/story/complete/special/pov_story_complete_controller_base.h"

namespace meridian::collection {
namespace {

using SceneId = CollectionStrategySceneController::StorySceneId;

/// Keeps the strategy screen and the argument; closing opens the keeper's chapters again.
template <class Base>
class StrategyComplete : public Base, public ICollectionStrategySceneController {
 public:
  void SetController(Ref<CollectionStrategySceneController> controller) final {
    _controller = controller;
  }
  // The pointer form of any_cast gives null for another type instead of throwing. A bare
  // std::string, such as the chapters receive, therefore leaves a default parameter, which also
  // clears an earlier one.
  void SetSceneParameter(const std::any& argument) final {
    const auto* param = std::any_cast<CollectionPovCompleteParam>(&argument);
    _param = param ? *param : CollectionPovCompleteParam();
  }
  // Passes the code as a std::string, the same type the grid sends to ChapterSelect.
  // SetController() must have run before.
  void BackScene() final { _controller->ChangeMode(SceneId::ChapterSelect, _param.CharaCode); }

 protected:
  Ref<CollectionStrategySceneController> _controller;
  // Read by the getters below, so it has to be set before the base class asks for a code.
  CollectionPovCompleteParam _param;
};

// Ends a story of his point of view, answering the base class's questions from the stored
// parameter.
class StrategyPovStoryCompleteController
    : public StrategyComplete<story::ticket_complete::PovStoryCompleteControllerBase> {
 public:
  static void Describe(Schema<StrategyPovStoryCompleteController>& schema) {
    schema.Inherit<PovStoryCompleteControllerBase>();
  }

 private:
  std::string GetRoute() const override { return {}; }
  std::string GetCharaCode() const override { return _param.CharaCode; }
  std::string GetTicketCode() const override { return _param.TicketCode; }
  // Whoever opened the screen decides this; it is not worked out here.
  bool IsFirstPlay() const override { return _param.IsFirstPlay; }
};

// Ends a premium story. The shared replay screen does the work, and this class supplies its look
// and the ticket code.
class StrategyPremierStoryCompleteController : public StrategyComplete<ReplayCompleteController> {
 public:
  static void Describe(Schema<StrategyPremierStoryCompleteController>& schema) {
    schema.Inherit<ReplayCompleteController>();
  }

 private:
  const ReplayCompleteLook& GetLook() const override {
    // Static because a reference is returned: it is built at the first call and outlives each one.
    static const ReplayCompleteLook kLook{.Kind = StoryKind::BonusPremium,
                                          .IsPremium = true,
                                          .LeadKey = "READ_COMPLETE_PREMIUM_STORY",
                                          .Speaks = true};
    return kLook;
  }
  std::string GetTicketCode() const override { return _param.TicketCode; }
};

MERIDIAN_COMPONENT(StrategyPovStoryCompleteController);
MERIDIAN_COMPONENT(StrategyPremierStoryCompleteController);

}  // namespace
}  // namespace meridian::collection
