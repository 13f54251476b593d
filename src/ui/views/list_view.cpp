/*
 * Shows a long scrolling list with few rows. `UpdateContents` measures the data into `_tops`, and
 * `ReuseCells` then moves rows between the ends of `_cells` to cover the visible range, as it also
 * does after scrolling or a resize. Measuring must come before binding, because a row takes its
 * place from `_tops`.
 */
#include "ui/views/list_view.h"

#include <algorithm>

#include "platform/controls/scroll_view.h"

namespace meridian {

void ListViewBase::Describe(Schema<ListViewBase>& schema) {
  schema.Field("_cellBase", &ListViewBase::_cellBase);
  schema.Field("_padding", &ListViewBase::_padding);
  schema.Field("_visibleRectPadding", &ListViewBase::_visibleRectPadding);
  schema.Field("SpacingHeight", &ListViewBase::SpacingHeight);
  schema.Handler("GoToTop", &ListViewBase::GoToTop);
}

Ref<ScrollView> ListViewBase::CachedScrollRect() {
  if (!_cachedScrollRect) {
    _cachedScrollRect = GetComponent<ScrollView>();
    _cachedScrollRect->MovementType = ScrollView::Movement::Clamped;
  }
  return _cachedScrollRect;
}

void ListViewBase::GoToTop() {
  CachedScrollRect()->SetVerticalNormalizedPosition(1);
  CachedScrollRect()->Velocity = GoToTopVelocity;
}

void ListViewBase::OnScrollPosChanged(Vec2) { ReuseCells(); }

void ListViewBase::DestroyCells() {
  // The deque is emptied first, so nothing can reach a row that is being destroyed through it.
  for (const Ref<ItemView>& cell : std::exchange(_cells, {})) {
    cell->Object().SetActive(false);
    cell->Object().Destroy();
  }
}

Routine ListViewBase::Start() {
  _cellBase->SetActive(false);
  CachedScrollRect()->OnValueChanged.AddListener(this, &ListViewBase::OnScrollPosChanged);
  ReuseCells();
  co_return;
}

void ListViewBase::OnRectChanged() { ReuseCells(); }

float ListViewBase::CellHeightAtIndex(int) { return _cellBase->GetSizeDelta().y; }

void ListViewBase::UpdateContents() {
  UpdateContentSize();
  // `ReuseCells` binds only the rows that it moves or makes, so those that stay in view must get
  // the new data here.
  if (!_cells.empty()) BindCellsFrom(_cells.front()->GetDataIndex());
  ReuseCells();
}

void ListViewBase::UpdateContentSize() {
  const int count = CountItems();
  // Two rows of 100 with a top padding of 10 and spacing of 4 give 10, 114 and 218. The last entry
  // includes a spacing that no row follows, so the height takes it off again.
  _tops.assign(1, _padding.top);
  for (int i = 0; i < count; ++i) {
    _tops.push_back(_tops.back() + CellHeightAtIndex(i) + SpacingHeight);
  }
  const float height = _tops.back() - (count > 0 ? SpacingHeight : 0) + _padding.bottom;
  const Ref<GameObject> content = CachedScrollRect()->GetContent();
  content->SetSizeDelta({content->GetSizeDelta().x, height});
}

ListViewBase::IndexRange ListViewBase::FindVisibleRange() {
  const Ref<GameObject> content = CachedScrollRect()->GetContent();
  const float height = Object().GetSize().y;
  // After the data has shrunk, the scroll view is still past the end until its next update.
  const float scrolled =
      std::max(0.f, std::min(content->GetAnchoredPosition().y, content->GetSizeDelta().y - height));
  const float top = scrolled - _visibleRectPadding.top;
  const float bottom = scrolled + height + _visibleRectPadding.bottom;
  // Finds the first row whose lower edge is not above the window. With tops 10, 114, 218 and
  // spacing 4, a window from 110 still includes row 0, and one from 111 starts at row 1. The final
  // entry is no row, so the search for the end leaves it out.
  const auto first = std::lower_bound(_tops.begin() + 1, _tops.end(), top + SpacingHeight) - 1;
  const auto end = std::upper_bound(first, _tops.end() - 1, bottom);
  return {static_cast<int>(first - _tops.begin()), static_cast<int>(end - _tops.begin())};
}

void ListViewBase::ReuseCells() {
  // Scrolling, a resize or `Start` may come before the first load, when there is nothing to
  // search.
  if (_tops.empty()) return;
  const auto [first, end] = FindVisibleRange();
  if (first == end) return;
  if (_cells.empty()) CreateCellForIndex(first);

  const auto front = [this] { return _cells.front()->GetDataIndex(); };
  const auto back = [this] { return _cells.back()->GetDataIndex(); };
  // A jump binds only where it lands, not every row on the way.
  if (back() < first || front() >= end) BindCellsFrom(first);
  // Upwards, the last row is rebound to the index before the front: rows 5 to 9 become 3 to 7 when
  // `first` is 3.
  while (front() > first) {
    const Ref<ItemView> cell = _cells.back();
    UpdateCellForIndex(*cell, front() - 1);
    _cells.pop_back();
    _cells.push_front(cell);
  }
  // Downwards, only rows above the range are taken. For rows 0 to 4 and a range of 2 to 7, rows 0
  // and 1 become 5 and 6, and row 7 is created.
  while (back() < end - 1 && front() < first) {
    const Ref<ItemView> cell = _cells.front();
    UpdateCellForIndex(*cell, back() + 1);
    _cells.pop_front();
    _cells.push_back(cell);
  }
  while (back() < end - 1) CreateCellForIndex(back() + 1);
}

void ListViewBase::BindCellsFrom(int index) {
  for (const Ref<ItemView>& cell : _cells) UpdateCellForIndex(*cell, index++);
}

void ListViewBase::CreateCellForIndex(int index) {
  const Ref<GameObject> row = _cellBase->Clone(CachedScrollRect()->GetContent());
  row->SetActive(true);
  const Ref<ItemView> cell = row->GetComponent<ItemView>();
  UpdateCellForIndex(*cell, index);
  _cells.push_back(cell);
}

void ListViewBase::UpdateCellForIndex(ItemView& cell, int index) {
  // Set for hidden rows as well, since `ReuseCells` reads the range it holds from the first and
  // last row.
  cell.SetDataIndex(index);
  // Items can be replaced before they are measured, so the index must fit both the data and
  // `_tops`.
  const bool exists = index >= 0 && index < std::min(CountItems(), CountMeasured());
  cell.Object().SetActive(exists);
  if (!exists) return;
  FillCell(cell, index);
  // The height comes first because `SetTop` works from the rectangle's upper edge. The top is
  // negated since `_tops` counts downwards.
  cell.SetHeight(CellHeightAtIndex(index));
  cell.SetTop({cell.GetTop().x, -_tops[index]});
}

}  // namespace meridian
