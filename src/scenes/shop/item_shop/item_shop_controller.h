#pragma once

#include <vector>

#include "net/response.h"
#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"
#include "scenes/shop/item_shop/item_shop_models.h"
#include "ui/views/data_view.h"

namespace meridian {
class Button;
class Image;
class Text;
}  // namespace meridian

namespace meridian::shop::item_shop {

class ItemShopController;

class ItemShopListViewController : public DataListView<ShopItem> {
 protected:
  float CellHeightAtIndex(int index) override { return GetData()[index].height; }
};

/// A row is reused as the list scrolls, so `UpdateContent` sets all of it.
class ItemShopListViewCell : public ListViewCell<ShopItem> {
 public:
  static void Describe(Schema<ItemShopListViewCell>& schema);

  void UpdateContent(const ShopItem& row) override;

 private:
  void OnClickRow();

  ShopItem _row;
  Ref<ItemShopController> _controller;
  Ref<Image> _thumbnail;
  Ref<Text> _title;
  Ref<Text> _deprication;
  Ref<Text> _price;
  Ref<Text> _attention;
  Ref<GameObject> _line;
  Ref<Button> _button;
};

/// The item shop: every row of "shop/item" on show, bought for gems or gold.
class ItemShopController : public Component {
 public:
  static void Describe(Schema<ItemShopController>& schema);

  void OnPurchaseButton(const ShopItem& row);
  const PackageTextureItem& GetItemPictures() const { return _itemPictures; }

 private:
  Routine Start() override;
  Routine Purchase(ShopItem row);
  /// After a purchase: the status and the player's data of every row, not the masters.
  Routine ReloadData();
  void Show(const Response& user);

  Ref<ItemShopListViewController> _itemShopListView;
  Ref<GameObject> _emptyNotice;
  PackageTextureItem _itemPictures;
  std::vector<ShopItem> _rows;
  UserStatus _status;
};

}  // namespace meridian::shop::item_shop
