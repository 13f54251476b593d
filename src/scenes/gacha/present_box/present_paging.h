#pragma once

#include <functional>
#include <vector>

#include "scenes/gacha/present_box/present_models.h"
#include "ui/views/paged_grid_view.h"

namespace meridian {

class Button;
class Image;
class Text;

namespace presents {

/// One tab of the box, or the history: pages of 20 rows, the filter of presents that have an end,
/// and, for avatar items, the delete mode in which rows are ticked.
class PresentPagingController : public PagedGridView<PresentRow> {
 public:
  static constexpr int ListMaxCountPerPage = 20;
  static constexpr int ButtonTypeClose = 0;
  static constexpr int ButtonTypeOk = 1;
  using RequestReceiveDelegate = std::function<void(PresentRow)>;

  static void Describe(Schema<PresentPagingController>& schema);

  /// Shows `ListDataSource`, on the page shown before where it still exists.
  void LoadData();
  /// Shows the rows again, from the first page with `resetIndexFlg`.
  void PreparePagingData(bool resetIndexFlg);
  /// The rows shown: all of them, or those that pass the filter.
  const PresentRows& GetListData() const { return List().GetShown(); }
  /// Only the rows that can be received until an end (true), or all of them.
  void Sort(bool isSort);
  void RevertList() { Sort(false); }
  void ShowLimited() { Sort(true); }
  /// The object that shows in delete mode; none where there is no such mode.
  Ref<GameObject> GetDeleteLayer() const { return _deleteLayer; }
  void ReloadContentsWrapper() { Sort(false); }
  void SetFilterButtonInteractable();
  std::string GetItemTypeString() const { return GetItemTypeJpString(mItemType); }

  /// A row's tap: asks whether to receive it.
  void OnButtonClick(PresentBoxListCellData& data);

  /// Enters or leaves the delete mode. Only the avatar list has one.
  void DeleteStyleSet();
  bool IsInDeleteMode() const;
  void CheckAllDisable();
  void CheckPageAllEnable();
  void CheckPageAllDisable();
  void OnCheckButton();
  void AllCheckButtonChange(bool indexResetFlg);
  void SetDeleteButton(int selected);

  bool IsFilter() const { return _isFilter; }
  int CountSelected() const;

  int mItemType = 0;
  RequestReceiveDelegate MRequestReceiveDelegate;
  PresentRows ListDataSource;

 private:
  Routine Start() override;
  void OnEnable() override;
  /// A hidden tab makes its rows when it is first shown: only one tab's are seen at a time.
  void ShowWhenSeen();
  Routine ConfirmReceive(PresentRow row);

  /// The page arrows: a turned page's ticks decide the tick-page buttons.
  std::vector<Ref<Button>> _pageArrows;
  Ref<GameObject> _cellBackground;
  Ref<Text> _itemEmptyText;
  Template _confirmReceiptDialogController;
  Ref<Button> _allButton;
  Ref<Button> _limitButton;
  Ref<GameObject> _deleteLayer;
  Ref<GameObject> _buttomUI;
  Ref<Button> _deleteSelectButton;
  Ref<Button> _allCheckButton;
  Ref<Button> _allCheckOffButton;
  Ref<Button> _deleteButton;
  Ref<Button> _roomAvatarCountButton;
  Ref<Button> _presentTabView0Tab;
  Ref<Button> _presentTabView1Tab;
  bool _isFilter = false;
  bool _isStale = false;
};

/// One row of the box or of the history.
class PresentListViewCell : public PagedGridCell<PresentRow> {
 public:
  static void Describe(Schema<PresentListViewCell>& schema);

  void UpdateContent(const PresentRow& data) override;
  void UpdateCheckBox();
  /// The tick box's tap.
  void CheckToggle();

 private:
  Ref<Image> _icomImage;
  Ref<Text> _titleLabel;
  Ref<Text> _acceptLimitLabel;
  Ref<Text> _descriptionLabel;
  Ref<Button> _button;
  Ref<GameObject> _background;
  Ref<GameObject> _deleteLayer;
  Ref<GameObject> _checkMark;
  Ref<GameObject> _checkEnableMark;
  Ref<GameObject> _checkArea;
  Ref<GameObject> _iconGrayOut;
  Ref<PresentPagingController> _pagingController;
  PresentRow _data;
};

/// The texts of a row, apart from its view.
struct PresentRowTexts {
  static PresentRowTexts Of(const PresentBoxListCellData& data);

  std::string title;
  std::string description;
  /// Empty when it has no end.
  std::string acceptLimit;
  bool isGrayedOut = false;
};

}  // namespace presents
}  // namespace meridian
