/*
 * Declares the list view of the text picker, its row cell and the component that carries a row's
 * index; the cell's event has the arguments that PickerController::OnSelectedToggleExclusion
 * takes.
 */
#pragma once

#include "ui/pickers/picker_controller.h"
#include "ui/views/data_view.h"

namespace meridian {

class Toggle;

class PickerListViewController : public DataListView<PickerListData> {
 public:
  // PickerController::SetData sizes the list with this height and Centering divides by it, so both
  // follow a change here.
  static constexpr float kRowHeight = 100;

  /// Discards every row and returns to the top.
  void Clear();
  void Centering(int index);

 private:
  float CellHeightAtIndex(int) override { return kRowHeight; }
};

class PickerIndex : public Component {
 public:
  int index = 0;
};

class PickerListViewCell : public ListViewCell<PickerListData> {
 public:
  using ToggleSelectEvent = Event<int, const std::string&, bool>;

  static void Describe(Schema<PickerListViewCell>& schema);

  void UpdateContent(const PickerListData& item) override;
  void OnSelectToggle(int index, bool flg);

  ToggleSelectEvent OnClickSelect;

 private:
  void Awake() override;
  Ref<Toggle> GetToggle() const;

  Ref<Text> _label;
  Ref<PickerIndex> _pickerIndex;
};

}  // namespace meridian
