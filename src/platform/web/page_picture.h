#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/math.h"
#include "platform/text/font.h"

namespace meridian {

class Texture;

/// A laid-out page as shapes, back to front. Lengths are CSS pixels; y runs down from the top.
struct PagePicture {
  /// A filled box, or with a `lineWidth` its outline.
  struct Box {
    Rect rect;
    Color color;
    float radius = 0;
    float lineWidth = 0;
  };

  struct Image {
    Rect rect;
    /// Where one whole copy of the texture lies; `rect` shows a part of it.
    Rect tile;
    std::shared_ptr<Texture> texture;
  };

  struct Word {
    Rect rect;
    std::string text;
    Font* font = nullptr;
    float size = 0;
    float baseline = 0;
    bool italic = false;
    Color color;
  };

  std::vector<std::variant<Box, Image, Word>> shapes;
  float height = 0;
};

}  // namespace meridian
