#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace meridian {

enum class FontFamily : uint8_t { Sans, Serif };

/// A glyph's coverage, top row first. `left` and `top` lead from the pen to its top left corner.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;
};

/// One typeface. Fonts are read-only resources of the process. Only `Rasterize` may be called
/// off the game's thread.
class Font {
 public:
  struct Glyph {
    Font* font = nullptr;
    /// Zero is the font's box for a character that it lacks.
    uint32_t index = 0;
    /// In ems.
    float advance = 0;
  };

  /// Throws, naming the package to install, when the font's file cannot be read.
  static Font& Get(FontFamily family, bool bold);
  /// Opens every face on another thread, so that the first text in a face does not wait for its
  /// file. A face that is asked for meanwhile is waited for; one that fails throws when asked for.
  static void OpenAhead();

  ~Font();

  /// A character that the serif face lacks is taken from the sans one.
  Glyph FindGlyph(char32_t character);
  /// Sizes are pixels. A positive `outline` grows the shape by that much on every side.
  GlyphBitmap Rasterize(uint32_t glyph, float size, float outline);

 private:
  struct Face;

  Font(const char* file, Font* fallback);

  std::unique_ptr<Face> _face;
  Font* _fallback;
};

}  // namespace meridian
