#pragma once

#include "platform/graphics/draw_component.h"

namespace meridian {

/// Fades, or closes to input, its object and everything below it. Nested groups multiply.
class CanvasGroup : public DrawComponent {
 public:
  static void Describe(Schema<CanvasGroup>& schema);

  /// Whether no group on the object or above it forbids interaction.
  static bool AllowsInteraction(const GameObject& object);

  CanvasGroup() : DrawComponent(Role::Group) {}

  float GetAlpha() const { return _alpha; }
  void SetAlpha(float alpha) { Change(_alpha, Clamp01(alpha)); }
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { Change(_interactable, interactable); }
  /// When false, presses pass through to what lies behind.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { Change(_blocksRaycasts, blocks); }

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace meridian
