/*
 * Holds the rows of a text picker and the current choice, and passes the rows to the list view
 * after each change. Callers fill it with SetData, mark a row with OnSelectedToggleExclusion and
 * may then call Centering. To replace the rows, ClearData has to come before SetData.
 */
#include "ui/pickers/picker_controller.h"

#include <algorithm>

#include "ui/pickers/picker_list_view.h"

namespace meridian {

MERIDIAN_COMPONENT(PickerController);

void PickerController::Describe(Schema<PickerController>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_pickerListViewController", &PickerController::_pickerListViewController);
  schema.Field("OnClickCancel", &PickerController::OnClickCancel);
  schema.Field("OnClickSelect", &PickerController::OnClickSelect);
  schema.Handler("OnSelectedToggleExclusion", &PickerController::OnSelectedToggleExclusion);
  schema.Handler("OnSelect", &PickerController::OnSelect);
  schema.Handler("OnCancel", &PickerController::OnCancel);
}

void PickerController::ClearData() {
  _data.clear();
  _pickerListViewController->Clear();
}

void PickerController::SetData(const std::vector<std::string>& data) {
  for (const std::string& text : data) _data.push_back({text});
  // A short list takes the room of its rows only, and the dialog shrinks with it.
  GameObject& list = _pickerListViewController->Object();
  const Vec2 size = list.GetSizeDelta();
  // Taken once, before the first resize. Read again later, it would be the shrunken height and
  // would cap longer lists.
  if (_listHeight == 0) _listHeight = size.y;
  // An empty list keeps the height of one row: 0 rows give 100 and 3 rows give 300, unless the
  // template is lower.
  const float rows = PickerListViewController::kRowHeight * std::max<size_t>(_data.size(), 1);
  list.SetSizeDelta({size.x, std::min(_listHeight, rows)});
  _pickerListViewController->LoadData(_data);
}

void PickerController::OnSelectedToggleExclusion(int index, std::optional<std::string> text, bool) {
  // An index out of range, such as -1, unmarks every row and leaves an empty text unless the
  // caller gave one.
  const bool exists = index >= 0 && index < std::ssize(_data);
  _selectedText = text.value_or(exists ? _data[index].text : "");
  _selectedIndex = index;
  for (int i = 0; i < std::ssize(_data); ++i) _data[i].isSelected = i == index;
  _pickerListViewController->LoadData(_data);
}

void PickerController::Centering(int index) { _pickerListViewController->Centering(index); }

}  // namespace meridian
