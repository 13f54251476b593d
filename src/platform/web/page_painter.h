/*
 * Declares the go-between through which litehtml lays out and draws a page. The library calls the
 * private overrides by way of document_container: those for fonts, text and files while it builds
 * and lays out the document, those for drawing from within Paint. These calls share the font list,
 * the clip stack and the set of imported sheets, so a handle has meaning only for the painter that
 * gave it out.
 */
#pragma once

#include <litehtml.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform/web/page_picture.h"
#include "platform/web/page_resources.h"

namespace meridian {

/// Gives the layout library our fonts and the page's resources, and records what it draws.
class PagePainter final : public litehtml::document_container {
 public:
  /// Serves one document, which it must outlive.
  PagePainter(PageResources& resources, std::string url, litehtml::position viewport)
      : _resources(resources), _baseUrl(std::move(url)), _viewport(viewport) {}

  // The document must have been made with this painter and laid out already, as its height and
  // font handles are used here.
  PagePicture Paint(litehtml::document& document);

 private:
  using Handle = litehtml::uint_ptr;
  using Position = litehtml::position;

  struct PageFont {
    Font* font = nullptr;
    float size = 0;
    bool italic = false;
    unsigned decoration = 0;
    // In whole pixels, as reported to the library, so that the baseline fits its line boxes.
    int ascent = 0;
  };

  Handle create_font(const char* faces, int size, int weight, litehtml::font_style style,
                     unsigned decoration, litehtml::font_metrics* metrics) override;
  int text_width(const char* text, Handle font) override;
  void split_text(const char* text, const std::function<void(const char*)>& onWord,
                  const std::function<void(const char*)>& onSpace) override;
  void transform_text(std::string& text, litehtml::text_transform transform) override;
  void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                 const Position& position) override;
  void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
  void draw_background(Handle, const litehtml::background_paint& background) override;
  void draw_borders(Handle, const litehtml::borders& borders, const Position& position,
                    bool) override;
  void set_clip(const Position& position, const litehtml::border_radiuses&, bool, bool) override;
  void del_clip() override;
  void load_image(const char* source, const char* base, bool) override;
  void get_image_size(const char* source, const char* base, litehtml::size& size) override;
  void import_css(std::string& text, const std::string& url, std::string& base) override;
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(std::string& language, std::string& culture) const override;

  void get_client_rect(Position& client) const override { client = _viewport; }
  // 72 points are 96 pixels. The division drops fractions, so 10 points give 13.
  int pt_to_px(int points) const override { return points * 4 / 3; }
  int get_default_font_size() const override { return 16; }
  const char* get_default_font_name() const override { return "sans-serif"; }

  // Links and clicks go through the page's own tree, and the view has no caption or cursor.
  void delete_font(Handle) override {}
  void set_caption(const char*) override {}
  void set_base_url(const char*) override {}
  void set_cursor(const char*) override {}
  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
  litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                        const litehtml::document::ptr&) override {
    // Null leaves the library to make its own element.
    return nullptr;
  }

  std::string Resolve(const std::string& reference, const char* base) const;
  Rect Clip(const Rect& rect) const;
  void AddBox(const Rect& rect, litehtml::web_color color, float radius = 0, float lineWidth = 0);
  void AddBackgroundImage(const litehtml::background_paint& background, const Rect& area);

  PageResources& _resources;
  std::string _baseUrl;
  Position _viewport;
  std::deque<PageFont> _fonts;  // A handle is an index plus one.
  // Holds resolved addresses, entered at the first request whether or not the sheet was here. A
  // sheet that arrives later therefore needs a new painter.
  std::set<std::string> _importedSheets;
  // The page comes first, then the nested clips, each inside the one before. Empty until Paint.
  std::vector<Rect> _clips;
  // Filled during Paint and then moved out to its caller.
  PagePicture _picture;
};

}  // namespace meridian
