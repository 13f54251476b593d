/*
 * Answers the layout library's questions about fonts, text, style sheets and pictures, and records
 * its drawing calls as the shapes of a PagePicture. Font handles made during layout are looked up
 * again when text is measured and drawn. Paint sets up an empty picture and the page's clip, and
 * the callbacks it sets off append shapes in drawing order, tested against or cut to the top clip.
 * A file that has not arrived counts as absent while its fetch runs, so only a later layout can
 * show it.
 */
#include "platform/web/page_painter.h"

#include <linebreak.h>

#include <cmath>

#include "foundation/text/unicode.h"
#include "platform/graphics/texture.h"
#include "platform/web/web_address.h"

namespace meridian {
namespace {

constexpr int kLargestFont = 200;
constexpr int kBoldWeight = 600;
constexpr int kMaxTiles = 4096;
constexpr float kTallestPage = 200'000;
// In ems.
constexpr float kAscent = 1.03f;
constexpr float kDescent = 0.27f;

Rect ToRect(const litehtml::position& box) {
  return {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
          static_cast<float>(box.height)};
}

Color ToColor(litehtml::web_color color) {
  return Color::FromBytes(color.red, color.green, color.blue, color.alpha);
}

FontFamily FamilyOf(std::string faces) {
  litehtml::lcase(faces);
  // "sans-serif" holds both words, but "sans" comes first, so it is Sans; "Georgia, serif" has no
  // "sans" and is Serif. With neither, both searches give npos and the answer is Sans.
  const auto serif = faces.find("serif");
  return serif < faces.find("sans") ? FontFamily::Serif : FontFamily::Sans;
}

bool IsCollapsibleSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsDrawn(const litehtml::border& side) {
  return side.width > 0 && side.style > litehtml::border_style_hidden;
}

/// Where the first of the repeated tiles starts, so that one of them starts at `origin`.
float FirstTile(float origin, float tileSize, float areaStart) {
  // With origin 30, tiles of 20 and an area from 5, two steps back give -10, the last start at or
  // before 5. The tile size must not be zero.
  return origin - std::ceil((origin - areaStart) / tileSize) * tileSize;
}

}  // namespace

PagePicture PagePainter::Paint(litehtml::document& document) {
  _picture = {};
  _picture.height = std::min<float>(std::max(document.height(), _viewport.height), kTallestPage);
  const Position page(0, 0, _viewport.width, static_cast<int>(_picture.height));
  // The page itself is the bottom clip. The drawing callbacks read the top of this stack, so it
  // has to be filled before draw.
  _clips = {ToRect(page)};
  document.draw(0, 0, 0, &page);
  return std::move(_picture);
}

PagePainter::Handle PagePainter::create_font(const char* faces, int size, int weight,
                                             litehtml::font_style style, unsigned decoration,
                                             litehtml::font_metrics* metrics) {
  const auto em = static_cast<float>(std::clamp(size, 1, kLargestFont));
  // The metrics are fixed shares of the em, whichever font is chosen: 16 gives 16 above the
  // baseline and 4 below, a height of 20.
  metrics->ascent = static_cast<int>(std::lround(em * kAscent));
  metrics->descent = static_cast<int>(std::lround(em * kDescent));
  metrics->height = metrics->ascent + metrics->descent;
  metrics->x_height = static_cast<int>(em / 2);
  _fonts.push_back({&Font::Get(FamilyOf(faces), weight >= kBoldWeight), em,
                    style == litehtml::fontStyleItalic, decoration, metrics->ascent});
  return _fonts.size();
}

int PagePainter::text_width(const char* text, Handle handle) {
  const PageFont& font = _fonts.at(handle - 1);
  float width = 0;
  for (const char32_t character : ToUtf32(text)) width += font.font->FindGlyph(character).advance;
  return static_cast<int>(std::lround(width * font.size));
}

// Lines may break between any two pieces, so this keeps punctuation with its neighbour.
void PagePainter::split_text(const char* text, const std::function<void(const char*)>& onWord,
                             const std::function<void(const char*)>& onSpace) {
  const std::string_view all = text;
  std::string breaks(all.size(), LINEBREAK_NOBREAK);
  // One value is written for each byte, and bytes inside a character do not allow a break, so
  // pieces end on whole characters. "Hi, 你好。" gives "Hi,", a space, "你" and "好。".
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text), all.size(), "zh", breaks.data());
  std::string word;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const bool isSpace = IsCollapsibleSpace(all[i]);
    if (!isSpace) word += all[i];
    const bool endsWord = isSpace || breaks[i] <= LINEBREAK_ALLOWBREAK || i + 1 == all.size();
    // The text handed over lives only for the call, and the exchange leaves an empty word for the
    // next piece.
    if (endsWord && !word.empty()) onWord(std::exchange(word, {}).c_str());
    if (isSpace) onSpace(std::string(1, all[i]).c_str());
  }
}

void PagePainter::transform_text(std::string& text, litehtml::text_transform transform) {
  if (transform == litehtml::text_transform_lowercase) return litehtml::lcase(text);
  const std::size_t count = transform == litehtml::text_transform_capitalize ? 1 : text.size();
  for (std::size_t i = 0; i < std::min(count, text.size()); ++i) {
    // Only ASCII letters change; the bytes of longer UTF-8 characters lie outside a to z.
    if (text[i] >= 'a' && text[i] <= 'z') text[i] += 'A' - 'a';
  }
}

void PagePainter::draw_text(Handle, const char* text, Handle handle, litehtml::web_color color,
                            const Position& position) {
  const PageFont& font = _fonts.at(handle - 1);
  const Rect rect = ToRect(position);
  // A word is kept or dropped whole, judged by the middle of its left edge; it is not cut at the
  // clip.
  if (!_clips.back().Contains({rect.x, rect.Center().y})) return;
  const float baseline = rect.y + static_cast<float>(font.ascent);
  _picture.shapes.push_back(
      PagePicture::Word{rect, text, font.font, font.size, baseline, font.italic, ToColor(color)});
  if (font.decoration & litehtml::font_decoration_underline) {
    AddBox({rect.x, baseline + std::ceil(font.size / 6), rect.width, 1}, color);
  }
  if (font.decoration & litehtml::font_decoration_linethrough) {
    AddBox({rect.x, std::round(rect.Center().y), rect.width, 1}, color);
  }
}

void PagePainter::draw_list_marker(Handle, const litehtml::list_marker& marker) {
  const Rect rect = ToRect(marker.pos);
  const bool isSquare = marker.marker_type == litehtml::list_style_type_square;
  const bool isRing = marker.marker_type == litehtml::list_style_type_circle;
  AddBox(rect, marker.color, isSquare ? 0 : rect.width / 2, isRing ? 1 : 0);
}

void PagePainter::draw_background(Handle, const litehtml::background_paint& background) {
  // The root's background covers the whole page rather than its own box.
  const Rect area = background.is_root ? _clips.front() : ToRect(background.clip_box);
  AddBox(area, background.color, static_cast<float>(background.border_radius.top_left_x));
  if (!background.image.empty()) AddBackgroundImage(background, Clip(area));
}

void PagePainter::AddBackgroundImage(const litehtml::background_paint& background,
                                     const Rect& area) {
  const auto texture =
      _resources.FindPicture(Resolve(background.image, background.baseurl.c_str()));
  Rect first = ToRect({background.position_x, background.position_y, background.image_size.width,
                       background.image_size.height});
  // This has to come before FirstTile, which divides by the tile's size.
  if (!texture || first.IsEmpty()) return;
  const bool both = background.repeat == litehtml::background_repeat_repeat;
  Vec2 end = first.Max();
  if (both || background.repeat == litehtml::background_repeat_repeat_x) {
    first.x = FirstTile(first.x, first.width, area.x);
    end.x = area.Max().x;
  }
  if (both || background.repeat == litehtml::background_repeat_repeat_y) {
    first.y = FirstTile(first.y, first.height, area.y);
    end.y = area.Max().y;
  }
  // Rows and tiles draw on one allowance, which bounds the shapes that a tiny picture can add.
  // Tiles of 1 pixel over 400 by 400 cost 401 a row, so they stop in the eleventh row.
  int left = kMaxTiles;
  for (Rect row = first; row.y < end.y && left-- > 0; row.y += first.height) {
    for (Rect tile = row; tile.x < end.x && left-- > 0; tile.x += first.width) {
      const Rect shown = tile.Intersection(area);
      // The whole tile goes along with the visible part, since PageGraphic works out texture
      // coordinates from both.
      if (!shown.IsEmpty()) _picture.shapes.push_back(PagePicture::Image{shown, tile, texture});
    }
  }
}

void PagePainter::draw_borders(Handle, const litehtml::borders& borders, const Position& position,
                               bool) {
  // A rounded border becomes a single ring, so the top side's colour and width and the top left
  // radius stand for all four.
  if (borders.radius.top_left_x > 0 && IsDrawn(borders.top) && IsDrawn(borders.left)) {
    return AddBox(ToRect(position), borders.top.color,
                  static_cast<float>(borders.radius.top_left_x),
                  static_cast<float>(borders.top.width));
  }
  const auto [x, y, width, height] = position;
  const std::pair<const litehtml::border&, Position> sides[] = {
      {borders.left, {x, y, borders.left.width, height}},
      {borders.right, {x + width - borders.right.width, y, borders.right.width, height}},
      {borders.top, {x, y, width, borders.top.width}},
      {borders.bottom, {x, y + height - borders.bottom.width, width, borders.bottom.width}},
  };
  // Top and bottom come last and so lie over the left and right sides where they meet.
  for (const auto& [side, box] : sides) {
    if (IsDrawn(side)) AddBox(ToRect(box), side.color);
  }
}

void PagePainter::AddBox(const Rect& rect, litehtml::web_color color, float radius,
                         float lineWidth) {
  const Rect shown = Clip(rect);
  if (color.alpha == 0 || shown.IsEmpty()) return;
  _picture.shapes.push_back(PagePicture::Box{shown, ToColor(color), radius, lineWidth});
}

Rect PagePainter::Clip(const Rect& rect) const { return rect.Intersection(_clips.back()); }

void PagePainter::set_clip(const Position& position, const litehtml::border_radiuses&, bool, bool) {
  // Cutting the new clip by the current one makes the top of the stack the overlap of all below
  // it. The radii are not used, so clips have square corners.
  _clips.push_back(Clip(ToRect(position)));
}

void PagePainter::del_clip() {
  // The page's own clip stays, so back() still has an entry after an extra call.
  if (_clips.size() > 1) _clips.pop_back();
}

void PagePainter::load_image(const char* source, const char* base, bool) {
  // The result is not needed here: asking is what starts the fetch.
  _resources.FindPicture(Resolve(source, base));
}

void PagePainter::get_image_size(const char* source, const char* base, litehtml::size& size) {
  const auto texture = _resources.FindPicture(Resolve(source, base));
  // Until the picture is here it measures 0 by 0, so its real size counts only in a layout made
  // after it arrives.
  size.width = texture ? texture->GetWidth() : 0;
  size.height = texture ? texture->GetHeight() : 0;
}

void PagePainter::import_css(std::string& text, const std::string& url, std::string& base) {
  // The base becomes the sheet's own address, so that references inside it are resolved against
  // the sheet and not the page.
  base = Resolve(url, base.c_str());
  // The library follows imports without limit, so a sheet is given to it only once.
  if (!_importedSheets.insert(base).second) return;
  if (const std::string* sheet = _resources.FindBytes(base)) text = *sheet;
}

std::string PagePainter::Resolve(const std::string& reference, const char* base) const {
  // The library leaves the quotes on the address of an `@import "..."`.
  const bool quoted = reference.size() >= 2 && (reference[0] == '"' || reference[0] == '\'');
  const std::string address = quoted ? reference.substr(1, reference.size() - 2) : reference;
  // An empty address stays empty, and PageResources does not fetch that. Without a base, the
  // page's own address serves.
  return address.empty() ? "" : ResolveUrl(base && *base ? base : _baseUrl, address);
}

void PagePainter::get_media_features(litehtml::media_features& media) const {
  media = {};
  media.type = litehtml::media_type_screen;
  media.width = media.device_width = _viewport.width;
  media.height = media.device_height = _viewport.height;
  media.color = 8;
  media.resolution = 96;
}

void PagePainter::get_language(std::string& language, std::string& culture) const {
  language = "zh";
  culture = "TW";
}

}  // namespace meridian
