#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template.h"
#include "resources/package_catalogue.h"
#include "scenes/collection/collection_card.h"
#include "scenes/collection/gallery/gallery_grid_view.h"

namespace meridian {
class Image;
}  // namespace meridian

namespace meridian::collection {

class CardGridViewInPagingViewCell : public GalleryCell<Card> {};

class CardPagingGridViewController : public GalleryGridView<Card> {};

/// The card gallery: every card on offer, held ones in colour, for one keeper or all. A held card
/// can be seen large, or put on a slot of the home screen.
class CollectionCardSceneController : public Component {
 public:
  static void Describe(Schema<CollectionCardSceneController>& schema);

  void OnSelectCharaButton();
  void SelectCharaPicker(const std::string& code);
  void OnShowDetailsCardButton(std::shared_ptr<Card> card);
  const std::string& GetSettingCardCode() const { return _settingCardCode; }

 private:
  Routine Start() override;
  /// A scene left while the placement shows must not take the header away from the next one.
  void OnDestroy() override;
  void ShowHeader(bool isShown);
  Routine ShowDetails(std::shared_ptr<Card> card);
  Routine ShowCard(std::shared_ptr<Card> card);
  Routine ShowConfirmSetMypage(std::shared_ptr<Card> card);
  Routine SetMypage(std::shared_ptr<Card> card, std::string position);
  Routine RequestCurrentCardCodeList();
  void SetCurrentCardCodeList(const JsonObject& statusmin);
  Routine LoadTextureCard(std::shared_ptr<Card> card);

  Ref<CardPagingGridViewController> _cardView;
  Ref<Image> _imageFilter;
  Template _modalDetails;
  Template _modalCard;
  Template _cardSettingView;

  std::vector<std::shared_ptr<Card>> _cards;
  std::vector<std::string> _charaCodes;
  PackageTextureChara _packageChara;
  NotPackageTextureCard _notPackageCard;
  PackageTextureCard _packageCard;
  std::string _selectCharaCode = SelectAll;
  std::string _settingCardCode;
  /// Left, center and right; an empty code for an empty slot.
  std::array<std::string, 3> _currentCardCodeList;
  std::int64_t _serverTime = 0;
  bool _headerHidden = false;
};

}  // namespace meridian::collection
