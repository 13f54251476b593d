#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"
#include "scenes/shop/purchase/user_status.h"
#include "scenes/shop/set_sale/set_sale_models.h"

namespace meridian {
class Button;
class Image;
class Text;
}  // namespace meridian

namespace meridian::shop::set_sale {

class CombinedsaleController;

/// One bundle of a sale's block.
class ItemCellController : public Component {
 public:
  static void Describe(Schema<ItemCellController>& schema);
  void SetupItemCell(const CombinedsaleItemList& bundle, const std::string& saleCode,
                     Ref<CombinedsaleController> controller);

 private:
  void OnButton();

  CombinedsaleItemList _bundle;
  Ref<CombinedsaleController> _controller;
  Ref<Image> _thumbnail;
  Ref<Text> _title;
  Ref<Text> _description;
  Ref<Text> _limitCount;
  Ref<Text> _price;
  Ref<Text> _periodEnd;
  Ref<GameObject> _line;
};

/// One sale: its headline, its words and its bundles.
class SetListController : public Component {
 public:
  static void Describe(Schema<SetListController>& schema);
  void SetupSetList(const ShopListCombinedsale& sale, Ref<CombinedsaleController> controller);

 private:
  Ref<Image> _headline;
  Ref<Text> _description;
  Ref<GameObject> _listRectTransform;
  Template _itemCell;
};

/// A banner above the sales, which runs its named action when tapped.
class CombinedsaleBannerCell : public Component {
 public:
  static void Describe(Schema<CombinedsaleBannerCell>& schema);
  void UpdateContent(const Banner& banner, const PackageTextureBanner& pictures);

 private:
  void OnPressContents();

  Banner _banner;
  Ref<Image> _image;
  Ref<Text> _description;
  Ref<GameObject> _limit;
  Ref<Text> _limitText;
  Ref<GameObject> _inSessionText;
  Ref<GameObject> _bannerAppealAnim01;
};

/// The set sales that run now, or the one that the scene was opened for.
class CombinedsaleController : public Component {
 public:
  static void Describe(Schema<CombinedsaleController>& schema);

  void OnClickDetail(const CombinedsaleItemList& bundle);
  const PackageTextureShopCombinedsale& GetSalePictures() const { return _salePictures; }

 private:
  Routine Start() override;
  Routine Purchase(CombinedsaleItemList bundle);
  /// The same batches as the start, and the column built anew.
  Routine ReloadData();
  Task<bool> Load();
  void SetupScrollListView();

  Ref<GameObject> _scrollContent;
  Ref<GameObject> _scrollListView;
  Ref<GameObject> _attention;
  Template _setList;
  Template _separator;
  Template _bannerListCell;

  PackageTextureShopCombinedsale _salePictures;
  PackageTextureBanner _bannerPictures;
  std::optional<std::string> _code;
  UserStatus _userStatus;
  std::vector<ShopListCombinedsale> _sales;
  std::vector<Banner> _banners;
};

}  // namespace meridian::shop::set_sale
