#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/graphics/sprite.h"
#include "platform/input/pointer_handlers.h"
#include "platform/scene/component.h"

namespace meridian {

class Image;

/// Plays the `sound` of a control that is clicked. The sound service sets it on its `Service`.
struct ControlSounds {
  std::function<void(const std::string& sound)> Play;
};

/// What all controls share: they can be switched off, and show whether they are pressed. The
/// colours tint every graphic of the control, its label too.
class Selectable : public Component, public IPointerPressHandler {
 public:
  struct Colors {
    Color normal = Color::White();
    Color pressed = Color::FromBytes(0xc7, 0xc7, 0xc7);
    Color disabled = Color::FromBytes(0x9e, 0x9e, 0x9e);
  };

  static void Describe(Schema<Selectable>& schema);

  /// The control's own flag.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);
  /// Interactable, active and enabled, and under no canvas group that is switched off.
  bool CanInteract() const;
  bool IsPressed() const { return _pressed; }

  Colors GetColors() const { return {_normalColor, _pressedColor, _disabledColor}; }
  void SetColors(const Colors& colors);
  /// The image whose sprite shows the state: by default the one on the control's object.
  Ref<Image> GetImage() const;

  /// Empty for none.
  std::string Sound;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnChildrenChanged() override;

  void PlaySound() const;

 private:
  void ShowState();
  void ShowSprite(const Sprite& sprite);
  void ShowPressScale();

  Ref<Image> _image;
  Color _normalColor = Colors().normal;
  Color _pressedColor = Colors().pressed;
  Color _disabledColor = Colors().disabled;
  Sprite _pressedSprite;
  Sprite _disabledSprite;
  /// The image's own sprite, while one of the two above stands in for it.
  Sprite _restSprite;
  float _pressScale = 1;
  std::optional<Vec3> _restScale;
  bool _interactable = true;
  bool _pressed = false;
  bool _tinted = false;
};

}  // namespace meridian
