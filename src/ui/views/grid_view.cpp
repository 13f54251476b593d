/*
 * Keeps one cell per item by cloning a hidden template, and reuses the cells whenever the data
 * changes. The typed subclass supplies the item count and fills each cell.
 */
#include "ui/views/grid_view.h"

#include "platform/controls/button.h"
#include "platform/controls/layout/layout_groups.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/image_look.h"

namespace meridian {

void GridViewCellBase::Describe(Schema<GridViewCellBase>& schema) {
  schema.Optional("Badge", &GridViewCellBase::Badge);
}

Ref<Button> GridViewCellBase::GetButton() const { return GetComponent<Button>(); }

void GridViewCellBase::SetImage(const Image& background) {
  CopyLook(background, *GetComponent<Image>());
}

void GridViewBase::Describe(Schema<GridViewBase>& schema) {
  schema.Field("_cellBase", &GridViewBase::_cellBase);
}

Ref<Grid> GridViewBase::GetGridLayoutGroup() const { return GetComponent<Grid>(); }

Routine GridViewBase::Start() {
  // Clones are switched on one by one in `UpdateContents`, so the template itself never shows as
  // an item.
  _cellBase->SetActive(false);
  co_return;
}

void GridViewBase::UpdateContents() {
  const int count = CountItems();
  // Runs to the larger count: with 3 items and 5 cells, the last two are hidden and kept for
  // later.
  for (int index = 0; index < std::max<int>(count, _cells.size()); ++index) {
    if (index == std::ssize(_cells)) {
      _cells.push_back(_cellBase->Clone(Object())->GetComponent<ItemView>());
    }
    ItemView& cell = *_cells[index];
    cell.SetDataIndex(index);
    cell.Object().SetActive(index < count);
    if (index < count) FillCell(cell, index);
  }
}

}  // namespace meridian
