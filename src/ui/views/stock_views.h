/*
 * Declares a list and a grid that show icon items, with a shared base that prepares them. Awake
 * loads the icon sheet, Start waits for the view's own start and then fills the cells, and
 * ReloadData swaps in new items later. Each cell draws itself from one item struct in
 * UpdateContent.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/log.h"
#include "ui/views/data_view.h"
#include "ui/widgets/sprite_sheet_manager.h"

// A ready-made list and grid of icons from the sheet "Item", to put inside a page.
namespace meridian {

class Text;

inline constexpr char kItemSheet[] = "Item";

struct SimpleItemData {
  std::string IconName;
  std::string Title;
  std::string Description;
  bool VisibleAttention = false;
  std::string Attention;
  // Read for each row through CellHeightAtIndex, so rows of one list can differ in height.
  float Height = 100;
};

struct SimpleGridData {
  std::string IconName;
  bool IsBadgeVisibility = false;
  // Reaches the badge only while IsBadgeVisibility is true.
  std::string BadgeText;
};

/// What the two share: they load the sheet, and log the cell that is pressed.
template <class T, template <class> class View>
class StockView : public DataView<T, View> {
 public:
  // Self is the concrete view, so one template serves both subclasses: it runs the view's own
  // Describe and adds the press handler.
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    View<T>::Describe(schema);
    schema.Handler("OnPressCell", &StockView::OnPressCell);
  }

  void ReloadData(std::vector<T> items) { this->LoadData(std::move(items)); }
  void OnPressCell(Ref<ItemView> cell) {
    if (cell) LogInfo("cell index = {}", cell->GetDataIndex());
  }

 protected:
  void Awake() override { SpriteSheetManager::Load(kItemSheet); }
  Routine Start() override {
    co_await View<T>::Start();
    this->UpdateContents();
  }
};

class ListViewInPagingViewController : public StockView<SimpleItemData, ListViewController> {
 protected:
  // The index addresses the loaded items directly, so it must be below their number.
  float CellHeightAtIndex(int index) override { return GetData()[index].Height; }
};

class GridViewInPagingViewController : public StockView<SimpleGridData, GridViewController> {};

class ListViewinPagingViewCell : public ListViewCell<SimpleItemData> {
 public:
  static void Describe(Schema<ListViewinPagingViewCell>& schema);

  void UpdateContent(const SimpleItemData& item) override;

 private:
  Ref<Image> _icomImage;
  Ref<Text> _titleLabel;
  Ref<Text> _descriptionLabel;
  Ref<Image> _line;
  Ref<Text> _attention;
};

class GridViewInPagingViewCell : public GridViewCell<SimpleGridData> {
 public:
  void UpdateContent(const SimpleGridData& item) override;
};

}  // namespace meridian
