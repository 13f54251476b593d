#pragma once

#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace meridian {

/// The base of the components that the draw list looks for. Their role spares its walk a row of
/// casts for each object.
class DrawComponent : public Component {
 public:
  enum class Role { Graphic, Canvas, Camera, Group, Mask };

  explicit DrawComponent(Role role) : _role(role) {}
  ~DrawComponent() override { Engine::MarkChanged(); }

  Role GetRole() const { return _role; }

 protected:
  /// Sets a field that shows in the picture, and answers whether it changed.
  template <class T>
  static bool Change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    Engine::MarkChanged();
    return true;
  }

 private:
  Role _role;
};

}  // namespace meridian
