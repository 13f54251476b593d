#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template.h"
#include "scenes/avatar/models/avatar_models.h"
#include "scenes/home/tutorials/tutorial_controller_base.h"
#include "ui/modal.h"
#include "ui/views/paged_grid_view.h"
#include "ui/views/tab_view.h"

namespace meridian {
class Button;
class Image;
class Text;
class ValueChangeViewerManager;
}  // namespace meridian

namespace meridian::avatar {

class AvatarApiLoadService;
class AvatarClosetSceneController;
class AvatarDataManager;
class AvatarResourceLoadService;
class AvatarThumbnailSortService;

/// One owned item in a closet page: its thumbnail, and the worn mark. A tap asks the screen.
class ClosetGridViewInPagingViewCell : public PagedGridCell<UserAvatarItemRef> {
 public:
  static void Describe(Schema<ClosetGridViewInPagingViewCell>& schema);
  void UpdateContent(const UserAvatarItemRef& item) override;
  void OnClickCell();

 protected:
  AvatarClosetSceneController* Root() const;

  Ref<Image> _icomImage;
  Ref<GameObject> _wearingImage;
  UserAvatarItemRef _userAvatarItem;
};

/// The sale's cell: a worn item cannot be marked, and the badge shows the mark.
class SellGridViewInPagingViewCell : public ClosetGridViewInPagingViewCell {
 public:
  static void Describe(Schema<SellGridViewInPagingViewCell>& schema);
  void UpdateContent(const UserAvatarItemRef& item) override;
};

/// The pages of one tab, sixteen items a page, under the tab's category filter.
class ClosetPagingGridViewController : public PagedGridView<UserAvatarItemRef> {
 public:
  static void Describe(Schema<ClosetPagingGridViewController>& schema);

  /// "All" and the tab's categories; back to "all".
  void InitFilter(std::string avatarType);
  /// The sorted items of the tab; the filter stays.
  void SetSource(UserAvatarList source);
  void ShowFilterModal();
  void SetFilterCategory(int index);
  /// Shows the pages again from the first.
  void ReloadData();
  int CountSource() const { return static_cast<int>(GridDataSource.size()); }

  UserAvatarList GridDataSource;

 private:
  Ref<Text> _filterButtonText;
  std::string _avatarType;
  int _filterIndex = 0;
  std::vector<std::string> _filterValueList;
};

class ClosetTabView : public TabViewBase {
 public:
  static void Describe(Schema<ClosetTabView>& schema) { schema.Inherit<TabViewBase>(); }
};

/// The three tabs of the closet, each over its page.
class ClosetTabViewController : public TabBarBase {
 public:
  static void Describe(Schema<ClosetTabViewController>& schema);
  void SwitchTab(int index) { OnSelectTab(index); }
  void SetBadge(int index, const std::string& text);

 protected:
  void OnClickTab(int index) override;

 private:
  std::vector<Ref<GameObject>> _pages;
};

/// An owned item, large, with its rarity, charm and where it came from.
class AvatarDetailModalController : public Modal {
 public:
  static void Describe(Schema<AvatarDetailModalController>& schema);
  void OnShow(const UserAvatarItem& item, const PackageDataRequest& textures);

 private:
  Ref<Image> _thumbnailImage;
  Ref<Text> _name;
  Ref<Text> _rarity;
  Ref<Text> _charmValue;
  Ref<Text> _getSituation;
};

/// The closet: the owned items in three tabs by type, under one order and a category filter for
/// each tab, their details, and more room bought for gems. The sale is this screen with marks in
/// place of details.
class AvatarClosetSceneController : public Component {
 public:
  static void Describe(Schema<AvatarClosetSceneController>& schema);

  virtual void OnClickCell(const UserAvatarItemRef& item);
  void OnClickSortButton();
  void OnClickFilterButton(const std::string& avatarType);
  void OnClickShowBuyModal();

  const PackageDataRequest& Thumbnails() const;
  AvatarDataManager& Data() const { return *_avatarDataManager; }

 protected:
  Routine Start() override;
  virtual std::string TitleKey() const { return "AVATAR_CLOSET_SCENE_TITLE"; }
  virtual tutorial::TutorialControllerBase::Type TutorialType() const {
    return tutorial::TutorialControllerBase::Type::AvatarCloset;
  }
  /// False when a notice leads back to the title.
  Task<bool> LoadAndSetData();
  /// After a sale: the status and the lists again, each tab keeping its filter.
  Routine ReloadScene();
  void ExecSort(int index);
  ClosetPagingGridViewController* Pages(const std::string& avatarType) const;
  /// Back to the first page of every tab.
  void ReloadAllTabs();
  /// The same pages, for marks that changed.
  void RedrawAllTabs();

  Ref<AvatarDataManager> _avatarDataManager;
  Ref<AvatarApiLoadService> _avatarApiLoadService;
  Ref<AvatarResourceLoadService> _avatarResourceLoadService;
  Ref<AvatarThumbnailSortService> _sortService;

 private:
  void SetAvatarItemData(const std::string& avatarType);
  void ShowCounts();
  void StartTutorial();
  void OnSelectSortCategory(int index, const std::string& value);
  Routine BuyCloset();

  Ref<ClosetTabViewController> _closetTabViewController;
  std::vector<Ref<ClosetPagingGridViewController>> _closetPagingControllers;
  Ref<Text> _roomAvatarCountDenominator;
  Ref<Text> _roomAvatarCountNumerator;
  Ref<AvatarDetailModalController> _detailModal;
  Ref<Button> _buyClosetButton;
  std::vector<Ref<Text>> _sortButtonTexts;
  Template _tutorial;
  int _sortIndex = 0;
  std::string _sortValue;
  bool _isReload = false;
  /// The status as the shops read it, and the row that sells room.
  JsonObject _statusRecord;
  int64_t _timestamp = 0;
  std::optional<JsonObject> _closetRow;
};

/// The sale: marked items show what the sale brings, and a confirmation sells them.
class AvatarSellSceneController : public AvatarClosetSceneController {
 public:
  static void Describe(Schema<AvatarSellSceneController>& schema);

  void OnClickCell(const UserAvatarItemRef& item) override;
  void OnClickToConfirmButton();
  void OnClickToSellButton();
  void OnClickCancelButton();
  void OnClickCloseCompleteSellModal();

 protected:
  std::string TitleKey() const override { return "AVATAR_CLOSET_SELL_SCENE_TITLE"; }
  tutorial::TutorialControllerBase::Type TutorialType() const override {
    return tutorial::TutorialControllerBase::Type::AvatarSell;
  }

 private:
  Routine Sell();

  Ref<GameObject> _sellInfoPanel;
  Ref<Text> _sellInfoText;
  Ref<Modal> _confirmSellModal;
  Ref<Text> _confirmItemCount;
  Ref<ValueChangeViewerManager> _confirmCharmValue;
  Ref<ValueChangeViewerManager> _confirmGold;
  Ref<Modal> _completeSellModal;
  Ref<ValueChangeViewerManager> _completeCharmValue;
  Ref<ValueChangeViewerManager> _completeGold;
  int64_t _itemCountSelected = 0;
  int64_t _beforeCharmValue = 0;
  int64_t _afterCharmValue = 0;
  int64_t _beforeGold = 0;
  int64_t _afterGold = 0;
};

}  // namespace meridian::avatar
