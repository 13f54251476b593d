/*
 * Feeds a paged list from the rows in `ListDataSource` and fills each cell from its row. Callers
 * set `ListDataSource` before `LoadData` or `Sort`, which hand it to the list. Controller and
 * cells share the row objects, so a tick written to `check.Select` by one is seen by the other. A
 * tap goes through the row's `OnButton`; `OnButtonClick` takes a row, asks for confirmation and
 * passes it to `MRequestReceiveDelegate`. Delete mode has no flag of its own: both classes read
 * whether `_deleteLayer` is active.
 */
#include "scenes/gacha/present_box/present_paging.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "scenes/gacha/present_box/present_dialogs.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian::presents {
namespace {

// An unset reference is skipped, so a list that lacks some of these controls can run the same
// code.
template <class T>
void SetActiveIf(const Ref<T>& object, bool active) {
  if (object) object->Object().SetActive(active);
}
void SetActiveIf(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
void SetInteractableIf(const Ref<Button>& button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

}  // namespace

MERIDIAN_COMPONENT(PresentPagingController);
MERIDIAN_COMPONENT(PresentListViewCell);

void PresentPagingController::Describe(Schema<PresentPagingController>& schema) {
  using Self = PresentPagingController;
  schema.Inherit<PagedGridViewBase>();
  schema.Optional("_pageArrows", &Self::_pageArrows);
  schema.Optional("_cellBackground", &Self::_cellBackground);
  schema.Optional("_itemEmptyText", &Self::_itemEmptyText);
  schema.Optional("_confirmReceiptDialogController", &Self::_confirmReceiptDialogController);
  schema.Optional("mItemType", &Self::mItemType);
  schema.Optional("_allButton", &Self::_allButton);
  schema.Optional("_limitButton", &Self::_limitButton);
  schema.Optional("_deleteLayer", &Self::_deleteLayer);
  schema.Optional("_buttomUI", &Self::_buttomUI);
  schema.Optional("_deleteSelectButton", &Self::_deleteSelectButton);
  schema.Optional("_allCheckButton", &Self::_allCheckButton);
  schema.Optional("_allCheckOffButton", &Self::_allCheckOffButton);
  schema.Optional("_deleteButton", &Self::_deleteButton);
  schema.Optional("_roomAvatarCountButton", &Self::_roomAvatarCountButton);
  schema.Optional("_presentTabView0Tab", &Self::_presentTabView0Tab);
  schema.Optional("_presentTabView1Tab", &Self::_presentTabView1Tab);
  schema.Handler("Sort", &Self::Sort);
  schema.Handler("RevertList", &Self::RevertList);
  schema.Handler("ShowLimited", &Self::ShowLimited);
  schema.Handler("DeleteStyleSet", &Self::DeleteStyleSet);
  schema.Handler("CheckPageAllEnable", &Self::CheckPageAllEnable);
  schema.Handler("CheckPageAllDisable", &Self::CheckPageAllDisable);
}

Routine PresentPagingController::Start() {
  co_await PagedGridViewBase::Start();
  // The arrows are used without a null check, so each entry must be set. `false` reads the ticks
  // of the list's current page, not of the first one.
  for (const Ref<Button>& arrow : _pageArrows) {
    arrow->OnClick.AddListener(this, [this] { AllCheckButtonChange(false); });
  }
}

void PresentPagingController::LoadData() {
  List().SetItems(ListDataSource);
  PreparePagingData(false);
  SetFilterButtonInteractable();
}

void PresentPagingController::PreparePagingData(bool resetIndexFlg) {
  const bool hasRows = !GetListData().empty();
  // The background and the message are switched only as a pair; with either one unset, neither
  // changes.
  if (_itemEmptyText && _cellBackground) {
    _cellBackground->SetActive(hasRows);
    _itemEmptyText->Object().SetActive(!hasRows);
    if (!hasRows) _itemEmptyText->SetText(Localize("PRESENT_EMPTY", GetItemTypeString()));
  }
  SetInteractableIf(_deleteSelectButton, hasRows);
  if (_allCheckButton) {
    SetInteractableIf(_allCheckButton, hasRows);
    SetInteractableIf(_allCheckOffButton, hasRows);
  }
  ShowWhenSeen();
  if (hasRows && _allCheckButton) AllCheckButtonChange(resetIndexFlg);
}

// While the object is inactive in the hierarchy this only marks the rows stale. However many
// changes follow, `OnEnable` then shows them once, in their latest state.
void PresentPagingController::ShowWhenSeen() {
  _isStale = !Object().IsActiveInHierarchy();
  if (!_isStale) Show();
}

void PresentPagingController::OnEnable() {
  if (std::exchange(_isStale, false)) Show();
}

void PresentPagingController::Sort(bool isSort) {
  _isFilter = isSort;
  List().SetItems(ListDataSource);
  if (isSort) {
    // An `AcceptLimit` of 0 means the present has no end, so such rows are filtered out.
    List().SetFilter(
        {"PRESENT_FILTER_LIMIT", [](const PresentRow& row) { return row->AcceptLimit != 0; }});
  } else {
    List().SetFilter({});
  }
  PreparePagingData(true);
  SetFilterButtonInteractable();
}

// The button of the current view is disabled: with the filter on, `_limitButton` is off and
// `_allButton` can be pressed.
void PresentPagingController::SetFilterButtonInteractable() {
  if (!_allButton || !_limitButton) return;
  _allButton->SetInteractable(_isFilter);
  _limitButton->SetInteractable(!_isFilter);
}

// Looks the row up by address to get its shared pointer, which the routine needs to keep the row
// alive. A row that is no longer in `ListDataSource` is ignored.
void PresentPagingController::OnButtonClick(PresentBoxListCellData& data) {
  for (const PresentRow& row : ListDataSource) {
    if (row.get() == &data) StartRoutine(ConfirmReceive(row));
  }
}

// `row` is taken by value because the list may be replaced while the dialog waits for an answer.
// Any button but `ButtonTypeOk` ends here without a request.
Routine PresentPagingController::ConfirmReceive(PresentRow row) {
  const auto dialog = CreateDialog<ConfirmReceiptDialogController>(_confirmReceiptDialogController);
  dialog->SetData(row, false);
  const int button = co_await AwaitButton(dialog);
  dialog->Object().Destroy();
  if (button == ButtonTypeOk && MRequestReceiveDelegate) MRequestReceiveDelegate(row);
}

bool PresentPagingController::IsInDeleteMode() const {
  return _deleteLayer && _deleteLayer->IsActive();
}

void PresentPagingController::DeleteStyleSet() {
  if (mItemType != static_cast<int>(ItemType::avatar)) return;
  // Read before `_deleteLayer` is switched, since that switch changes what `IsInDeleteMode`
  // returns. On entering it is false: the tabs and `_buttomUI` go off, the layer and
  // `_allCheckButton` come on. On leaving, each is reversed.
  const bool wasDeleting = IsInDeleteMode();
  SetInteractableIf(_presentTabView0Tab, wasDeleting);
  SetInteractableIf(_presentTabView1Tab, wasDeleting);
  SetActiveIf(_buttomUI, wasDeleting);
  SetActiveIf(_deleteLayer, !wasDeleting);
  SetActiveIf(_deleteSelectButton, wasDeleting);
  SetActiveIf(_allCheckButton, !wasDeleting);
  SetActiveIf(_allCheckOffButton, false);
  // Must follow the switch of the layer: the rows are shown again here, and their tick boxes
  // depend on whether it is active. Ticks are dropped both on entering and on leaving.
  CheckAllDisable();
  SetDeleteButton(0);
  SetInteractableIf(_roomAvatarCountButton, wasDeleting);
}

void PresentPagingController::CheckAllDisable() {
  for (const PresentRow& row : ListDataSource) row->check.Select = false;
  SetDeleteButton(0);
  ShowWhenSeen();
}

void PresentPagingController::CheckPageAllEnable() {
  // Only the current page is ticked; ticks made on other pages stay.
  for (const PresentRow& row : List().GetPageItems()) row->check.Select = true;
  SetActiveIf(_allCheckButton, false);
  SetActiveIf(_allCheckOffButton, true);
  OnCheckButton();
}

void PresentPagingController::CheckPageAllDisable() {
  for (const PresentRow& row : List().GetPageItems()) row->check.Select = false;
  SetActiveIf(_allCheckButton, true);
  SetActiveIf(_allCheckOffButton, false);
  OnCheckButton();
}

// Counts over `ListDataSource`, not the shown rows, so ticks on other pages or hidden by the
// filter also keep the delete button enabled.
int PresentPagingController::CountSelected() const {
  return static_cast<int>(std::ranges::count_if(
      ListDataSource, [](const PresentRow& row) { return row->check.Select; }));
}

void PresentPagingController::OnCheckButton() {
  ShowWhenSeen();
  SetDeleteButton(CountSelected());
  AllCheckButtonChange(false);
}

void PresentPagingController::SetDeleteButton(int selected) {
  SetInteractableIf(_deleteButton, selected > 0);
}

// Offers "tick page" when no row of the page is ticked and "untick page" when all are. A partly
// ticked page keeps the button it had: of 20 rows, 0 ticked shows `_allCheckButton`, 20 shows
// `_allCheckOffButton`, and 7 changes nothing. An empty page changes nothing either.
void PresentPagingController::AllCheckButtonChange(bool indexResetFlg) {
  if (!IsInDeleteMode()) return;
  const std::span<const PresentRow> shown = GetListData();
  // For a reset the first page is cut from the shown rows directly. The minimum keeps `first` in
  // range: 7 rows with a page size of 20 give 7.
  const std::span<const PresentRow> page =
      indexResetFlg ? shown.first(std::min<size_t>(shown.size(), List().GetPageSize()))
                    : List().GetPageItems();
  const auto ticked =
      std::ranges::count_if(page, [](const PresentRow& row) { return row->check.Select; });
  if (!page.empty() && ticked == std::ssize(page)) {
    SetActiveIf(_allCheckButton, false);
    SetActiveIf(_allCheckOffButton, true);
  } else if (!page.empty() && ticked == 0) {
    SetActiveIf(_allCheckButton, true);
    SetActiveIf(_allCheckOffButton, false);
  }
}

PresentRowTexts PresentRowTexts::Of(const PresentBoxListCellData& data) {
  PresentRowTexts texts;
  if (data.AcceptLimit >= 1) {
    texts.acceptLimit = Localize("PRESENT_ACCEPT_LIMIT") + "\n" + data.GetAcceptLimitString();
  }
  const std::string& type = data.GetType();
  const std::string rarity = fmt::format("{}", data.GetRarity());
  const PresentHistory* history = data.IsHistoryMode ? data.PresentHistory.get() : nullptr;
  // Dereferences `history`, so it may be called only where that is not null.
  const auto historyText = [&](const char* leftKey) {
    return Localize("PRESENT_HISTORY_02") + history->AddPresentTimeString + "\n" +
           Localize(leftKey) + history->GetPresentItTimeString;
  };
  if (type == ItemTypeItem) {
    texts.title = data.ItemName + " ×" + data.Parameter;
    texts.description =
        history ? historyText("PRESENT_HISTORY_03") : data.GetAddPresentTimeString();
  } else if (type == ItemTypeCard || type == ItemTypeAvatar) {
    texts.title = data.ItemName + " ★" + rarity;
    // Only an avatar in the history can count as not received, when its type is other than "get";
    // it then gets the `PRESENT_HISTORY_05` text and a grayed icon. Box rows have no `history`
    // here and so are never grayed.
    const bool isReceived =
        !history || type == ItemTypeCard || history->PresentHistoryType == "get";
    texts.description = history
                            ? historyText(isReceived ? "PRESENT_HISTORY_03" : "PRESENT_HISTORY_05")
                            : data.Parameter + "\n" + data.GetAddPresentTimeString();
    texts.isGrayedOut = type == ItemTypeAvatar && !isReceived;
  }
  // Added for every type; a row of an unknown type has an empty title and only this text.
  texts.description += "\n" + data.Description;
  return texts;
}

// The four `Field` entries are used unchecked by `UpdateContent`; the `Optional` ones it uses are
// tested first.
void PresentListViewCell::Describe(Schema<PresentListViewCell>& schema) {
  using Self = PresentListViewCell;
  schema.Field("_icomImage", &Self::_icomImage);
  schema.Field("_titleLabel", &Self::_titleLabel);
  schema.Field("_acceptLimitLabel", &Self::_acceptLimitLabel);
  schema.Field("_descriptionLabel", &Self::_descriptionLabel);
  schema.Optional("_button", &Self::_button);
  schema.Optional("_background", &Self::_background);
  schema.Optional("_deleteLayer", &Self::_deleteLayer);
  schema.Optional("_checkMark", &Self::_checkMark);
  schema.Optional("_checkEnableMark", &Self::_checkEnableMark);
  schema.Optional("_checkArea", &Self::_checkArea);
  schema.Optional("_iconGrayOut", &Self::_iconGrayOut);
  schema.Optional("_pagingController", &Self::_pagingController);
  schema.Handler("CheckToggle", &Self::CheckToggle);
}

void PresentListViewCell::UpdateContent(const PresentRow& data) {
  if (!Object().IsActive()) return;
  // Looked up once and kept. A layer set on the cell itself takes precedence over the
  // controller's.
  if (!_pagingController) {
    _pagingController = Object().GetComponentInParent<PresentPagingController>();
    if (_pagingController && !_deleteLayer) _deleteLayer = _pagingController->GetDeleteLayer();
  }
  LoadPicture(_icomImage, data->packageRequest, data->GetThumbnailPath());
  data->Index = GetDataIndex();
  // Stored before `UpdateCheckBox`, which reads `_data` and would otherwise draw the previous
  // row's tick.
  _data = data;
  UpdateCheckBox();
  const PresentRowTexts texts = PresentRowTexts::Of(*data);
  _acceptLimitLabel->Object().SetActive(!texts.acceptLimit.empty());
  _acceptLimitLabel->SetText(texts.acceptLimit);
  if (_button) {
    // The cell is filled repeatedly, and without this each fill would add a listener, so one tap
    // would fire several times. History rows get no listener, as they can't be received again.
    _button->OnClick.RemoveAllListeners();
    if (!data->IsHistoryMode) {
      _button->OnClick.AddListener(this, [this] {
        if (_data) _data->OnButton();
      });
    }
  }
  _titleLabel->SetText(texts.title);
  _descriptionLabel->SetText(texts.description);
  SetActiveIf(_iconGrayOut, texts.isGrayedOut);
}

void PresentListViewCell::UpdateCheckBox() {
  if (!_deleteLayer || !_data) return;
  const bool deleting = _deleteLayer->IsActive();
  SetActiveIf(_checkEnableMark, _data->check.Select);
  SetActiveIf(_checkMark, deleting);
  SetActiveIf(_checkArea, deleting);
  // In delete mode the row's own button is off, so a tap can't open the receive dialog.
  if (_button) _button->SetInteractable(!deleting);
}

void PresentListViewCell::CheckToggle() {
  if (!_data) return;
  _data->check.Select = !_data->check.Select;
  // The controller shows the rows again and updates the delete and tick-page buttons; without one,
  // only this cell is redrawn.
  if (_pagingController) {
    _pagingController->OnCheckButton();
  } else {
    UpdateCheckBox();
  }
}

}  // namespace meridian::presents
