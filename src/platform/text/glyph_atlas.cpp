#include "platform/text/glyph_atlas.h"

#include <utility>

namespace meridian {
namespace {

/// Room for every glyph that a round of the game's screens shows at a phone's size, so that in
/// play a page seldom fills: each turn of the pages holds two for a while, and builds labels again.
constexpr int kPageSize = 2048;
/// Clear pixels around a glyph, so that filtering neither cuts its edge nor reaches a neighbour.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Font::Glyph& glyph, float size, float outline) {
  const Key key{glyph.font, glyph.index, size, outline};
  if (const auto found = _entries.find(key); found != _entries.end()) return found->second;
  if (!_isDeferring) return Store(key, glyph.font->Rasterize(glyph.index, size, outline));

  static const Entry missing;
  Order(key);
  ++_missCount;
  return missing;
}

void GlyphAtlas::Prefetch(const Font::Glyph& glyph, float size, float outline) {
  const Key key{glyph.font, glyph.index, size, outline};
  if (_isDeferring && !_entries.contains(key)) Order(key);
}

void GlyphAtlas::EndDeferring() {
  _isDeferring = false;
  if (_unsent.empty()) return;
  _deliveries.push_back(std::async(std::launch::async, RasterizeAll, std::exchange(_unsent, {})));
}

bool GlyphAtlas::AwaitOrders(std::chrono::steady_clock::time_point deadline) {
  for (; !_deliveries.empty(); _deliveries.pop_front()) {
    if (_deliveries.front().wait_until(deadline) != std::future_status::ready) return false;
    for (const auto& [key, bitmap] : _deliveries.front().get()) {
      _ordered.erase(key);
      if (!_entries.contains(key)) Store(key, bitmap);
    }
  }
  return true;
}

GlyphAtlas::Delivery GlyphAtlas::RasterizeAll(const std::vector<Key>& keys) {
  Delivery delivery;
  for (const Key& key : keys) {
    delivery.emplace_back(key, key.font->Rasterize(key.glyph, key.size, key.outline));
  }
  return delivery;
}

void GlyphAtlas::Order(const Key& key) {
  if (_ordered.insert(key).second) _unsent.push_back(key);
}

const GlyphAtlas::Entry& GlyphAtlas::Store(const Key& key, const GlyphBitmap& bitmap) {
  Entry entry = Add(bitmap);
  return _entries.emplace(key, std::move(entry)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& bitmap) {
  const int width = bitmap.width + 2 * kMargin;
  const int height = bitmap.height + 2 * kMargin;
  if (bitmap.coverage.empty() || width > kPageSize || height > kPageSize) return {};

  Shelf& shelf = FindShelf(width, height);
  const int left = std::exchange(shelf.used, shelf.used + width);
  _page->WriteCoverage(left + kMargin, shelf.top + kMargin, bitmap.width, bitmap.coverage);

  const auto toRect = [&](int x, int y, float scale) {
    return Rect{x * scale, y * scale, width * scale, height * scale};
  };
  return {.texture = _page,
          .uv = toRect(left, kPageSize - shelf.top - height, 1.0f / kPageSize),
          .bounds = toRect(bitmap.left - kMargin, bitmap.top + kMargin - height, 1)};
}

GlyphAtlas::Shelf& GlyphAtlas::FindShelf(int width, int height) {
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : _shelves) {
    if (shelf.height == shelfHeight && shelf.used + width <= kPageSize) return shelf;
  }
  int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
  if (!_page || top + shelfHeight > kPageSize) {
    StartPage();
    top = 0;
  }
  return _shelves.emplace_back(Shelf{.top = top, .height = shelfHeight});
}

bool GlyphAtlas::IsOutdated(const Mesh& mesh, int64_t builtAt) {
  if (_outdatedPages.empty()) return false;
  std::erase_if(_outdatedPages,
                [](const OutdatedPage& outdated) { return outdated.page.expired(); });
  for (const OutdatedPage& outdated : _outdatedPages) {
    // A mesh whose own glyphs filled pages while it was built keeps them: built again, it would
    // only do the same.
    if (outdated.since <= builtAt) continue;
    for (const Mesh::Part& part : mesh.GetParts()) {
      const auto& texture = part.texture;
      if (texture && !outdated.page.owner_before(texture) && !texture.owner_before(outdated.page)) {
        return true;
      }
    }
  }
  return false;
}

// A full page is simply forgotten: the labels that still show its glyphs keep it alive, and those
// that still show the glyphs of the page before it are built again when next drawn.
void GlyphAtlas::StartPage() {
  _entries.clear();
  _shelves.clear();
  ++_turns;
  std::erase_if(_outdatedPages,
                [](const OutdatedPage& outdated) { return outdated.page.expired(); });
  if (!_previousPage.expired()) _outdatedPages.push_back({std::move(_previousPage), _turns});
  _previousPage = _page;
  _page = Texture::CreateCoverage(kPageSize, kPageSize);
}

}  // namespace meridian
