#pragma once

#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"
#include "scenes/shop/parameter_item/parameter_item_models.h"
#include "ui/views/data_view.h"
#include "ui/views/tab_view.h"

namespace meridian {
class Button;
class Image;
class Text;
}  // namespace meridian

namespace meridian::shop::parameter_item {

class FriendshipItemController;

class FriendshipUserItemListViewController : public DataListView<ItemList> {
 protected:
  float CellHeightAtIndex(int index) override { return GetData()[index].availability.height; }
};

class FriendshipShopItemListViewController : public DataListView<ShopItem> {
 protected:
  float CellHeightAtIndex(int index) override { return GetData()[index].availability.height; }
};

/// The parts that both tabs' rows share.
struct RowParts {
  void Show(const std::string& itemCd, const std::string& title, const std::string& description,
            const Availability& availability, const FriendshipItemController& controller) const;

  Ref<FriendshipItemController> _controller;
  Ref<Image> _thumbnail;
  Ref<Text> _title;
  Ref<Text> _description;
  Ref<Text> _attention;
  Ref<GameObject> _line;
  Ref<Button> _button;
};

class FriendshipUserItemListViewCell : public ListViewCell<ItemList>, public RowParts {
 public:
  static void Describe(Schema<FriendshipUserItemListViewCell>& schema);
  void UpdateContent(const ItemList& item) override;

 private:
  void OnClickRow();

  ItemList _item;
  Ref<Text> _count;
};

class FriendshipShopItemListViewCell : public ListViewCell<ShopItem>, public RowParts {
 public:
  static void Describe(Schema<FriendshipShopItemListViewCell>& schema);
  void UpdateContent(const ShopItem& row) override;

 private:
  void OnClickRow();

  ShopItem _row;
  Ref<Text> _price;
};

class FriendshipItemTabView : public TabViewBase {};

/// Tab 0 uses held items, tab 1 buys them.
class FriendshipItemTabViewController : public TabBarBase {
 public:
  static void Describe(Schema<FriendshipItemTabViewController>& schema);
  void ChangeTab(int index) { OnSelectTab(index); }

 protected:
  void OnClickTab(int index) override;

 private:
  std::vector<Ref<GameObject>> _pages;
};

class ParameterShopFrame;

/// The shop of the items that raise one status value: the mini-game point, or in an event the
/// event's parameter. Its kind, header, refusals and way out are those of the scene's frame.
class FriendshipItemController : public Component {
 public:
  static void Describe(Schema<FriendshipItemController>& schema);

  void OnUseButton(const ItemList& item);
  void OnPurchaseButton(const ShopItem& row);
  const PackageTextureItem& GetItemPictures() const { return _itemPictures; }
  /// Leaves for the screen that sent the player here.
  void GoToMission();
  /// Asks whether to go and buy gems.
  void OnClickGoToShop();

 private:
  Routine Start() override;
  Routine Purchase(ShopItem row);
  Routine Use(ItemList item);
  Routine AskToGoToShop();
  /// After a use: the status and the held items.
  Routine ReloadData();
  void ShowHeld(const JsonObject& itemList);
  void ShowBalances();

  Ref<ParameterShopFrame> _frame;
  ParameterShopKind _kind;
  Ref<FriendshipItemTabViewController> _friendshipItemTabView;
  Ref<FriendshipUserItemListViewController> _userItemListView;
  Ref<FriendshipShopItemListViewController> _shopItemListView;
  Ref<GameObject> _userItemAttention;
  Ref<Text> _userPoint;
  Ref<Text> _userGold;
  Ref<GameObject> _parameterPanel;
  /// Gives its room to the parameter.
  Ref<GameObject> _lead;
  Ref<Text> _userParameter;
  Template _useDialog;
  Template _useFinishDialog;

  PackageTextureItem _itemPictures;
  RowsByCode _itemMst;
  /// The event whose goods the shop deals in; empty for none.
  std::string _goodsEventCd;
  UserStatus _userStatus;
};

}  // namespace meridian::shop::parameter_item
