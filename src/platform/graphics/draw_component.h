#pragma once

#include <cstdint>
#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace meridian {

/// The base of the components that the draw list looks for. Their role is their kind, which
/// spares its walk a row of casts for each object.
class DrawComponent : public Component {
 public:
  enum class Role { Graphic = 1, Canvas, Camera, Group, Mask };
  static constexpr std::uint32_t kKinds = 0b111110;

  /// The role of a component on an object; none for one that does not draw.
  static std::optional<Role> RoleOf(const Component& component) {
    if ((kKinds >> component.GetKind() & 1) == 0) return std::nullopt;
    return static_cast<Role>(component.GetKind());
  }

  explicit DrawComponent(Role role) : Component(static_cast<int>(role)) {}
  ~DrawComponent() override { Engine::MarkChanged(); }

 protected:
  /// Sets a field that shows in the picture, and answers whether it changed. Only a component
  /// that is drawn marks the screen changed: one that is not is marked when it starts again.
  template <class T>
  bool Change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    if (IsActiveAndEnabled()) Engine::MarkChanged();
    return true;
  }
};

}  // namespace meridian
