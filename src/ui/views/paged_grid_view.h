#pragma once

#include <vector>

#include "platform/scene/templates/schema.h"
#include "ui/views/grid_view.h"
#include "ui/views/paged_list.h"

namespace meridian {

class Button;
class Text;

/// The part of a paged list that does not depend on its items' type: one page of cells at a
/// time, two arrows, a counter and a text for an empty list. The page size and the texts' keys
/// are the template's: "pageSize", "counterKey" (a format of the page and the page count, both
/// from 1) and "emptyKey". The cells are made once and reused from page to page, so a cell must
/// load its pictures through `LoadPicture`, whose newest call wins.
class PagedGridViewBase : public ViewController {
 public:
  static void Describe(Schema<PagedGridViewBase>& schema);

  /// In index order; those past the page's items are hidden.
  const std::vector<Ref<ItemView>>& GetCells() const { return _cells; }
  void OnClickNext();
  void OnClickPrevious();

  int pageSize = 16;
  std::string counterKey = "PAGED_LIST_COUNTER";
  std::string emptyKey;

 protected:
  /// An override awaits this first.
  Routine Start() override;
  /// Call it whenever the data, the filter or the order has changed.
  void Redraw();

 private:
  virtual void ApplyPageSize(int size) = 0;
  virtual int CountPageItems() = 0;
  virtual int GetPage() = 0;
  virtual int CountPages() = 0;
  virtual bool IsEmpty() = 0;
  virtual bool Turn(int step) = 0;
  /// `index` is the item's place on the page.
  virtual void FillCell(ItemView& cell, int index) = 0;

  Ref<GameObject> _cellBase;
  Ref<Button> _previousButton;
  Ref<Button> _nextButton;
  Ref<Text> _counterText;
  Ref<Text> _emptyText;
  std::vector<Ref<ItemView>> _cells;
};

template <class T>
class PagedGridCell : public GridViewCellBase {
 public:
  /// Serves every subclass that has no fields of its own.
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<GridViewCellBase>();
  }

  /// Called at every binding: it must set everything that an earlier item may have changed.
  virtual void UpdateContent(const T& item) = 0;
};

/// A paged list whose cell template carries a `PagedGridCell<T>`. The owner changes `List()` and
/// then calls `Show`.
template <class T>
class PagedGridView : public PagedGridViewBase {
 public:
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<PagedGridViewBase>();
  }

  PagedList<T>& List() { return _list; }
  const PagedList<T>& List() const { return _list; }
  void Show() { Redraw(); }

 private:
  void ApplyPageSize(int size) final {
    if (_list.GetPageSize() != size) _list.SetPageSize(size);
  }
  int CountPageItems() final { return static_cast<int>(_list.GetPageItems().size()); }
  int GetPage() final { return _list.GetPage(); }
  int CountPages() final { return _list.CountPages(); }
  bool IsEmpty() final { return _list.IsEmpty(); }
  bool Turn(int step) final { return _list.TurnTo(_list.GetPage() + step); }
  void FillCell(ItemView& cell, int index) final {
    dynamic_cast<PagedGridCell<T>&>(cell).UpdateContent(_list.GetPageItems()[index]);
  }

  PagedList<T> _list;
};

}  // namespace meridian
