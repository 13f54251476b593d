/*
 * A debug panel that loads the character whose code is typed in, lists a button for each
 * expression, and gives way to the character once one is picked. SelectCharacterImage prepares the
 * loader, shows the character with an empty expression and reads the list from the resulting
 * image. A cell then runs ShowCharacterImage, which hides the panel, and the close handler brings
 * it back.
 */
#include "core/debug/controllers/cells.h"
#include "core/tools/character_asset_bundle_loader.h"
#include "platform/controls/button.h"
#include "platform/controls/scroll_view.h"
#include "platform/controls/text_input.h"
#include "story/driver/stage/images/character_image.h"

namespace meridian::debug {
namespace {

/// Lists the expressions of a story character, and shows him with each.
class CharacterViewerModeController : public Component {
 public:
  static void Describe(Schema<CharacterViewerModeController>& schema) {
    using Self = CharacterViewerModeController;
    schema.Field("_charaField", &Self::_charaField);
    schema.Field("_scrollView", &Self::_scrollView);
    schema.Field("_cell", &Self::_cell);
    schema.Field("_assetBundleLoader", &Self::_assetBundleLoader);
    schema.Handler("OnClickSelectButton", &Self::OnClickSelectButton);
    schema.Handler("OnClickCloseButton", &Self::OnClickCloseButton);
  }

 private:
  void OnClickSelectButton() {
    DestroyImmediateChildObject(_cell->Object().GetParent());
    // Stops an earlier selection that is still loading, which would otherwise add its cells to the
    // new list.
    _selecting.Stop();
    _selecting = StartRoutine(SelectCharacterImage(_charaField->GetText(), ""));
  }

  Routine SelectCharacterImage(std::string chara, std::string expression) {
    // Preparing here, rather than once at the start, survives leaving the panel in mid-download.
    if (!co_await _assetBundleLoader->Prepare()) co_return;
    co_await _assetBundleLoader->ShowCharacter(chara, expression);
    const auto image = _assetBundleLoader->GetShownImage().As<story::CharacterImage2D>();
    // Only this type of image supplies the expressions here; with another, or none, the list stays
    // empty.
    if (!image) co_return;
    for (const story::CharacterExpression& entry : image->Expressions) {
      // The name is copied into the callback, because the entry belongs to the image, which may be
      // gone by the time of the tap.
      AddCell(_cell, entry.Name, {this, [this, name = entry.Name] { OnClickCellButton(name); }});
    }
    co_await ScrollToTop(_scrollView);
  }

  void OnClickCellButton(const std::string& expressionName) {
    StartRoutine(ShowCharacterImage(_charaField->GetText(), expressionName));
  }

  Routine ShowCharacterImage(std::string chara, std::string expression) {
    _assetBundleLoader->Object().SetActive(true);
    // Gives the loader a frame after its activation before it is used.
    co_await NextFrame();
    co_await _assetBundleLoader->ShowCharacter(chara, expression);
    // The panel runs this routine itself, so it is hidden only after the character is shown.
    Object().SetActive(false);
  }

  void OnClickCloseButton() {
    _assetBundleLoader->Object().SetActive(false);
    Object().SetActive(true);
  }

  Ref<TextInput> _charaField;
  Ref<ScrollView> _scrollView;
  Ref<Button> _cell;
  Ref<CharacterAssetBundleLoader> _assetBundleLoader;
  RoutineHandle _selecting;
};

MERIDIAN_COMPONENT(CharacterViewerModeController);

}  // namespace
}  // namespace meridian::debug
