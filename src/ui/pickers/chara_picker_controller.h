#pragma once

#include <string>
#include <vector>

#include "ui/modal.h"

namespace meridian {

class CharaPickerGridViewController;
class Toggle;

struct CharaPickerData {
  int CharaCd = 1;
  std::string CharaName;
  bool IsCharaEnabled = true;
  bool IsSelected = false;
};

/// The dialog "Prefabs/CharaPicker": one of the twelve keepers, or all of them. Its buttons raise
/// the events below and then close it.
class CharaPickerController : public Modal {
 public:
  using ToggleSelectEvent = Event<const std::string&>;

  static constexpr int AllIndex = 0;
  static constexpr int None = -1;

  static void Describe(Schema<CharaPickerController>& schema);

  // These load the thumbnails on `host` the first time, and then fade the dialog in. The handle
  // ends once the dialog shows.
  RoutineHandle Show(Ref<Component> host, const std::vector<std::string>& enabledCharaCds,
                     const std::string& initSelectCharaCd, bool isEnableCommon);
  RoutineHandle Show(Ref<Component> host, const std::vector<int>& enabledCharaCds,
                     int initSelectCharaCd);
  RoutineHandle Show(Ref<Component> host);
  /// Does nothing: the dialog needs a host.
  void Show() override {}

  /// Changes nothing when the initial code is not among the enabled ones.
  void SetEnableCharaIndex(const std::vector<int>& enabledCharaCds, int initSelectCharaCd);
  void SetEnableCharaIndex(const std::vector<std::string>& enabledCharaCds,
                           const std::string& initSelectCharaCd);
  bool IsCharaImageDataInitialized() const { return _isCharaImageDataInitialized; }

  void OnSelectedToggleExclusion(int charaCd);
  void OnAllButtonClick() { OnSelectedToggleExclusion(AllIndex); }
  void OnAllButtonToggleClick(int, bool) { OnAllButtonClick(); }
  void OnSelect() { OnClickSelect.Invoke(std::to_string(_selectIndex)); }
  void OnCancel() { OnClickCancel.Invoke(); }
  void OnDestroy() override;

  Event<> OnClickCancel;
  /// With the chosen code; "0" stands for all.
  ToggleSelectEvent OnClickSelect;

 private:
  // Static, because the host that runs them may outlive the dialog.
  static Routine LoadAndShow(Ref<CharaPickerController> picker);
  static Routine LoadData(Ref<CharaPickerController> picker);

  void LoadDataList();
  Ref<CharaPickerGridViewController> GetGrid() const;

  int _selectIndex = None;
  std::vector<CharaPickerData> _data;
  bool _isCharaImageDataInitialized = false;
  bool _isEnableCommon = false;
  Ref<Toggle> _all;
  Ref<Text> _selectText;
};

}  // namespace meridian
