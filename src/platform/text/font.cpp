/*
 * Opens the Noto CJK faces through FreeType, finds the glyph for a character and draws glyphs as
 * coverage bitmaps. A font is made when first asked for, or earlier on the thread that `OpenAhead`
 * starts. `FindGlyph` answers an index together with the font that it belongs to, and `Rasterize`
 * must be called on that font. A FreeType face holds one size and one loaded glyph at a time, so
 * both methods use it under its mutex.
 */
#include "platform/text/font.h"

#include <ft2build.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "platform/scene/engine.h"

namespace meridian {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/opentype/noto/";
/// The place of the Traditional Chinese face in each collection.
constexpr FT_Long kTraditionalChineseFace = 3;

FT_F26Dot6 ToFixed(float pixels) { return std::lround(pixels * 64); }

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_Stroke(&glyph, stroker, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{.width = static_cast<int>(source.width),
                     .height = static_cast<int>(source.rows),
                     .left = glyph.left,
                     .top = glyph.top,
                     .coverage = std::vector<uint8_t>(size_t{source.width} * source.rows)};
  for (int row = 0; row < bitmap.height; ++row) {
    // Rows in FreeType's buffer lie a pitch apart, which may be more than the width; the copy has
    // no gaps.
    std::copy_n(source.buffer + row * source.pitch, bitmap.width,
                bitmap.coverage.begin() + row * bitmap.width);
  }
  return bitmap;
}

/// A `count` of 0 is a seek, whose success is answered with 0 too.
unsigned long ReadStream(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                         unsigned long count) {
  if (count == 0) return 0;
  auto* file = static_cast<std::FILE*>(stream->descriptor.pointer);
  return std::fseek(file, offset, SEEK_SET) == 0 ? std::fread(buffer, 1, count, file) : 0;
}

/// FreeType would map the file, and its scattered glyphs would draw most of it into memory.
bool OpenStream(const std::string& path, FT_StreamRec& stream) {
  std::error_code error;
  stream.size = std::filesystem::file_size(path, error);
  stream.descriptor.pointer = error ? nullptr : std::fopen(path.c_str(), "rbe");
  stream.read = ReadStream;
  stream.close = [](FT_Stream self) {
    std::fclose(static_cast<std::FILE*>(self->descriptor.pointer));
  };
  return stream.descriptor.pointer != nullptr;
}

const LaunchHook kOpenFacesAhead(LaunchHook::When::BeforeGame, Font::OpenAhead);

}  // namespace

struct Font::Face {
  // Ending the library ends its face too, which closes the file through `stream`. Members are
  // destroyed after this body, so the stream is still there.
  ~Face() { FT_Done_FreeType(library); }

  /// Null when it cannot be read.
  FT_Glyph LoadOutline(uint32_t index, float size) {
    const std::scoped_lock lock(mutex);
    FT_Glyph glyph = nullptr;
    // A resolution of 0 stands for 72 dots per inch, which makes a point one pixel. Setting the
    // size and loading share one lock, and the glyph is copied out, because the next load
    // overwrites the face's own.
    if (FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0) == 0 &&
        FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0) {
      FT_Get_Glyph(face->glyph, &glyph);
    }
    return glyph;
  }

  /// Guards `face`.
  std::mutex mutex;
  FT_StreamRec stream{};
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::unordered_map<char32_t, Glyph> glyphs;
};

// The serif fonts ask for the sans ones while they are made, so the sans ones are finished first
// and destroyed last. A constructor that throws leaves its static unmade, and the next call tries
// again.
Font& Font::Get(FontFamily family, bool bold) {
  if (family == FontFamily::Sans) {
    static Font regular("NotoSansCJK-Regular.ttc", nullptr);
    static Font heavy("NotoSansCJK-Bold.ttc", nullptr);
    return bold ? heavy : regular;
  }
  static Font regular("NotoSerifCJK-Regular.ttc", &Get(FontFamily::Sans, false));
  static Font heavy("NotoSerifCJK-Bold.ttc", &Get(FontFamily::Sans, true));
  return bold ? heavy : regular;
}

void Font::OpenAhead() {
  // The future of `std::async` waits for its work when destroyed. A temporary would hold up the
  // caller here; a static one waits no earlier than the program's exit.
  [[maybe_unused]] static const auto opening = std::async(std::launch::async, [] {
    for (const FontFamily family : {FontFamily::Serif, FontFamily::Sans}) {
      for (const bool bold : {false, true}) Get(family, bold);
    }
  });
}

Font::Font(const char* file, Font* fallback)
    : _face(std::make_unique<Face>()), _fallback(fallback) {
  const std::string path = std::string(kFontFolder) + file;
  const FT_Open_Args source{.flags = FT_OPEN_STREAM, .stream = &_face->stream};
  if (FT_Init_FreeType(&_face->library) != 0 || !OpenStream(path, _face->stream) ||
      FT_Open_Face(_face->library, &source, kTraditionalChineseFace, &_face->face) != 0) {
    throw std::runtime_error("Cannot read the font " + path + ": install fonts-noto-cjk.");
  }
}

Font::~Font() = default;

Font::Glyph Font::FindGlyph(char32_t character) {
  const auto [entry, isNew] = _face->glyphs.try_emplace(character);
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;

  const std::scoped_lock lock(_face->mutex);
  const FT_UInt index = FT_Get_Char_Index(_face->face, character);
  // The fallback's glyph is kept under this face's character but names the fallback as its font.
  // The sans fonts have no fallback, so there a missing character keeps index 0.
  if (index == 0 && _fallback) return glyph = _fallback->FindGlyph(character);
  FT_Fixed advance = 0;
  // Unscaled advances are in font units, whatever size was set last: 500 units at 1000 to the em
  // give 0.5.
  FT_Get_Advance(_face->face, index, FT_LOAD_NO_SCALE, &advance);
  return glyph = {this, index, static_cast<float>(advance) / _face->face->units_per_EM};
}

GlyphBitmap Font::Rasterize(uint32_t index, float size, float outline) {
  FT_Glyph glyph = _face->LoadOutline(index, size);
  if (!glyph) return {};
  if (outline > 0) Grow(_face->library, glyph, outline);
  GlyphBitmap bitmap;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_LIGHT, nullptr, /*destroy=*/true) == 0) {
    bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  // A successful conversion has already replaced the outline and a failed one has left it, so this
  // frees whichever remains.
  FT_Done_Glyph(glyph);
  return bitmap;
}

}  // namespace meridian
