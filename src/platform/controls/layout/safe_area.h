#pragma once

#include "platform/scene/component.h"

namespace meridian {

/// Keeps its object over its parent, which covers the screen, but clear of a notch and a home bar.
/// Templates write `fill="safe"`.
class SafeArea : public Component {
 private:
  void Awake() override;
  void OnEnable() override { Fit(); }
  void OnParentChanged() override { Fit(); }
  void Fit();
};

}  // namespace meridian
