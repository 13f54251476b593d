/*
 * Binds one character entry to a grid cell and turns a click on it into an event. UpdateContent
 * remembers the entry's code and sets the name, thumbnail, tint and toggle; OnSelectToggle later
 * sends that remembered code. Both reach the toggle through GetToggle, which needs a child object
 * named "Toggle".
 */
#include "ui/pickers/chara_picker_grid_view.h"

#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "ui/pickers/chara_image_manager.h"
#include "ui/widgets/toggle.h"

namespace meridian {
namespace {

constexpr Color kDisabledColor{0.62f, 0.62f, 0.62f, 1};

}  // namespace

MERIDIAN_COMPONENT(CharaPickerGridViewController);
MERIDIAN_COMPONENT(CharaPickerGridViewCell);

void CharaPickerGridViewCell::Describe(Schema<CharaPickerGridViewCell>& schema) {
  schema.Inherit<GridViewCellBase>();
  schema.Field("_name", &CharaPickerGridViewCell::_name);
  schema.Field("OnClickSelect", &CharaPickerGridViewCell::OnClickSelect);
  schema.Handler("OnSelectToggle", &CharaPickerGridViewCell::OnSelectToggle);
}

void CharaPickerGridViewCell::UpdateContent(const CharaPickerData& item) {
  _charaCd = item.CharaCd;
  _name->SetText(item.CharaName);
  const Ref<Image> image = GetComponent<Image>();
  // Another picker's end empties the manager; the thumbnail that the cell has is still right.
  if (const Ref<CharaImageManager> images = CharaImageManager::Find()) {
    if (const auto sprite = images->GetSpriteByName(_charaCd)) image->SetSprite(sprite);
  }
  // A disabled entry stays visible but grey, its button stops reacting and its toggle is hidden.
  image->SetColor(item.IsCharaEnabled ? Color::White() : kDisabledColor);
  GetButton()->SetInteractable(item.IsCharaEnabled);

  const Ref<Toggle> toggle = GetToggle();
  toggle->Object().SetActive(item.IsCharaEnabled);
  toggle->Index = GetDataIndex();
  toggle->ChangeView(item.IsSelected);
}

void CharaPickerGridViewCell::OnSelectToggle() {
  // Flipped before the event, so that a listener which sets the toggle again has the last word.
  GetToggle()->ChangeView(!GetToggle()->IsOnFlag());
  // The code goes out, not the position: the common entry is thirteenth in the picker's list but
  // has code 1001.
  OnClickSelect.Invoke(_charaCd);
}

Ref<Toggle> CharaPickerGridViewCell::GetToggle() const {
  return Object().Find("Toggle")->GetComponent<Toggle>();
}

}  // namespace meridian
