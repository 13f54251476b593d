#pragma once

#include "scenes/shop/card_shop/card_shop_models.h"
#include "ui/views/list_view.h"
#include "ui/views/paging_view.h"

namespace meridian {
class Button;
class CharaPickerController;
class Image;
class RawImage;
class Text;
}  // namespace meridian

namespace meridian::card_shop {

class CardShopCommunicator;
class CardShopResourceLoader;

using CardShopListData = AbstractPagingData<std::vector<StillList>>;

/// The price with the name of its currency, as the row and the purchase show it.
std::string FormatOfferPrice(const StillList& offer);

/// The offers of one page.
class CardShopListViewController : public ListViewController<StillList> {
 public:
  static void Describe(Schema<CardShopListViewController>& schema);

  void ReloadData(std::vector<StillList> offers);
  const std::vector<StillList>& GetData() override { return listData; }
  /// Reads the offer's news, if it has any, and opens its purchase.
  void OnPurchaseButton(const StillList& offer);

  std::vector<StillList> listData;

 private:
  float CellHeightAtIndex(int index) override { return listData.at(index).height; }
  Routine OpenPurchaseDialog(StillList offer);

  Ref<CardShopCommunicator> _communicator;
};

class CardShopListViewCell : public ListViewCell<StillList> {
 public:
  static void Describe(Schema<CardShopListViewCell>& schema);

  void UpdateContent(const StillList& offer) override;

 private:
  Ref<CardShopListViewController> cardShopListViewController;
  Ref<RawImage> _thumbnail;
  Ref<Text> _title;
  Ref<Text> _rarity;
  Ref<Text> _description;
  Ref<Text> _parameter;
  Ref<Text> _price;
  Ref<Button> _button;
  Ref<Image> _newMark;
};

/// The offers in pages of 20, of all keepers or of one.
class CardShopPagingViewController : public PagingViewController<CardShopListData> {
 public:
  static void Describe(Schema<CardShopPagingViewController>& schema);

  void Init();
  void LoadData();
  void Filtering();
  void OnFilterButton();
  void FilterCallback(const std::string& charaCd);
  /// Asks for the player's side again, as after a purchase, and shows every keeper's offers.
  Routine ReloadData();

  std::vector<StillList> ListData;
  std::string FilterValue = "0";

 private:
  void PreparePagingData();
  Routine WatchPicker();

  Ref<CardShopCommunicator> _communicator;
  Ref<CardShopResourceLoader> _resourceLoader;
  Ref<CharaPickerController> _filterModal;
};

class CardShopPagingViewPage : public PagingViewCell<CardShopListData> {
 public:
  static void Describe(Schema<CardShopPagingViewPage>& schema);

  void UpdateContent(const CardShopListData& page) override;

  Ref<CardShopListViewController> ListViewController;
};

}  // namespace meridian::card_shop
