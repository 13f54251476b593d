#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"
#include "scenes/collection/card_animation_util.h"
#include "ui/modal.h"

namespace meridian {
class Button;
class Camera;
class Image;
class Text;
}  // namespace meridian

// Placing a card on one of the home screen's three slots. The item box's card detail and the
// collection's card detail open the same view; each sends the placement in its own way.
namespace meridian {

class CardSettingView : public Modal {
 public:
  static constexpr int CloseButton = 0;
  static constexpr int DecideButton = 1;

  struct CardInfo {
    std::string _cardCode;
    bool _isAnimation = false;
    /// Where an animated card is drawn; by default over the whole screen, below the dialogs.
    Ref<Camera> _animCardDepthCam;
    Ref<GameObject> _animCardParent;
  };

  static void Describe(Schema<CardSettingView>& schema);

  /// Shows the card and the center slot; the opener awaits the dialog's button. `currCardCodeList`
  /// holds left, center and right, an empty code for an empty slot.
  Routine Init(CardInfo selectCardInfo, std::array<std::string, 3> currCardCodeList);
  /// "left", "center" or "right".
  std::string GetPositionString() const;
  int GetSlot() const { return _cardIdx; }
  void OnClickLeft();
  void OnClickRight();
  void Close() override;

 private:
  void Update() override;
  void SetThumbnail(int index);

  Ref<Image> _cardImage;
  Ref<Image> _thumbnailImage;
  Ref<Button> _decideButton;
  Ref<Text> _decideText;
  Ref<Button> _leftArrowButton;
  Ref<Button> _rightArrowButton;
  Ref<GameObject> _uiRoot;
  std::vector<Ref<GameObject>> _pageMarkers;

  PackageTextureCard _packageTextureCard;
  NotPackageTextureCard _notPackageTextureCard;
  CardInfo _selectCardInfo;
  std::array<std::string, 3> _currCardCodeList;
  float _cardDragBeginX = 0;
  bool _pressed = false;
  int _cardIdx = 1;
  std::shared_ptr<CardAnimationUtil> _cardAnimationUtil = std::make_shared<CardAnimationUtil>();
};

}  // namespace meridian
