/*
 * Sets up a preview scene for character images. Awake starts the template selector, fits the
 * canvas, puts each character found below it into a starting state and position, and then builds
 * one button per expression of the first character. From then on the button listeners do the work.
 */
#include "foundation/engine/game_object_extension.h"
#include "platform/controls/button.h"
#include "platform/graphics/canvas.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "story/driver/stage/authoring/chara_authroing_select_view.h"
#include "story/driver/stage/images/character_image.h"
#include "story/driver/stage/images/image_position.h"

namespace meridian::story {
namespace {

/// An artist's preview: the characters of a canvas, and a button for each of the first one's
/// expressions.
class CharaAuthroingController : public Component {
 public:
  static void Describe(Schema<CharaAuthroingController>& schema) {
    schema.Field("_canvas", &CharaAuthroingController::_canvas);
    schema.Field("_button", &CharaAuthroingController::_button);
    schema.Field("_scrollContent", &CharaAuthroingController::_scrollContent);
    schema.Field("_charaAuthroingSelectView", &CharaAuthroingController::_charaAuthroingSelectView);
  }

 private:
  void Awake() override {
    // The selector gets an empty load callback, so choosing a template there does not replace the
    // characters shown here.
    _charaAuthroingSelectView->Init(nullptr);
    // Must precede SetupCharacter, which computes positions from the canvas rectangle.
    _canvas->FitToScreen();
    const auto characters = _canvas->Object().GetComponentsInChildren<CharacterImage2D>();
    for (const auto& chara : characters) SetupCharacter(*chara);
    if (!characters.empty()) SetupExpressionButtons(characters.front());
  }

  void SetupCharacter(CharacterImage2D& chara) const {
    chara.Init();
    chara.SetExpression("no");
    chara.EnableEyeBlink = true;
    const Rect& area = _canvas->Object().GetRect();
    chara.SetPosition(ImagePosition::Origin.GetRealPosition(area, {0, 0}, chara.GetRect()));
  }

  void SetupExpressionButtons(Ref<CharacterImage2D> chara) const {
    // Clears whatever the scroll area holds, so that it ends up with this character's buttons
    // alone.
    DestroyAllChildren(_scrollContent);
    for (const CharacterExpression& expression : chara->Expressions) {
      const auto button = _button.Instantiate<Button>(_scrollContent);
      // The button template needs a Text somewhere below its root.
      button->Object().GetComponentInChildren<Text>()->SetText(expression.Name);
      // The name is captured by value, so the listener does not depend on the expression list
      // after the loop.
      button->OnClick.AddListener(chara,
                                  [chara, name = expression.Name] { chara->SetExpression(name); });
    }
  }

  Ref<Canvas> _canvas;
  Template _button;
  Ref<GameObject> _scrollContent;
  Ref<CharaAuthroingSelectView> _charaAuthroingSelectView;
};

MERIDIAN_COMPONENT(CharaAuthroingController);

}  // namespace
}  // namespace meridian::story
