/*
 * Keeps one chosen index into a list of texts and shows the choices in a popup that is built anew
 * at each opening. A click clones the list, hangs it under a stretched object on the screen, fills
 * it and moves it into view. Choosing an item or clicking the popup itself closes it. `_popup` is
 * both what `Close` destroys and the sign that the list is open.
 */
#include "platform/controls/dropdown.h"

#include "platform/controls/button.h"
#include "platform/controls/layout/layout.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/screen_space.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"

namespace meridian {
namespace {

/// The outermost canvas around `object`, or else its root.
Ref<GameObject> FindScreen(Ref<GameObject> object) {
  Ref<GameObject> canvas;
  for (;; object = object->GetParent()) {
    if (object->GetComponent<Canvas>()) canvas = object;
    if (!object->GetParent()) return canvas ? canvas : object;
  }
}

}  // namespace

MERIDIAN_COMPONENT(Dropdown);

void Dropdown::Describe(Schema<Dropdown>& schema) {
  schema.Inherit<Selectable>();
  schema.Element();
  schema.Field("caption", &Dropdown::_caption);
  schema.Field("list", &Dropdown::_list);
  schema.Field("item", &Dropdown::_item);
  schema.Field("options", &Dropdown::_options);
  schema.Field("value", &Dropdown::_value);
  schema.Field("onValueChanged", &Dropdown::OnValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  // Open items carry indexes into the old options, so they must go first.
  Close();
  _options = std::move(options);
  _value = 0;
  _caption->SetText(GetCaption());
}

void Dropdown::SetValue(int index) {
  // With three options, 7 becomes 2. With none, the upper bound is -1 and the outer `max` lifts it
  // to 0, for which the caption is empty.
  index = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
  if (std::exchange(_value, index) == index) return;
  _caption->SetText(GetCaption());
  OnValueChanged.Invoke(index);
}

std::string Dropdown::GetCaption() const {
  return _value >= 0 && _value < std::ssize(_options) ? _options[_value] : "";
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!CanInteract() || _popup) return;
  PlaySound();
  Open();
}

void Dropdown::Awake() {
  Selectable::Awake();
  _list->SetActive(false);
  _caption->SetText(GetCaption());
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The popup hangs under the screen and not under this object, so it would not disappear along
  // with it.
  Close();
}

void Dropdown::Open() {
  _popup = GameObject::Create("DropdownPopup", FindScreen(Object()));
  _popup->Stretch();
  _popup->AddComponent<Button>()->OnClick.AddListener(this, &Dropdown::Close);

  // The clone inherits this, so its pattern item stays hidden and just the copies made by
  // `AddItems` show.
  _item->Object().SetActive(false);
  const Ref<GameObject> list = _list->Clone(_list->GetParent());
  // A list that would hang off the screen opens upward instead.
  if (GetScreenRect(*list).y < 0) {
    // A list 200 high under a control 40 high rises by 240, which puts it above the control.
    const Vec2 rise{0, list->GetSize().y + Object().GetSize().y};
    list->SetAnchoredPosition(list->GetAnchoredPosition() + rise);
  }
  list->SetParent(_popup, true);
  list->SetActive(true);
  AddItems(*list->FindDescendant(_item->Object().GetName()));

  // The items decide the height of the list, so its lower edge can be trusted only after this. An
  // edge at -320 in a popup that starts at -300 lifts the list by 20.
  RebuildLayout(*list);
  const float bottom = list->GetLocalPosition().y + list->GetRect().y;
  const float belowScreen = std::max(0.f, _popup->GetRect().y - bottom);
  list->SetAnchoredPosition(list->GetAnchoredPosition() + Vec2(0, belowScreen));
}

void Dropdown::AddItems(GameObject& pattern) {
  for (int index = 0; index < std::ssize(_options); ++index) {
    const Ref<GameObject> item = pattern.Clone(pattern.GetParent());
    item->SetActive(true);
    item->GetComponentInChildren<Text>(true)->SetText(_options[index]);
    item->GetComponent<Button>()->OnClick.AddListener(this, [this, index] {
      Close();
      SetValue(index);
    });
  }
}

void Dropdown::Close() {
  if (_popup) std::exchange(_popup, {})->Destroy();
}

}  // namespace meridian
