/*
 * Declares sample subclasses for plain lists and grids, paged ones, tabs and a character list. The
 * plain views take their items directly. The paged views take whole pages: the controller loads
 * pages of items, and a page cell binds one page by reloading the list or grid inside it. The
 * controllers load their data in a private override of Start, so users of these classes only need
 * the public filters.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/views/paging_view.h"
#include "ui/views/stock_views.h"
#include "ui/views/tab_view.h"

// Views with fixed data that show how each kind is subclassed. "UISampleScene" holds them all.
namespace meridian {

class SimpleListViewController : public ListViewInPagingViewController {
 public:
  static void Describe(Schema<SimpleListViewController>& schema);

  /// Keeps only the tickets.
  void Sort();

 private:
  Routine Start() override;
};

class SimpleGridViewController : public GridViewInPagingViewController {
 private:
  Routine Start() override;
};

class SimpleListViewCell : public ListViewinPagingViewCell {
 public:
  // Passes on the base class's schema only, as the cell has no field of its own.
  static void Describe(Schema<SimpleListViewCell>& schema) {
    schema.Inherit<ListViewinPagingViewCell>();
  }
};

class SimpleGridViewCell : public GridViewInPagingViewCell {};

using SimplePagingListViewData = AbstractPagingData<std::vector<SimpleItemData>>;
using SimplePagingGridViewData = AbstractPagingData<std::vector<SimpleGridData>>;

class SimplePagingListViewController : public PagingViewController<SimplePagingListViewData> {
 public:
  // Upper limit for one page; the last page may hold fewer items, as with 37 items, where it holds
  // 9.
  static constexpr int ListMaxCountPerPage = 14;

  static void Describe(Schema<SimplePagingListViewController>& schema);

  /// Keeps the items with that title, or all for an empty one.
  void Sort(const std::string& key);
  // An empty title selects the whole list, so this undoes an earlier filter.
  void RevertList() { Sort(""); }

 private:
  Routine Start() override;

  // The full, unfiltered list, filled once in Start. Sort only reads it; filtering it in place
  // would leave RevertList nothing to restore.
  std::vector<SimpleItemData> _listDataSorce;
};

class SimplePagingListViewCell : public PagingViewCell<SimplePagingListViewData> {
 public:
  static void Describe(Schema<SimplePagingListViewCell>& schema);

  void UpdateContent(const SimplePagingListViewData& page) override;

  // The list inside this page, reloaded with the page's items on each bind. It may be unset.
  Ref<ListViewInPagingViewController> ListViewController;
};

class SimplePagingGridViewContoroller : public PagingViewController<SimplePagingGridViewData> {
 public:
  // Smaller than the limit of the paged list, so that twelve items already give three pages.
  static constexpr int ListMaxCountPerPage = 4;

 private:
  Routine Start() override;
};

class SimplePagingGridViewCell : public PagingViewCell<SimplePagingGridViewData> {
 public:
  static void Describe(Schema<SimplePagingGridViewCell>& schema);

  void UpdateContent(const SimplePagingGridViewData& page) override;

  // The grid inside this page, with the same role as the inner list of SimplePagingListViewCell.
  // It may be unset too.
  Ref<GridViewInPagingViewController> GridViewController;
};

class SimpleTabViewController : public TabViewController<SimpleTabContent> {
 private:
  // Sets up three fixed tabs and selects the first.
  Routine Start() override;
};

struct CharacterCellData {
  std::string CharaName;
  std::string Title;
};

class CharacterListViewController : public StockView<CharacterCellData, ListViewController> {
 public:
  /// Keeps only the tickets.
  void Sort();

 private:
  Routine Start() override;
  // Every row has the same height, whatever its index.
  float CellHeightAtIndex(int) override { return 150; }
};

class CharacterCell : public ListViewCell<CharacterCellData> {
 public:
  static void Describe(Schema<CharacterCell>& schema);

  void UpdateContent(const CharacterCellData& item) override;

 private:
  Ref<Image> _charaImage;
  Ref<Text> _charaText;
};

}  // namespace meridian
