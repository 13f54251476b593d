/*
 * Fills the box's dialogs with their texts and keeps what the caller reads back after a button is
 * pressed. Parts registered as optional are tested before use, while required ones are written
 * directly. The scene creates a dialog, fills it where needed, awaits a button and destroys it, so
 * Hash and IsReload carry the message's purpose across that wait.
 */
#include "scenes/gacha/present_box/present_dialogs.h"

#include <fmt/format.h>

#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian::presents {

MERIDIAN_COMPONENT(ConfirmReceiptDialogController);
MERIDIAN_COMPONENT(ConfirmReceiptCommonDialogController);
MERIDIAN_COMPONENT(ConfirmDeleteDialogController);
MERIDIAN_COMPONENT(ConfirmDeleteCompleteDialogController);

void ConfirmReceiptDialogController::Describe(Schema<ConfirmReceiptDialogController>& schema) {
  using Self = ConfirmReceiptDialogController;
  schema.Inherit<Modal>();
  schema.Optional("_icomImage", &Self::_icomImage);
  schema.Optional("_title", &Self::_title);
  schema.Optional("_description", &Self::_description);
}

void ConfirmReceiptDialogController::SetData(PresentRow row, bool isAll) {
  // Stored before the early return, so Model is replaced in each case, even by null.
  Model = row;
  if (!row || isAll) return;
  if (_icomImage) LoadPicture(_icomImage, row->packageRequest, row->GetThumbnailPath());
  if (_title) _title->SetText(row->ItemName);
  const std::string rarity = fmt::format("{}", row->GetRarity());
  std::string description;
  // An item's Parameter is its bare count, so a label goes in front: a count of 3 gives the label,
  // 3, a line break and the description. For cards and avatars Parameter already has its label,
  // and the rarity takes the first line.
  if (row->GetType() == PresentTypeItem) {
    description = Localize("NUMBER") + row->Parameter + "\n" + row->Description;
  } else if (row->GetType() == PresentTypeCard) {
    description =
        Localize("LABEL_RARITY") + rarity + "\n" + row->Parameter + "\n" + row->Description;
  } else if (row->GetType() == PresentTypeAvatar) {
    description =
        Localize("LABEL_RARITY") + rarity + "\n" + row->Parameter + "\n" + row->Description;
  } else {
    // Another type keeps the description it had, though picture and title have been set by now.
    return;
  }
  if (_description) _description->SetText(description);
}

void ConfirmReceiptCommonDialogController::Describe(
    Schema<ConfirmReceiptCommonDialogController>& schema) {
  using Self = ConfirmReceiptCommonDialogController;
  schema.Inherit<Modal>();
  schema.Field("_text", &Self::_text);
  schema.Optional("_title", &Self::_title);
  schema.Optional("_buttonText", &Self::_buttonText);
}

void ConfirmReceiptCommonDialogController::SetData(PresentRow model, const std::string& titel,
                                                   const std::string& text, bool isReload,
                                                   bool showPositiveButton,
                                                   const std::string& buttonText, int hash) {
  Model = std::move(model);
  Hash = hash;
  IsReload = isReload;
  SetTitle(titel);
  if (_title) _title->SetText(titel);
  _text->SetText(text);
  // Index 1 needs at least two buttons: with a single one, 1 < 1 fails and nothing is touched. An
  // empty slot is passed over too.
  if (PositiveButtonIndex < static_cast<int>(Buttons.size()) && Buttons[PositiveButtonIndex]) {
    Buttons[PositiveButtonIndex]->Object().SetActive(showPositiveButton);
  }
  // An empty label keeps the wording of the template.
  if (showPositiveButton && !buttonText.empty() && _buttonText) _buttonText->SetText(buttonText);
}

void ConfirmDeleteDialogController::Describe(Schema<ConfirmDeleteDialogController>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_description", &ConfirmDeleteDialogController::_description);
}

void ConfirmDeleteDialogController::SetCount(int count) {
  _description->SetText(Localize("PRESENT_MODAL_10", count));
}

void ConfirmDeleteCompleteDialogController::Describe(
    Schema<ConfirmDeleteCompleteDialogController>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_text", &ConfirmDeleteCompleteDialogController::_text);
}

void ConfirmDeleteCompleteDialogController::SetCount(int count) {
  _text->SetText(Localize("PRESENT_MODAL_11", count));
}

}  // namespace meridian::presents
