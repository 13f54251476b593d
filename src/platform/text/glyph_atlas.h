#pragma once

#include <chrono>
#include <compare>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/graphics/render/mesh.h"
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
  /// While deferring, orders a glyph that will be wanted soon.
  void Prefetch(const Font::Glyph& glyph, float size, float outline);

  /// Until `EndDeferring`, `Find` orders a new glyph, counts a miss and answers an empty entry.
  void BeginDeferring() { _isDeferring = true; }
  /// Has another thread rasterise what was ordered.
  void EndDeferring();
  int64_t GetMissCount() const { return _missCount; }
  /// How many times a full page was set aside for a new one.
  int64_t GetTurnCount() const { return _turns; }
  /// Whether a mesh built at that count draws from a page that has since fallen behind the one
  /// before the current. A label that stays on screen would otherwise keep every page that it was
  /// built on; built again, it moves to the current page, and the old one can go.
  bool IsOutdated(const Mesh& mesh, int64_t builtAt);
  /// Takes in what was ordered. False when `deadline` comes first.
  bool AwaitOrders(std::chrono::steady_clock::time_point deadline);

 private:
  struct Key {
    Font* font;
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

  struct OutdatedPage {
    std::weak_ptr<Texture> page;
    /// The count of turns when it fell behind.
    int64_t since = 0;
  };

  using Delivery = std::vector<std::pair<Key, GlyphBitmap>>;

  static Delivery RasterizeAll(const std::vector<Key>& keys);
  void Order(const Key& key);
  const Entry& Store(const Key& key, const GlyphBitmap& bitmap);
  Entry Add(const GlyphBitmap& bitmap);
  Shelf& FindShelf(int width, int height);
  void StartPage();

  std::map<Key, Entry> _entries;
  std::shared_ptr<Texture> _page;
  /// The page before, which what was built before the last turn may go on drawing from.
  std::weak_ptr<Texture> _previousPage;
  /// The pages before that, while anything holds them.
  std::vector<OutdatedPage> _outdatedPages;
  int64_t _turns = 0;
  std::vector<Shelf> _shelves;

  bool _isDeferring = false;
  int64_t _missCount = 0;
  std::set<Key> _ordered;
  std::vector<Key> _unsent;
  std::deque<std::future<Delivery>> _deliveries;
};

}  // namespace meridian
