/*
 * Fills the gallery's two card dialogs: one with a card's details, one with the card at full size.
 * The details dialog only sets texts and button states, and the scene that opened it acts on the
 * button pressed. The full-size dialog shows either a loaded picture or an animation, which it
 * hands to its CardAnimationUtil and removes again on closing.
 */
#include "scenes/collection/cards/card_modals.h"

#include "foundation/text/game_formats.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "scenes/collection/gallery/gallery_grid_view.h"
#include "ui/foremost_canvas_controller.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian::collection {

MERIDIAN_COMPONENT(ModalDetailsCardController);
MERIDIAN_COMPONENT(ModalShowCardController);
MERIDIAN_COMPONENT(ModalContent);

void ModalDetailsCardController::Describe(Schema<ModalDetailsCardController>& schema) {
  using Self = ModalDetailsCardController;
  schema.Inherit<Modal>();
  schema.Field("_imageThumbnail", &Self::_imageThumbnail);
  schema.Field("_textDetails", &Self::_textDetails);
  schema.Field("_buttonShowCard", &Self::_buttonShowCard);
  schema.Field("_buttonEditDeck", &Self::_buttonEditDeck);
  schema.Field("_buttonSetMypage", &Self::_buttonSetMypage);
  schema.Field("_deadlineText", &Self::_deadlineText);
}

// Only the name and the rarity stand inside the size tag; the lines below keep the text's own
// size.
std::string ModalDetailsCardController::DescribeCard(const Card& card) {
  return "<size=26>" + card.CardName + "\n★" + std::to_string(card.Rarity) + "</size>\n\n" +
         formats::Labelled(Localize("LABEL_PARAMETER"), formats::Amount(card.Parameter)) + "\n" +
         card.GetSituation;
}

// For an unheld card as ModalTypeDetails, the show button is visible but can't be pressed, and the
// deck and home screen buttons are hidden. For a held one all three work. As ModalTypeComplete all
// three are hidden.
void ModalDetailsCardController::SetDetails(const Card& card, int type, std::int64_t timestamp) {
  SetPicture(_imageThumbnail, card.GetTextureThumbnail());
  _imageThumbnail->SetColor(card.ShowCardFlag ? Color::White() : kNotOwnedTint);
  _textDetails->SetText(DescribeCard(card));
  const bool offersWays = type == ModalTypeDetails && card.ShowCardFlag;
  _buttonShowCard->Object().SetActive(type == ModalTypeDetails);
  _buttonShowCard->SetInteractable(card.ShowCardFlag);
  _buttonEditDeck->Object().SetActive(offersWays);
  _buttonSetMypage->Object().SetActive(offersWays);
  // With a deadline of 100 the notice appears from 101 on, and only for a card the player lacks. A
  // deadline of 0 never shows it.
  _deadlineText->SetActive(card.ShortDeadline(timestamp) && !card.ShowCardFlag);
}

void ModalShowCardController::Describe(Schema<ModalShowCardController>& schema) {
  using Self = ModalShowCardController;
  schema.Inherit<Modal>();
  schema.Field("_imageCard", &Self::_imageCard);
  schema.Field("_animationCardLayer", &Self::_animationCardLayer);
  schema.Field("_modalObject", &Self::_modalObject);
  schema.Field("_backdrop", &Self::_backdrop);
}

// For a card without animation, TextureCard must be loaded before this call, since nothing here
// loads it.
Routine ModalShowCardController::ShowCard(std::shared_ptr<Card> card) {
  _backdrop->SetActive(card->AnimationFlg);
  if (!card->AnimationFlg) {
    _modalObject->SetActive(true);
    SetPicture(_imageCard, card->TextureCard);
    Show();
    co_return;
  }
  // The animation fills the screen, or a portrait column of it over the backdrop; only the close
  // button stays over it.
  _modalObject->SetActive(false);
  _imageCard->Object().SetActive(false);
  Show();
  // No modal object is passed: SetPrefab would activate it once the card is placed, and here it
  // has to stay hidden.
  cardAnimationUtil.Init(_animationCardLayer, ForemostCanvasController::Instance()->Camera, {},
                         true);
  // The result is not used, so the dialog stays open even when no card could be placed.
  co_await cardAnimationUtil.SetCardPrefab(card->CardCode);
}

// Also right for a still picture: without Init the helper has no layer and destroys nothing.
void ModalShowCardController::Close() {
  cardAnimationUtil.destroyAnimationObject();
  Modal::Close();
}

}  // namespace meridian::collection
