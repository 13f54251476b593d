#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/math.h"

namespace meridian::events {

/// An event's "common/style.json": the colours, characters and logo of its screens.
struct Style {
  /// The band that shows the event's period.
  struct BandBase {
    Color background_color;
    Color font_color;
  };
  struct Banner {
    Color font_color;
  };
  struct Chara {
    /// Whether characters are drawn as layered figures, tinted with `color_dodge`.
    bool use_chara = false;
    Color color_dodge;
  };
  struct Logo {
    struct Trans {
      Vec2 pos;
      Vec2 size;
    };
    Trans normal;
    /// On the epilogue shop.
    Trans epilog;
  };

  /// A text that is no JSON object is logged, and reads as an empty one: every colour clear.
  explicit Style(std::string_view json);
  /// The style of a file's text; the theme's colours when there is no file or it cannot be read,
  /// so that a screen never shows clear text on a clear band.
  static Style FromFile(const std::optional<std::string>& text);
  /// The theme's colours, the screens' own backgrounds and no logo.
  static Style Fallback();

  /// With "chara" in the file, its "common/bg.png" and "common/logo.png" are shown.
  bool isResourceOpt = false;
  BandBase band_base;
  Banner banner;
  Chara chara;
  Logo logo;
  /// Of an elect event, for sharing a result.
  std::string hashTag;
};

}  // namespace meridian::events
