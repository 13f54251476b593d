/*
 * Measures and places children in a row, a column or a grid. Each class reports a preferred width,
 * then a preferred height for a certain width, and `Arrange` repeats the same calculation with the
 * real inner size, so that measuring and placing agree. `MeasureLine` and `ArrangeLine` work out
 * the lines, and the base class's `Place` drives each child. The classes store nothing but their
 * settings; measurements are cached in the elements.
 */
#include "platform/controls/layout/layout_groups.h"

#include "platform/scene/templates/schema.h"

namespace meridian {
namespace {

using Elements = std::vector<LayoutElement*>;

float Widest(const Elements& elements) {
  float widest = 0;
  for (LayoutElement* element : elements) widest = std::max(widest, element->MeasureWidth());
  return widest;
}

std::vector<LineItem> RowItems(const Elements& elements) {
  std::vector<LineItem> items;
  for (LayoutElement* element : elements) {
    // Only a width that comes from text or a nested layout may give way. Given widths and pictures
    // keep theirs.
    const bool shrinks = element->IsAutomatic(0) && element->HasContent() && !element->IsPicture();
    items.push_back({element->MeasureWidth(), element->GetGrow(), shrinks});
  }
  return items;
}

}  // namespace

MERIDIAN_COMPONENT(Row);
MERIDIAN_COMPONENT(Column);
MERIDIAN_COMPONENT(Grid);

void Row::Describe(Schema<Row>& schema) {
  schema.Inherit<LayoutGroup>();
  schema.Element();
}

float Row::GetPreferredWidth() {
  return MeasureLine(RowItems(GetElements()), GetSpacing().x) + GetPadding().Horizontal();
}

float Row::GetPreferredHeight(float width) {
  const Elements elements = GetElements();
  // Each height has to be measured at the width of the child's slot, which may be narrower than
  // the child prefers.
  const std::vector<LineSlot> slots = GetSlots(elements, width - GetPadding().Horizontal());
  float tallest = 0;
  for (size_t i = 0; i < elements.size(); ++i) {
    tallest = std::max(tallest, elements[i]->MeasureHeight(slots[i].size));
  }
  return tallest + GetPadding().Vertical();
}

void Row::Arrange() {
  const Elements elements = GetElements();
  const Vec2 inner = GetInnerSize();
  const std::vector<LineSlot> slots = GetSlots(elements, inner.x);
  for (size_t i = 0; i < elements.size(); ++i) {
    LayoutElement& element = *elements[i];
    // A plain box without a height or content would measure 0, so it takes the height of the row,
    // as a stretched child does.
    const bool fills = element.IsStretched(1) || (element.IsAutomatic(1) && !element.HasContent());
    float height = fills ? element.Limit(1, inner.y) : element.MeasureHeight(slots[i].size);
    // A text that shrinks to fit needs to learn that the row is too low for it.
    if (element.IsText() && element.IsAutomatic(1)) height = std::min(height, inner.y);
    // In a row 100 high, a centered child of 40 starts at 30. One of 140 starts at -20 and sticks
    // out equally on both sides.
    const float top = (inner.y - height) * GetAlignment(1, Alignment::Center);
    Place(element, {slots[i].start, top}, {slots[i].size, height});
  }
}

bool Row::IsBackdrop(const Placement& placement) const {
  // Anchors stretched along the row mark a backdrop; stretched across it, they make the child fill
  // the height.
  return placement.anchorMin.x != placement.anchorMax.x;
}

std::vector<LineSlot> Row::GetSlots(const Elements& elements, float width) const {
  return ArrangeLine(RowItems(elements), width, GetSpacing().x, GetAlignment(0, Alignment::Start));
}

void Column::Describe(Schema<Column>& schema) {
  schema.Inherit<LayoutGroup>();
  schema.Element();
}

float Column::GetPreferredWidth() { return Widest(GetElements()) + GetPadding().Horizontal(); }

float Column::GetPreferredHeight(float width) {
  // Widths are settled before heights, as the height of a text or a nested layout can depend on
  // its width.
  const std::vector<LineItem> items = GetItems(GetElements(), width - GetPadding().Horizontal());
  return MeasureLine(items, GetSpacing().y) + GetPadding().Vertical();
}

void Column::Arrange() {
  const Elements elements = GetElements();
  const Vec2 inner = GetInnerSize();
  const std::vector<LineSlot> slots = ArrangeLine(
      GetItems(elements, inner.x), inner.y, GetSpacing().y, GetAlignment(1, Alignment::Start));
  for (size_t i = 0; i < elements.size(); ++i) {
    const float width = GetChildWidth(*elements[i], inner.x);
    const float left = (inner.x - width) * GetAlignment(0, Alignment::Center);
    Place(*elements[i], {left, slots[i].start}, {width, slots[i].size});
  }
}

bool Column::IsBackdrop(const Placement& placement) const {
  return placement.anchorMin.y != placement.anchorMax.y;
}

float Column::GetChildWidth(LayoutElement& element, float innerWidth) const {
  // The order of these cases matters: stretched anchors come before a given width, and a given
  // width before what the content prefers.
  if (element.IsStretched(0)) return element.Limit(0, innerWidth);
  if (!element.IsAutomatic(0)) return element.MeasureWidth();
  const Ref<SizeFitter> fitter = element.GetComponent<SizeFitter>();
  // A text takes the whole width unless the column sets a horizontal alignment, since only a
  // narrower box leaves room to align.
  const bool hugs = element.IsPicture() || (element.IsText() && HasAlignment(0)) ||
                    (fitter && fitter->FitsWidth());
  return hugs ? std::min(element.MeasureWidth(), innerWidth) : element.Limit(0, innerWidth);
}

std::vector<LineItem> Column::GetItems(const Elements& elements, float innerWidth) const {
  std::vector<LineItem> items;
  for (LayoutElement* element : elements) {
    // `Arrange` calls the same `GetChildWidth` when it places the child, so the height measured
    // here fits the final width.
    const float height = element->MeasureHeight(GetChildWidth(*element, innerWidth));
    items.push_back({height, element->GetGrow()});
  }
  return items;
}

void Grid::Describe(Schema<Grid>& schema) {
  schema.Inherit<LayoutGroup>();
  schema.Element();
  schema.Field("cellSize", &Grid::_cellSize);
  schema.Field("columns", &Grid::_columns);
}

void Grid::SetCellSize(Vec2 size) {
  _cellSize = size;
  MarkLayoutDirty(Object());
}

void Grid::SetColumns(int columns) {
  _columns = columns;
  MarkLayoutDirty(Object());
}

float Grid::GetPreferredWidth() {
  const Elements elements = GetElements();
  // Without a fixed number of columns, the grid would like all its children side by side.
  const int columns = _columns > 0 ? _columns : static_cast<int>(elements.size());
  return MeasureCells(columns, GetCellWidth(elements), GetSpacing().x) + GetPadding().Horizontal();
}

float Grid::GetPreferredHeight(float width) {
  const Cells cells = GetCells(GetElements(), width - GetPadding().Horizontal());
  return MeasureCells(cells.rows, cells.size.y, GetSpacing().y) + GetPadding().Vertical();
}

void Grid::Arrange() {
  const Elements elements = GetElements();
  const Vec2 inner = GetInnerSize();
  const Cells cells = GetCells(elements, inner.x);
  const Vec2 block{MeasureCells(cells.columns, cells.size.x, GetSpacing().x),
                   MeasureCells(cells.rows, cells.size.y, GetSpacing().y)};
  // The block of cells is aligned as a whole, so a last row that is not full still begins at the
  // first column.
  const Vec2 origin =
      (inner - block) * Vec2(GetAlignment(0, Alignment::Center), GetAlignment(1, Alignment::Start));
  for (int i = 0; i < std::ssize(elements); ++i) {
    // With three columns, the child at index 5 lands in column 2 of row 1.
    const Vec2 cell(i % cells.columns, i / cells.columns);
    Place(*elements[i], origin + cell * (cells.size + GetSpacing()), cells.size);
  }
}

bool Grid::IsBackdrop(const Placement& placement) const {
  // Stretching along one axis is not enough here, unlike in a row or a column.
  return placement.anchorMin.x != placement.anchorMax.x &&
         placement.anchorMin.y != placement.anchorMax.y;
}

float Grid::GetCellWidth(const Elements& elements) const {
  return _cellSize.x > 0 ? _cellSize.x : Widest(elements);
}

Grid::Cells Grid::GetCells(const Elements& elements, float innerWidth) const {
  const float spacing = GetSpacing().x;
  // Sizes and counts that are not positive are worked out below; the rows come last because they
  // depend on the columns.
  Cells cells{_cellSize, _columns, 0};
  if (_columns <= 0) {
    cells.size.x = GetCellWidth(elements);
    cells.columns = CountFittingCells(innerWidth, cells.size.x, spacing);
  } else if (_cellSize.x <= 0) {
    // Each column has one gap fewer than its share, hence the added spacing: an inner width of 320
    // with gaps of 10 and three columns gives 330 / 3 - 10 = 100.
    cells.size.x = (innerWidth + spacing) / static_cast<float>(_columns) - spacing;
  }
  // All cells share the height of the tallest child, measured at the cell width, which must be
  // final by now.
  if (_cellSize.y <= 0) {
    for (LayoutElement* element : elements) {
      cells.size.y = std::max(cells.size.y, element->MeasureHeight(cells.size.x));
    }
  }
  // Rounds up: seven children in three columns give (7 + 2) / 3 = 3 rows, and no children give 0.
  cells.rows = (static_cast<int>(elements.size()) + cells.columns - 1) / cells.columns;
  return cells;
}

}  // namespace meridian
