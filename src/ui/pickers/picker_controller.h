#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/modal.h"

namespace meridian {

class PickerListViewController;

struct PickerListData {
  std::string text;
  bool isSelected = false;
};

/// The dialog "Prefabs/Picker": one text out of a list. Its buttons raise the events below and
/// then close it.
class PickerController : public Modal {
 public:
  using ToggleSelectEvent = Event<int, const std::string&>;

  static void Describe(Schema<PickerController>& schema);

  /// Keeps the marked index and text.
  void ClearData();
  /// Appends unmarked rows.
  void SetData(const std::vector<std::string>& data);
  /// Marks one row. Without a text, the row's own is taken.
  void OnSelectedToggleExclusion(int index, std::optional<std::string> text = {}, bool flag = true);
  /// Scrolls the row to the middle of the list.
  void Centering(int index);

  /// The row marked now, -1 before any.
  int SelectedIndex() const { return _selectedIndex; }

  void OnSelect() { OnClickSelect.Invoke(_selectedIndex, std::string(_selectedText)); }
  void OnCancel() { OnClickCancel.Invoke(); }

  Event<> OnClickCancel;
  ToggleSelectEvent OnClickSelect;

 private:
  std::vector<PickerListData> _data;
  std::string _selectedText;
  int _selectedIndex = -1;
  float _listHeight = 0;  // The template's, for the longest lists.
  Ref<PickerListViewController> _pickerListViewController;
};

}  // namespace meridian
