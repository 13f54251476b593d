/*
 * Drives a character choice from opening to result. The Show overloads that take codes first apply
 * the enabled codes and the initial mark, then start LoadAndShow on the host, which reads the
 * thumbnails once and opens the modal. _data is the list behind it all: LoadDataList builds it,
 * SetEnableCharaIndex and OnSelectedToggleExclusion change its flags, and the grid is reloaded
 * from it after a selection. The chosen code stays in _selectIndex until OnSelect sends it.
 */
#include "ui/pickers/chara_picker_controller.h"

#include <algorithm>

#include "foundation/text/strings.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "ui/input_gate.h"
#include "ui/localize.h"
#include "ui/pickers/chara_image_manager.h"
#include "ui/pickers/chara_picker_grid_view.h"
#include "ui/widgets/toggle.h"

namespace meridian {
namespace {

constexpr int kKeeperCount = 12;
constexpr int kCommonCode = 1001;

}  // namespace

MERIDIAN_COMPONENT(CharaPickerController);

void CharaPickerController::Describe(Schema<CharaPickerController>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_all", &CharaPickerController::_all);
  schema.Optional("_selectText", &CharaPickerController::_selectText);
  schema.Field("OnClickCancel", &CharaPickerController::OnClickCancel);
  schema.Field("OnClickSelect", &CharaPickerController::OnClickSelect);
  schema.Handler("OnSelectedToggleExclusion", &CharaPickerController::OnSelectedToggleExclusion);
  schema.Handler("OnAllButtonToggleClick", &CharaPickerController::OnAllButtonToggleClick);
  schema.Handler("OnSelect", &CharaPickerController::OnSelect);
  schema.Handler("OnCancel", &CharaPickerController::OnCancel);
}

RoutineHandle CharaPickerController::Show(Ref<Component> host,
                                          const std::vector<std::string>& enabledCharaCds,
                                          const std::string& initSelectCharaCd,
                                          bool isEnableCommon) {
  // Set before the codes are applied, because LoadDataList reads the flag only while it builds the
  // still empty list.
  _isEnableCommon = isEnableCommon;
  SetEnableCharaIndex(enabledCharaCds, initSelectCharaCd);
  return Show(host);
}

RoutineHandle CharaPickerController::Show(Ref<Component> host,
                                          const std::vector<int>& enabledCharaCds,
                                          int initSelectCharaCd) {
  SetEnableCharaIndex(enabledCharaCds, initSelectCharaCd);
  return Show(host);
}

RoutineHandle CharaPickerController::Show(Ref<Component> host) {
  return host->StartRoutine(LoadAndShow(this));
}

Routine CharaPickerController::LoadAndShow(Ref<CharaPickerController> picker) {
  if (!picker->_isCharaImageDataInitialized) co_await LoadData(picker);
  co_await NextFrame();
  // Nothing opens when the dialog was destroyed during the waits or the package failed to load.
  // After a failure the flag is still false, so the next Show loads again.
  if (picker && picker->_isCharaImageDataInitialized) picker->Modal::Show();
}

Routine CharaPickerController::LoadData(Ref<CharaPickerController> picker) {
  Service<InputGate>().InputNG();
  picker->LoadDataList();
  // Copied before the first wait, since the picker may be gone by the time the package has loaded.
  const std::vector<CharaPickerData> entries = picker->_data;
  const PackageTextureChara request;
  if (co_await LoadPackage({request})) {
    co_await CharaImageManager::FindOrCreate()->Load(request, entries);
    if (picker) {
      // The grid may have been loaded by a selection before the sprites were there, so it is
      // loaded again to let its cells fetch them.
      picker->GetGrid()->LoadData(picker->_data);
      picker->_isCharaImageDataInitialized = true;
    }
  }
  // Reached after a failed load too, to pair with InputNG above.
  Service<InputGate>().InputOK();
}

void CharaPickerController::SetEnableCharaIndex(const std::vector<std::string>& enabledCharaCds,
                                                const std::string& initSelectCharaCd) {
  std::vector<int> codes;
  for (const std::string& text : enabledCharaCds) {
    LogInfo("{}", text);
    // Text that is no number yields no code and is left out of the enabled ones.
    for (const int code : ParseInt(text)) codes.push_back(code);
  }
  // An initial code that cannot be parsed becomes -1, which normally is not enabled, so the call
  // then changes nothing.
  SetEnableCharaIndex(codes, ParseInt(initSelectCharaCd).GetOrElse(None));
}

void CharaPickerController::SetEnableCharaIndex(const std::vector<int>& enabledCharaCds,
                                                int initSelectCharaCd) {
  const auto isEnabled = [&](int code) { return std::ranges::count(enabledCharaCds, code) > 0; };
  // AllIndex gets no exemption: code 0 passes only if the caller lists it among the enabled codes,
  // although no entry has it.
  if (!isEnabled(initSelectCharaCd)) return;
  LoadDataList();
  for (CharaPickerData& entry : _data) entry.IsCharaEnabled = isEnabled(entry.CharaCd);
  OnSelectedToggleExclusion(initSelectCharaCd);
}

void CharaPickerController::LoadDataList() {
  if (!_data.empty()) return;
  for (int code = 1; code <= kKeeperCount; ++code) {
    _data.push_back({code, Localize("CHARA_PICK_SELECT_" + std::to_string(code))});
  }
  if (_isEnableCommon) _data.push_back({kCommonCode, "共通"});
}

void CharaPickerController::OnSelectedToggleExclusion(int charaCd) {
  _selectIndex = charaCd;
  _all->ChangeView(charaCd == AllIndex);
  // This name stays when no entry has the code, as with AllIndex: 0 unmarks every entry, while 3
  // marks only the third and takes its name.
  std::string name = Localize("ITEM_FILTER_CATEGORY_ALL");
  for (CharaPickerData& entry : _data) {
    entry.IsSelected = entry.CharaCd == charaCd;
    if (entry.IsSelected) name = entry.CharaName;
  }
  if (_selectText) _selectText->SetText(name);
  GetGrid()->LoadData(_data);
}

void CharaPickerController::OnDestroy() {
  // Find is used instead of FindOrCreate, so that teardown does not create a manager just to empty
  // it.
  if (const Ref<CharaImageManager> images = CharaImageManager::Find()) images->Dispose();
  _data.clear();
}

Ref<CharaPickerGridViewController> CharaPickerController::GetGrid() const {
  return Content->GetComponent<CharaPickerGridViewController>();
}

}  // namespace meridian
