/*
 * Fills the popup with one letter and shows it through the foremost canvas. ShowLetter writes the
 * texts and the signature at once, but leaves the scroll reset and the activation to a callback
 * that it passes to ShowModal. OnPressButton later only deactivates the object, which keeps it
 * ready for another letter.
 */
#include "scenes/collection/modal_letter_popup_controller.h"

#include "foundation/text/date_time.h"
#include "foundation/text/game_formats.h"
#include "foundation/text/strings.h"
#include "platform/controls/scroll_view.h"
#include "platform/graphics/image.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "story/content/chapters/letter.h"
#include "ui/foremost_canvas_controller.h"
#include "ui/modal.h"
#include "ui/pictures.h"

namespace meridian::collection {

MERIDIAN_COMPONENT(ModalLetterPopupController);

void ModalLetterPopupController::Describe(Schema<ModalLetterPopupController>& schema) {
  using Self = ModalLetterPopupController;
  schema.Field("_textLetterTitle", &Self::_textLetterTitle);
  schema.Field("_textLetter", &Self::_textLetter);
  schema.Field("_imageSign", &Self::_imageSign);
  schema.Field("_scrollRect", &Self::_scrollRect);
  schema.Handler("OnPressButton", &Self::OnPressButton);
}

std::string ModalLetterPopupController::DateTimeToFormat(std::int64_t time,
                                                         std::string_view format) {
  return UnixTime::FromUnixTime(time).ToString(format);
}

void ModalLetterPopupController::ShowLetter(const Letter& letter, const std::string& name) {
  _textLetterTitle->SetText(DateTimeToFormat(letter.ReceiptDate, formats::kDate) + " " +
                            letter.LetterTitle);
  // Only these two spellings are replaced, so "%Name%" would stay in the text as written.
  const std::string text =
      ReplaceAll(ReplaceAll(letter.LetterText, "%NAME%", name), "%name%", name);
  // The empty lines at the foot are the room for the signature.
  _textLetter->SetText("\n" + text + "\n\n\n\n\n");
  SetPicture(_imageSign, letter.TextureCharaSign);
  // Comes after SetPicture, because the size is taken from the picture just set.
  _imageSign->SetNativeSize();

  const auto show = [this] {
    // The object is reused, so without this a letter would open where the last one was scrolled
    // to.
    _scrollRect->SetVerticalNormalizedPosition(1);
    Object().SetActive(true);
  };
  ForemostCanvasController::Instance()->ShowModal(Callback<>(this, show));
}

void ModalLetterPopupController::OnPressButton(Ref<Modal>, int index) {
  if (index == 0) Object().SetActive(false);
}

}  // namespace meridian::collection
