/*
 * Shows one partner card in a dialog and waits until a button closes it. A caller hands over the
 * card itself or a code, which is first looked up in the masters; both ways run the same routine,
 * which creates the dialog, fills it and closes it. That routine takes its arguments by value,
 * since it goes on after the caller has returned.
 */
#include "scenes/friend/common/card_modal.h"

#include "foundation/log.h"
#include "foundation/text/format.h"
#include "foundation/text/game_formats.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian {

MERIDIAN_COMPONENT(CardModal);

void CardModal::Describe(Schema<CardModal>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_image", &CardModal::_image);
  schema.Field("_name", &CardModal::_name);
  schema.Field("_rarity", &CardModal::_rarity);
  schema.Field("_parameter", &CardModal::_parameter);
  schema.Field("_description", &CardModal::_description);
}

Routine CardModal::Open(document::Card card, PackageTextureCard packageCard) {
  const auto dialog = CreateDialog<CardModal>("Prefabs/CardModal");
  dialog->Init(card, packageCard);
  co_await AwaitButton(dialog);
  // The dialog may have been destroyed during the wait, so it is tested before it is closed.
  if (dialog) dialog->CloseDestroy();
}

void CardModal::OpenByCode(Component& host, const FriendMasters& masters, const std::string& code,
                           const PackageTextureCard& packageCard) {
  const document::Card* card = masters.FindCard(code);
  if (!card) {
    LogWarning("The partner card {} is not in the card master, and opens nothing", code);
    return;
  }
  // The dialog covers the screen from this call on, so a second tap finds it.
  host.StartRoutine(Open(*card, packageCard));
}

void CardModal::Init(const document::Card& card, const PackageTextureCard& packageCard) {
  // The path is built from the card code: a code of "c01" loads "long/c01.png" from the package.
  LoadPicture(_image, packageCard, Format("long/{0}.png", card.CardCode));
  _name->SetText(card.CardName);
  _rarity->SetText(Localize("RARITY_VALUE_WITH_UNIT", card.Rarity));
  _parameter->SetText(
      formats::Labelled(Localize("LABEL_PARAMETER"), formats::Amount(card.Parameter)));
  _description->SetText(card.GetSituation);
}

}  // namespace meridian
