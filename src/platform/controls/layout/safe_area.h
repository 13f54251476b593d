#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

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

/// Keeps its object over the whole screen, beyond the column of a canvas that keeps to one, so that
/// a screen's backdrop lies beside the column too; elsewhere it covers its parent, which covers the
/// canvas. Templates write `fill="screen"`.
class ScreenFill : public Component {
 private:
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  /// The screen changes only with the window's events.
  bool CanRest() override { return true; }
  void Fit();

  Insets _insets;
};

}  // namespace meridian
