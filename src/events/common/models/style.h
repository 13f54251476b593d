#pragma once

#include <string>
#include <string_view>

#include "platform/scene/math.h"

namespace meridian::events {

/// An event's "style.json".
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

  /// A text that is no JSON object is logged, and reads as an empty one.
  explicit Style(std::string_view json);

  BandBase band_base;
  Banner banner;
  /// Of a collect event.
  Chara chara;
  /// Of a vote event, for sharing a result.
  std::string hashTag;
};

}  // namespace meridian::events
