/*
 * Keeps one object per page, shows the one at _currentIndex, and turns pages with two arrows. Data
 * arrives through the typed subclass, which sets the page count and calls ReloadContents; that
 * picks the index, drops the old objects and builds new ones through CountItems and FillCell. An
 * arrow tap moves the index and refreshes the existing objects.
 */
#include "ui/views/paging_view.h"

#include "platform/controls/button.h"
#include "platform/text/text.h"

namespace meridian {

void PagingViewBase::Describe(Schema<PagingViewBase>& schema) {
  schema.Optional("Denominator", &PagingViewBase::Denominator);
  schema.Optional("Numerator", &PagingViewBase::Numerator);
  schema.Field("RightArrowButton", &PagingViewBase::RightArrowButton);
  schema.Field("LeftArrowButton", &PagingViewBase::LeftArrowButton);
  schema.Field("_cellBase", &PagingViewBase::_cellBase);
  schema.Field("_isReloadContentsAlwaysResetPage",
               &PagingViewBase::_isReloadContentsAlwaysResetPage);
}

Routine PagingViewBase::Start() {
  // Pages are cloned beside this template, so it is hidden to keep it from showing among them.
  _cellBase->SetActive(false);
  // An owner that started earlier may have turned to a page already.
  SetCurrentIndex(_cells.empty() ? 0 : _currentIndex);
  RightArrowButton->OnClick.AddListener(this, &PagingViewBase::OnClickRightArrow);
  LeftArrowButton->OnClick.AddListener(this, &PagingViewBase::OnClickLeftArrow);
  co_return;
}

void PagingViewBase::OnClickRightArrow() {
  // With 3 pages the last index is 2, so a tap there does nothing; with none, 0 >= -1 also stops
  // it.
  if (_currentIndex >= _pageCount - 1) return;
  SetCurrentIndex(_currentIndex + 1);
  UpdateContents();
}

void PagingViewBase::OnClickLeftArrow() {
  if (_currentIndex <= 0) return;
  SetCurrentIndex(_currentIndex - 1);
  UpdateContents();
}

void PagingViewBase::SetCurrentIndex(int index) {
  _currentIndex = index;
  if (Numerator) Numerator->SetText(std::to_string(index + 1));
}

void PagingViewBase::SetPageCount(int count) {
  _pageCount = count;
  if (Denominator) Denominator->SetText(std::to_string(count));
}

void PagingViewBase::UpdateContents() {
  if (_cells.empty()) {
    for (int index = 0; index < CountItems(); ++index) CreateCellForIndex(index);
    return;
  }
  for (int index = 0; index < std::ssize(_cells); ++index)
    UpdateCellForIndex(*_cells[index], index);
}

void PagingViewBase::ReloadContents() {
  // Set before the rebuild, which reads _currentIndex to choose the visible page. When the index
  // is kept, 4 with 3 pages left becomes 2. With no pages it becomes -1, so the numerator reads 0,
  // and the next load raises it to 0 again.
  SetCurrentIndex(_isReloadContentsAlwaysResetPage
                      ? 0
                      : std::min(std::max(_currentIndex, 0), CountItems() - 1));
  DeletePageAll();
  UpdateContents();
}

void PagingViewBase::CreateCellForIndex(int index) {
  const Ref<GameObject> object = _cellBase->Clone(_cellBase->GetParent());
  object->SetName("Page" + std::to_string(index));
  object->SetActive(true);
  const Ref<PagingViewCellBase> page = object->GetComponent<PagingViewCellBase>();
  page->ObjectName = object->GetName();
  UpdateCellForIndex(*page, index);
  _cells.push_back(page);
}

void PagingViewBase::UpdateCellForIndex(ItemView& page, int index) {
  page.SetDataIndex(index);
  page.Object().SetActive(index == _currentIndex);
  FillCell(page, index);
}

void PagingViewBase::DeletePageAll() {
  // Emptying _cells is what makes the next UpdateContents create pages instead of refilling these.
  for (const Ref<ItemView>& page : std::exchange(_cells, {})) {
    page->Object().SetActive(false);
    page->Object().Destroy();
  }
}

}  // namespace meridian
