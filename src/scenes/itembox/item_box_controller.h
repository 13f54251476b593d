#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template.h"
#include "resources/package_catalogue.h"
#include "scenes/itembox/card_setting_view.h"
#include "scenes/itembox/item_box_models.h"
#include "ui/modal.h"
#include "ui/views/paged_grid_view.h"
#include "ui/views/tab_view.h"

namespace meridian {
class Button;
class Image;
class Text;
}  // namespace meridian

// The item box: the held items, used here or in the scene that spends them, and the held cards,
// any of which can be put on a slot of the home screen.
namespace meridian::itembox {

/// What every view of the scene shares. The controller owns it until the scene ends.
class ItemSceneCommunicator : public Component {
 public:
  std::map<std::string, Item> ItemMst;
  std::map<std::string, document::Card> CardMst;
  std::map<std::string, std::string> CharaNames;
  ItemBoxStatus Status;
  PackageTextureItem PackageItem;
  PackageTextureCard PackageCard;
  NotPackageTextureCard NotPackageCard;
};

class ItemListCell : public PagedGridCell<UserItem> {
 public:
  static void Describe(Schema<ItemListCell>& schema);
  void UpdateContent(const UserItem& item) override;

 private:
  void OnClickRow();

  UserItem _item{JsonObject(), Item(), ItemBoxStatus()};
  Ref<Image> _thumbnailImage;
  Ref<Text> _itemNameLabel;
  Ref<Text> _itemCountLabel;
  Ref<Text> _descriptionLabel;
  Ref<GameObject> _line;
  Ref<Text> _attention;
  Ref<Button> _button;
};

/// Twenty items a page, under the kept filter.
class ItemPagingListViewController : public PagedGridView<UserItem> {
 public:
  static void Describe(Schema<ItemPagingListViewController>& schema);

  void Init();
  void OnFilterButton();
  void OnFilter(int index, const std::string& selectedValue);
  /// After a use, or a refused one: the status and the items again.
  Routine ReloadData();
  void OnItemTapped(const UserItem& item);
  ItemSceneCommunicator& Communicator() const { return *_communicator; }

 private:
  Routine Consume(UserItem item);
  Routine Transition(UserItem item);
  void ShowFilterLabel();

  Ref<ItemSceneCommunicator> _communicator;
  Ref<Text> _filterText;
  Template _useDialog;
  Template _useFinishDialog;
  Template _transitionDialog;
  int FilterIndex = 0;
};

class CardListCell : public PagedGridCell<UserCard> {
 public:
  static void Describe(Schema<CardListCell>& schema);
  void UpdateContent(const UserCard& card) override;

 private:
  void OnClickRow();

  UserCard _card{JsonObject(), document::Card()};
  Ref<Image> _thumbnailImage;
  Ref<Text> _nameLabel;
  Ref<Text> _rarityLabel;
  Ref<Text> _parameterLabel;
};

/// Twenty cards a page, sorted and narrowed to a keeper.
class CardPagingListViewController : public PagedGridView<UserCard> {
 public:
  static void Describe(Schema<CardPagingListViewController>& schema);

  void Init(std::vector<UserCard> cards);
  void OnSortButton();
  void Sort(int index, const std::string& selectedValue);
  void OnFilterButton();
  void FilterCallback(const std::string& selectedCharaCd);
  void OnCardTapped(const UserCard& card);
  ItemSceneCommunicator& Communicator() const { return *_communicator; }

 private:
  Routine ShowDetail(UserCard card);
  Routine PlaceCard(UserCard card);
  /// After a placement: the cards and the slots, keeping the event values of the status.
  Routine ReloadData();
  void ShowLabels();

  Ref<ItemSceneCommunicator> _communicator;
  Ref<Text> _sortText;
  Ref<Text> _filterText;
  Template _detailDialog;
  Template _finishDialog;
  Template _cardSettingView;
  int SortIndex = 0;
  std::string FilterValue = "0";
};

/// A dialog with a picture and a text: the card's detail, the placement's finish, an item's jump.
class ItemBoxInfoDialog : public Modal {
 public:
  static void Describe(Schema<ItemBoxInfoDialog>& schema);
  void Init(const std::string& title, const std::string& details);
  Ref<Image> GetPicture() const { return _picture; }

 private:
  Ref<Image> _picture;
  Ref<Text> _details;
};

class ItemBoxTabViewController : public TabBarBase {
 public:
  static void Describe(Schema<ItemBoxTabViewController>& schema);
  void ChangeTab(int index) { OnSelectTab(index); }

 protected:
  void OnClickTab(int index) override;

 private:
  void StartTutorial();

  std::vector<Ref<GameObject>> _pages;
  Template _tutorial;
};

class ItemBoxTabView : public TabViewBase {};

class ItemBoxController : public Component {
 public:
  static void Describe(Schema<ItemBoxController>& schema);

 private:
  Routine Start() override;

  Ref<ItemSceneCommunicator> _communicator;
  Ref<ItemBoxTabViewController> _itemBoxTabView;
  Ref<ItemPagingListViewController> _itemListView;
  Ref<CardPagingListViewController> _cardListView;
};

}  // namespace meridian::itembox
