// The screens on which the special stories of the story scene end.

#include "platform/scene/templates/schema.h"
#include "scenes/story/complete/special/pov_story_complete_controller_base.h"
#include "scenes/story/complete/special/premium_story_complete_controller_base.h"
#include "scenes/story/complete/sub_screen.h"

namespace meridian::story::ticket_complete {
namespace {

// A point-of-view story read inside the story scene. Its ticket, route and character come from the
// parameter that SubScreen stores, so SetSceneParameter has to run before Start.
class PovStoryCompleteController : public PovStoryCompleteControllerBase, public SubScreen {
 public:
  static void Describe(Schema<PovStoryCompleteController>& schema) {
    schema.Inherit<PovStoryCompleteControllerBase>();
  }

  void BackScene() override { ReturnToChapterList(); }

 private:
  std::string GetRoute() const override { return _sceneParam.Route; }
  std::string GetCharaCode() const override { return _sceneParam.CharaCode; }
  std::string GetTicketCode() const override { return _sceneParam.TicketCode; }
  // A ticket bought just before this reading counts as the first play, which lets the base show
  // the present.
  bool IsFirstPlay() const override { return _sceneParam.IsJustPurchased; }
};

// One class for several kinds of story: the parameter gives the kind and the template's three
// flags give the marks. Unlike the premier screen it speaks as soon as it is revealed.
class SimpleStoryCompleteController : public PremiumStoryCompleteControllerBase, public SubScreen {
 public:
  static void Describe(Schema<SimpleStoryCompleteController>& schema) {
    schema.Inherit<PremiumStoryCompleteControllerBase>();
    schema.Field("_isPremium", &SimpleStoryCompleteController::_isPremium);
    schema.Field("_isPov", &SimpleStoryCompleteController::_isPov);
    schema.Field("_isPrologue", &SimpleStoryCompleteController::_isPrologue);
  }

  void BackScene() override { ReturnToChapterList(); }

 private:
  std::string GetTicketCode() const override { return _sceneParam.TicketCode; }
  /// Only `PremiumStoryCompleteVoices` answers it.
  const char* GetVoiceSection() const override { return "premier"; }
  void OnRevealed() override { PlayVoice(); }

  // Takes the place of the base's version and does not call it, so a story whose `_isPremium` is
  // false is not marked as premium.
  void FillContext(SceneContext& context) const override {
    context.StoryKind = _sceneParam.Kind;
    context.IsPremium = _isPremium;
    context.IsPov = _isPov;
    context.IsPrologue = _isPrologue;
  }

  // Filled through Describe, and read only when the context is filled.
  bool _isPremium = false;
  bool _isPov = false;
  bool _isPrologue = false;
};

/// Stands alone, for the ticket that its template names. It is silent until the face is tapped.
class PremierStoryCompleteController : public PremiumStoryCompleteControllerBase {
 public:
  static void Describe(Schema<PremierStoryCompleteController>& schema) {
    schema.Inherit<PremiumStoryCompleteControllerBase>();
    schema.Field("TicketCode", &PremierStoryCompleteController::TicketCode);
  }

  // This class is no SubScreen and has no controller to switch modes with, so it changes the whole
  // scene instead.
  void BackScene() override { StorySceneController::ChangeScene(); }

  // Comes from the template's field of the same name, and the base looks the story up by it.
  std::string TicketCode;

 private:
  std::string GetTicketCode() const override { return TicketCode; }
};

MERIDIAN_COMPONENT(PovStoryCompleteController);
MERIDIAN_COMPONENT(SimpleStoryCompleteController);
MERIDIAN_COMPONENT(PremierStoryCompleteController);

}  // namespace
}  // namespace meridian::story::ticket_complete
