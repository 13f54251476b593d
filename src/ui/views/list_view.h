#pragma once

#include <deque>
#include <vector>

#include "platform/scene/templates/schema.h"
#include "ui/view_controller.h"

namespace meridian {

class ScrollView;

/// The part of a recycling list that does not depend on its rows' type. It sits beside a scroll
/// view, whose content hangs from its top, and keeps only the rows that can be seen.
class ListViewBase : public ViewController {
 public:
  static constexpr Vec2 GoToTopVelocity{-100, -100};

  static void Describe(Schema<ListViewBase>& schema);

  Ref<ScrollView> CachedScrollRect();
  void GoToTop();
  void OnScrollPosChanged(Vec2 scrollPos);

  /// The live rows from the top, with consecutive indexes. Those outside the data are hidden.
  const std::deque<Ref<ItemView>>& GetCells() const { return _cells; }
  void DestroyCells();

  float SpacingHeight = 4;

 protected:
  /// An override awaits this first.
  Routine Start() override;
  void OnRectChanged() override;

  /// The height of the row template, unless overridden.
  virtual float CellHeightAtIndex(int index);
  /// Call it whenever the data has changed.
  void UpdateContents();
  void UpdateContentSize();
  const Insets& GetPadding() const { return _padding; }

  Ref<GameObject> _cellBase;

 private:
  virtual int CountItems() = 0;
  virtual void FillCell(ItemView& cell, int index) = 0;

  /// From `first` up to but without `end`.
  struct IndexRange {
    int first, end;
  };

  int CountMeasured() const { return static_cast<int>(_tops.size()) - 1; }
  IndexRange FindVisibleRange();
  void ReuseCells();
  void BindCellsFrom(int index);
  void CreateCellForIndex(int index);
  void UpdateCellForIndex(ItemView& cell, int index);

  Insets _padding;
  Insets _visibleRectPadding;
  Ref<ScrollView> _cachedScrollRect;
  std::deque<Ref<ItemView>> _cells;
  /// How far below the content's top each row starts, and then where a further one would. Empty
  /// before the first load.
  std::vector<float> _tops;
};

/// A row of a `ListViewController<T>`.
template <class T>
class ListViewCell : public ItemView {
 public:
  /// Called at every binding: it must set everything that an earlier item may have changed.
  virtual void UpdateContent(const T& item) = 0;
};

/// A vertical list of any length. Its row template carries a `ListViewCell<T>`.
template <class T>
class ListViewController : public ListViewBase {
 public:
  /// Serves every subclass that has no fields of its own.
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<ListViewBase>();
  }

 protected:
  virtual const std::vector<T>& GetData() = 0;

 private:
  int CountItems() final { return static_cast<int>(GetData().size()); }
  void FillCell(ItemView& cell, int index) final {
    dynamic_cast<ListViewCell<T>&>(cell).UpdateContent(GetData()[index]);
  }
};

}  // namespace meridian
