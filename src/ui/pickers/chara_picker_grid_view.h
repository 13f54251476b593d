/*
 * Declares the grid of characters and its cell, which shows one CharaPickerData and reports a
 * click with that entry's character code instead of its position.
 */
#pragma once

#include "ui/pickers/chara_picker_controller.h"
#include "ui/views/data_view.h"

namespace meridian {

class CharaPickerGridViewController : public DataGridView<CharaPickerData> {};

class CharaPickerGridViewCell : public GridViewCell<CharaPickerData> {
 public:
  using ToggleSelectEvent = Event<int>;

  static void Describe(Schema<CharaPickerGridViewCell>& schema);

  void UpdateContent(const CharaPickerData& item) override;
  void OnSelectToggle();

  ToggleSelectEvent OnClickSelect;

 private:
  Ref<Toggle> GetToggle() const;

  Ref<Text> _name;
  int _charaCd = 0;
};

}  // namespace meridian
