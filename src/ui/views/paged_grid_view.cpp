/*
 * Draws the current page of a list into reusable cells and brings the arrows, counter and empty
 * text in line with it. The arrows ask the subclass to turn the page and redraw only if it did.
 * The subclass owns the items and the page number, so each redraw reads them anew.
 */
#include "ui/views/paged_grid_view.h"

#include "platform/controls/button.h"
#include "platform/text/text.h"
#include "ui/localize.h"

namespace meridian {

void PagedGridViewBase::Describe(Schema<PagedGridViewBase>& schema) {
  using Self = PagedGridViewBase;
  schema.Field("_cellBase", &Self::_cellBase);
  schema.Optional("_previousButton", &Self::_previousButton);
  schema.Optional("_nextButton", &Self::_nextButton);
  schema.Optional("_counterText", &Self::_counterText);
  schema.Optional("_emptyText", &Self::_emptyText);
  schema.Optional("pageSize", &Self::pageSize);
  schema.Optional("counterKey", &Self::counterKey);
  schema.Optional("emptyKey", &Self::emptyKey);
}

Routine PagedGridViewBase::Start() {
  _cellBase->SetActive(false);
  if (_nextButton) _nextButton->OnClick.AddListener(this, &PagedGridViewBase::OnClickNext);
  if (_previousButton)
    _previousButton->OnClick.AddListener(this, &PagedGridViewBase::OnClickPrevious);
  co_return;
}

void PagedGridViewBase::OnClickNext() {
  if (Turn(1)) Redraw();
}

void PagedGridViewBase::OnClickPrevious() {
  if (Turn(-1)) Redraw();
}

void PagedGridViewBase::Redraw() {
  // Must precede the counts below: a new size changes how many items the page has and may pull the
  // page number back.
  ApplyPageSize(pageSize);
  const int count = CountPageItems();
  for (int index = 0; index < std::max<int>(count, _cells.size()); ++index) {
    if (index == std::ssize(_cells)) {
      // Clones go beside the template, under its parent, not under this component's own object.
      const Ref<GameObject> object = _cellBase->Clone(_cellBase->GetParent());
      _cells.push_back(object->GetComponent<ItemView>());
    }
    ItemView& cell = *_cells[index];
    cell.SetDataIndex(index);
    cell.Object().SetActive(index < count);
    if (index < count) FillCell(cell, index);
  }
  // Pages count from 0 here and from 1 in the text: 17 items at 16 a page make two pages, and the
  // second has `page` 1, which disables the next arrow.
  const int page = GetPage();
  const int pages = CountPages();
  if (_counterText) _counterText->SetText(Localize(counterKey, page + 1, pages));
  if (_emptyText) {
    // Without a key the text stays hidden, even for an empty list.
    _emptyText->Object().SetActive(IsEmpty() && !emptyKey.empty());
    if (!emptyKey.empty()) _emptyText->SetText(Localize(emptyKey));
  }
  if (_previousButton) _previousButton->SetInteractable(page > 0);
  if (_nextButton) _nextButton->SetInteractable(page < pages - 1);
}

}  // namespace meridian
