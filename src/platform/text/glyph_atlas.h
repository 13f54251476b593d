#pragma once

#include <compare>
#include <map>
#include <memory>
#include <vector>

#include "platform/graphics/texture.h"
#include "platform/scene/math.h"
#include "platform/text/font.h"

namespace meridian {

/// Glyphs rasterised at the very pixel size they are shown at, packed into shared textures.
class GlyphAtlas {
 public:
  struct Entry {
    /// Empty for a glyph that leaves no mark.
    std::shared_ptr<Texture> texture;
    Rect uv;
    /// In pixels from the pen, y up.
    Rect bounds;
  };

  /// Sizes are pixels. The entry is valid until the next call.
  const Entry& Find(const Font::Glyph& glyph, float size, float outline);

 private:
  struct Key {
    const Font* font;
    uint32_t glyph;
    float size;
    float outline;

    auto operator<=>(const Key&) const = default;
  };

  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  Entry Add(const GlyphBitmap& bitmap);
  Shelf& FindShelf(int width, int height);
  void StartPage();

  std::map<Key, Entry> _entries;
  std::shared_ptr<Texture> _page;
  std::vector<Shelf> _shelves;
};

}  // namespace meridian
