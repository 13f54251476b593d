#pragma once

#include "platform/scene/math.h"

namespace meridian {
class Text;
}

namespace meridian::debug {

struct GuiStyle {
  /// The label must lie on a canvas.
  void ApplyTo(Text& label) const;

  /// In screen pixels.
  int fontSize = 0;
  Color textColor;
};

struct GuiStyleFactory {
  /// A style of which about `fontBaseSize` wide letters fill the screen's width.
  static GuiStyle Create(float fontBaseSize, Color textColor);
};

}  // namespace meridian::debug
