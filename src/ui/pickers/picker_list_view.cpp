/*
 * Shows the picker's texts as rows of equal height and reports clicks on them. The controller
 * empties the list or scrolls a row to the middle; each cell takes its label, index and mark from
 * UpdateContent. Awake connects the cell's toggle to OnSelectToggle, which passes the click on
 * with the row's text.
 */
#include "ui/pickers/picker_list_view.h"

#include "platform/controls/scroll_view.h"
#include "platform/text/text.h"
#include "ui/widgets/toggle.h"

namespace meridian {

MERIDIAN_COMPONENT(PickerListViewController);
MERIDIAN_COMPONENT(PickerIndex);
MERIDIAN_COMPONENT(PickerListViewCell);

void PickerListViewController::Clear() {
  DestroyCells();
  CachedScrollRect()->GetContent()->SetAnchoredPosition({0, 0});
  LoadData({});
}

void PickerListViewController::Centering(int index) {
  const float content = CachedScrollRect()->GetContent()->GetSizeDelta().y;
  const float viewport = Object().GetSize().y;
  float fromTop = 0;
  // Content that fits stays at the top. The test also keeps the divisor below from being zero.
  if (content > viewport) {
    const float rows = (content - GetPadding().bottom) / CellHeightAtIndex(0);
    // The row's middle minus half a viewport, as a share of the scrollable part. With 12 rows, no
    // bottom padding and a viewport of 500, index 5 gives (5.5 / 12 - 250 / 1200) / (1 - 500 /
    // 1200) = 0.43, an offset of 300 out of 700. Index 0 gives a negative share, which the clamp
    // turns into the top.
    fromTop = ((index + 0.5f) / rows - viewport / 2 / content) / (1 - viewport / content);
  }
  CachedScrollRect()->SetVerticalNormalizedPosition(Clamp01(1 - fromTop));
  UpdateContents();
}

void PickerListViewCell::Describe(Schema<PickerListViewCell>& schema) {
  schema.Field("_label", &PickerListViewCell::_label);
  schema.Field("_pickerIndex", &PickerListViewCell::_pickerIndex);
  schema.Field("OnClickSelect", &PickerListViewCell::OnClickSelect);
}

void PickerListViewCell::Awake() {
  GetToggle()->OnClick.AddListener(this, &PickerListViewCell::OnSelectToggle);
}

Ref<Toggle> PickerListViewCell::GetToggle() const {
  return Object().Find("Toggle")->GetComponent<Toggle>();
}

void PickerListViewCell::UpdateContent(const PickerListData& item) {
  _label->SetText(item.text);
  _pickerIndex->index = GetDataIndex();
  GetToggle()->Index = GetDataIndex();
  GetToggle()->ChangeView(item.isSelected);
}

void PickerListViewCell::OnSelectToggle(int index, bool flg) {
  // The event gets its own copy of the text, so a listener that rebinds this label does not change
  // it for the next one.
  OnClickSelect.Invoke(index, std::string(_label->GetText()), flg);
}

}  // namespace meridian
