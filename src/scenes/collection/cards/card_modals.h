#pragma once

#include <memory>
#include <string>

#include "scenes/collection/card_animation_util.h"
#include "scenes/collection/collection_card.h"
#include "ui/modal.h"
#include "ui/view_controller.h"

namespace meridian {
class Button;
class Image;
class Text;
}  // namespace meridian

// The dialogs that the card gallery opens over its grid.
namespace meridian::collection {

/// A card's picture, name, rarity, charm and how it is obtained. As `ModalTypeDetails` it offers
/// the large card, the deck and the home screen for a held card; as `ModalTypeComplete` it
/// confirms a placement, with none of them.
class ModalDetailsCardController : public Modal {
 public:
  static constexpr int ModalTypeDetails = 0;
  static constexpr int ModalTypeComplete = 1;
  static constexpr int CloseButton = 0;
  static constexpr int ShowCardButton = 1;
  static constexpr int EditDeckButton = 2;
  static constexpr int SetMypageButton = 3;

  static void Describe(Schema<ModalDetailsCardController>& schema);
  /// "<size=26>name\n★rarity</size>\n\ncharm\nhow it is obtained".
  static std::string DescribeCard(const Card& card);

  void SetDetails(const Card& card, int type, std::int64_t timestamp);

 private:
  Ref<Image> _imageThumbnail;
  Ref<Text> _textDetails;
  Ref<Button> _buttonShowCard;
  Ref<Button> _buttonEditDeck;
  Ref<Button> _buttonSetMypage;
  Ref<GameObject> _deadlineText;
};

/// The card at full size: its picture, or its animation drawn just below the dialogs' camera.
class ModalShowCardController : public Modal {
 public:
  static void Describe(Schema<ModalShowCardController>& schema);

  /// Shows the card; ends when it is on the screen.
  Routine ShowCard(std::shared_ptr<Card> card);
  void Close() override;

 private:
  Ref<Image> _imageCard;
  Ref<GameObject> _animationCardLayer;
  Ref<GameObject> _modalObject;
  Ref<GameObject> _backdrop;
  CardAnimationUtil cardAnimationUtil;
};

/// The contents of a dialog, sized and placed by their edges as a list's row is.
class ModalContent : public ItemView {
 public:
  float GetWidth() const { return Object().GetSizeDelta().x; }
  void SetWidth(float width) { Object().SetSizeDelta({width, Object().GetSizeDelta().y}); }
};

}  // namespace meridian::collection
