/*
 * Shows whether a control is at rest, pressed or disabled, through tint, sprite and scale. Changes
 * to the state end in ShowState, which tints the subtree, then lets ShowSprite and ShowPressScale
 * swap in a look or restore what it replaced. _restSprite and _restScale hold the look to come
 * back to, and _tinted tells whether a tint must still be cleared.
 */
#include "platform/controls/selectable.h"

#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
namespace {

/// A control within another shows its own state.
void TintSubtree(const GameObject& object, Color tint) {
  if (const Ref<Graphic> graphic = object.GetComponent<Graphic>()) graphic->SetTint(tint);
  for (const auto& child : object.Children()) {
    const Ref<Selectable> inner = child->GetComponent<Selectable>();
    // An inner control that is not enabled does not stop the outer tint.
    if (!inner || !inner->IsEnabled()) TintSubtree(*child, tint);
  }
}

}  // namespace

void Selectable::Describe(Schema<Selectable>& schema) {
  schema.Field("interactable", &Selectable::_interactable);
  schema.Field("sound", &Selectable::Sound);
  schema.Optional("image", &Selectable::_image);
  schema.Field("normalColor", &Selectable::_normalColor);
  schema.Field("pressedColor", &Selectable::_pressedColor);
  schema.Property(
      "disabledColor", [](const Selectable& self) { return self._disabledColor; },
      [](Selectable& self, Color color) {
        self._disabledColor = color;
        if (self.IsActiveAndEnabled()) self.ShowState();  // A clip may set it.
      });
  schema.Field("pressedSprite", &Selectable::_pressedSprite);
  schema.Field("disabledSprite", &Selectable::_disabledSprite);
  schema.Field("pressScale", &Selectable::_pressScale);
  // So that the copy of a disabled control can come back to its own sprite.
  schema.Field("_restSprite", &Selectable::_restSprite);
}

void Selectable::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) == interactable) return;
  // A press does not outlive the change, so the control does not come back pressed.
  _pressed = false;
  ShowState();
}

bool Selectable::CanInteract() const {
  return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Object());
}

void Selectable::SetColors(const Colors& colors) {
  _normalColor = colors.normal;
  _pressedColor = colors.pressed;
  _disabledColor = colors.disabled;
  ShowState();
}

Ref<Image> Selectable::GetImage() const { return _image ? _image : GetComponent<Image>(); }

void Selectable::OnPointerDown(const PointerEvent&) {
  // A press on a control that cannot interact is not shown.
  _pressed = CanInteract();
  ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  if (std::exchange(_pressed, false)) ShowState();
}

void Selectable::Awake() { EnsureHitArea(Object()); }

void Selectable::OnEnable() { ShowState(); }

// Releases a press that would otherwise still be held when the control is enabled again.
void Selectable::OnDisable() { OnPointerUp({}); }

void Selectable::OnChildrenChanged() {
  // New children lack the tint; without one there is nothing to hand on.
  if (_tinted) ShowState();
}

void Selectable::PlaySound() const {
  const auto& play = Service<ControlSounds>().Play;
  if (play && !Sound.empty()) play(Sound);
}

void Selectable::ShowState() {
  // Disabled takes precedence over pressed.
  const Sprite sprite = !_interactable ? _disabledSprite : _pressed ? _pressedSprite : Sprite();
  const Color tint = !_interactable ? _disabledColor : _pressed ? _pressedColor : _normalColor;
  const bool tinted = tint != Color::White();
  // The exchange runs first, so the pass that turns white again still clears the old tint; later
  // white passes skip the subtree.
  if (std::exchange(_tinted, tinted) || tinted) TintSubtree(Object(), tint);
  ShowSprite(sprite);
  ShowPressScale();
}

void Selectable::ShowSprite(const Sprite& sprite) {
  const Ref<Image> image = GetImage();
  if (!image) return;
  // Code may have given the image another sprite while a state's sprite was standing in.
  const Sprite& shown = image->GetSprite();
  const bool standsIn = _restSprite && (shown == _pressedSprite || shown == _disabledSprite);
  if (sprite) {
    // Going from pressed to disabled keeps the first rest sprite; only a sprite that is not
    // standing in becomes the new one.
    if (!standsIn) _restSprite = shown;
    image->SetSprite(sprite);
    // Undoes any tint just set by ShowState, so a state's sprite keeps its own colours.
    image->SetTint(Color::White());
    return;
  }
  if (standsIn) image->SetSprite(_restSprite);
  _restSprite = {};
}

void Selectable::ShowPressScale() {
  // A stored rest scale means the press is already shown; scaling again would compound it.
  if (_pressScale == 1 || _pressed == _restScale.has_value()) return;
  const Vec3 factor{_pressScale, _pressScale, 1};
  if (_pressed) {
    _restScale = Object().GetLocalScale();
    return Object().SetLocalScale(*_restScale * factor);
  }
  // An animation that has set the scale meanwhile keeps it.
  if (Object().GetLocalScale() == *_restScale * factor) Object().SetLocalScale(*_restScale);
  _restScale.reset();
}

}  // namespace meridian
