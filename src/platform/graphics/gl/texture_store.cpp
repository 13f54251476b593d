#include "platform/graphics/gl/texture_store.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

#include "platform/graphics/render/mipmaps.h"
#include "platform/graphics/render/picture_bands.h"

namespace meridian {
namespace {

constexpr int64_t kFramesInUse = 20;
/// Room for a screenful of pictures that come and go.
constexpr int64_t kSparePixels = 1'500'000;
/// The same two while new pictures arrive, which is when the most memory is needed.
constexpr int64_t kFramesOnScreen = 2;
constexpr int64_t kSparePixelsWhenTight = 400'000;

void SetWrap(TextureWrap wrap) {
  const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

GLuint CreateBoundTexture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  SetWrap(TextureWrap::Clamp);
  return name;
}

void UploadColors(PixelSize size, const void* pixels) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void UploadPlain(uint32_t color) { UploadColors({1, 1}, &color); }

// Coverage in all four channels is premultiplied white.
void SwizzleCoverage() {
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

/// Of a copy that was kept otherwise before, or in a texture name used again.
void SwizzleColours() {
  const std::pair<GLenum, GLint> channels[] = {{GL_TEXTURE_SWIZZLE_G, GL_GREEN},
                                               {GL_TEXTURE_SWIZZLE_B, GL_BLUE},
                                               {GL_TEXTURE_SWIZZLE_A, GL_ALPHA}};
  for (const auto [channel, source] : channels) glTexParameteri(GL_TEXTURE_2D, channel, source);
}

/// A level of `width` x `height` premultiplied colours, or their coverage: the opacity alone.
void UploadLevel(GLint level, PixelSize size, const uint8_t* pixels, bool isCoverage) {
  if (!isCoverage) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.width, size.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
    return;
  }
  const std::vector<uint8_t> coverage =
      pixels ? Bitmap::TakeCoverage(pixels, size.width * size.height) : std::vector<uint8_t>();
  glTexImage2D(GL_TEXTURE_2D, level, GL_R8, size.width, size.height, 0, GL_RED, GL_UNSIGNED_BYTE,
               pixels ? coverage.data() : nullptr);
}

/// Answers the number of levels.
int UploadMipmaps(const Mipmaps& picture, bool isCoverage) {
  // Said first, so that the driver sets aside room for all the levels at once.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, picture.levels.size() - 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  picture.levels.size() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  isCoverage ? SwizzleCoverage() : SwizzleColours();
  for (GLint level = 0; const Bitmap& bitmap : picture.levels) {
    UploadLevel(level++, {bitmap.width, bitmap.height}, bitmap.pixels.data(), isCoverage);
  }
  return static_cast<int>(picture.levels.size());
}

void AllocateCoverage(PixelSize size) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.width, size.height, 0, GL_RED, GL_UNSIGNED_BYTE,
               std::vector<uint8_t>(size.width * size.height).data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  SwizzleCoverage();
}

}  // namespace

TextureStore::TextureStore() : _white(CreateBoundTexture()) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  UploadPlain(0xffffffff);
}

TextureStore::~TextureStore() {
  glDeleteTextures(1, &_white);
  for (const auto& [texture, copy] : _copies) Free(copy);
  for (const auto& [copy, frame] : _gone) Free(copy);
}

void TextureStore::Bind(Texture* texture) {
  if (texture) {
    Prepare(*texture);
  } else {
    glBindTexture(GL_TEXTURE_2D, _white);
  }
}

void TextureStore::BindAsTarget(Texture& texture) {
  Copy& copy = Prepare(texture);
  const bool isNew = copy.framebuffer == 0;
  if (isNew) glGenFramebuffers(1, &copy.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
  if (isNew) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
  }
}

bool TextureStore::Request(Texture& texture) {
  const auto found = _copies.find(texture.weak_from_this());
  const bool isStale = texture._source == Texture::Source::File && texture._isDirty;
  // A copy whose bands are still arriving is wanted as much as a whole one.
  if (found != _copies.end() && found->second.isPartial) found->second.lastWanted = _frame;
  if (found == _copies.end() || isStale || found->second.isPartial) {
    texture.StartDecoding();
    return false;
  }
  found->second.lastWanted = _frame;
  return true;
}

bool TextureStore::Fill(Texture& texture, std::chrono::steady_clock::time_point deadline) {
  if (!texture.AwaitDecoding(deadline)) return false;
  const auto found = _copies.find(texture.weak_from_this());
  const bool isWhole = found != _copies.end() && !found->second.isPartial && !texture._isDirty;
  if (isWhole || texture._source != Texture::Source::File || !texture.GetBands()) {
    Bind(&texture);
    return true;
  }
  const auto [entry, isNew] = _copies.try_emplace(texture.weak_from_this());
  Copy& copy = entry->second;
  copy.lastWanted = _frame;
  if (isNew) copy.name = CreateBoundTexture();
  return UploadBands(texture, copy, deadline);
}

bool TextureStore::Reserve(Texture& texture) {
  if (!Request(texture)) return false;
  _copies.at(texture.weak_from_this()).lastWanted = _frame + kFramesInUse;
  return true;
}

void TextureStore::Trim() {
  ++_frame;
  FreeUnwanted(kFramesInUse, kSparePixels);
}

void TextureStore::MakeRoom() {
  FreeGone();
  FreeUnwanted(kFramesOnScreen, kSparePixelsWhenTight);
  // A picture is too large for the gaps in the heap, so they are of no use to it either. Walking
  // the heap takes a few tenths of a millisecond, so it waits until a copy has been freed: the
  // frames that take the rest of a picture's bands free none.
  if (std::exchange(_hasFreed, false)) malloc_trim(0);
}

void TextureStore::FreeUnwanted(int64_t frames, int64_t sparePixels) {
  Collect();
  std::vector<decltype(_copies)::iterator> spare;
  for (auto entry = _copies.begin(); entry != _copies.end(); ++entry) {
    const std::shared_ptr<Texture> texture = entry->first.lock();
    if (texture->_source != Texture::Source::File || texture->IsPinned()) continue;
    if (_frame - entry->second.lastWanted > frames) spare.push_back(entry);
  }
  std::ranges::sort(spare, std::greater(), [](auto entry) { return entry->second.lastWanted; });
  for (const auto entry : spare) {
    const int64_t pixels = entry->second.size.width * entry->second.size.height;
    if (pixels <= sparePixels) {
      sparePixels -= pixels;
      continue;
    }
    // Bands that came after the copy was freed would be all that a new one held.
    if (entry->second.isPartial) entry->first.lock()->StopDecoding();
    Free(entry->second);
    _copies.erase(entry);
  }
}

PictureKind TextureStore::GetKind(Texture* texture) const {
  const auto found = texture ? _copies.find(texture->weak_from_this()) : _copies.end();
  if (found == _copies.end()) return PictureKind::Of({1, 1}, false, false, false);
  const Copy& copy = found->second;
  return PictureKind::Of(copy.size, copy.isCoverage, copy.hasMipmaps,
                         copy.wrap == TextureWrap::Repeat);
}

// Made as the uploads above make pictures of that kind, for the driver to see the same.
GLuint TextureStore::CreateSample(const PictureKind& kind) {
  const GLuint name = CreateBoundTexture();
  const PixelSize size = kind.GetSmallestSize();
  if (kind.hasMipmaps) {
    Mipmaps picture;
    for (PixelSize level = size; level.width > 0 && level.height > 0;
         level = {level.width / 2, level.height / 2}) {
      picture.levels.push_back(
          {level.width, level.height,
           std::vector<uint8_t>(level.width * level.height * Bitmap::kChannels)});
    }
    UploadMipmaps(picture, kind.isCoverage);
  } else if (kind.isCoverage) {
    AllocateCoverage(size);
  } else {
    UploadColors(size, std::vector<uint32_t>(size.width * size.height).data());
  }
  if (kind.repeats) SetWrap(TextureWrap::Repeat);
  return name;
}

void TextureStore::Collect() {
  std::erase_if(_gone, [&](const auto& gone) {
    if (gone.second == _frame) return false;
    Free(gone.first);
    return true;
  });
  std::erase_if(_copies, [&](const auto& entry) {
    if (!entry.first.expired()) return false;
    _gone.emplace_back(entry.second, _frame);
    return true;
  });
}

void TextureStore::FreeGone() {
  Collect();
  for (const auto& [copy, frame] : std::exchange(_gone, {})) Free(copy);
}

TextureStore::Copy& TextureStore::Prepare(Texture& texture) {
  const auto [entry, isNew] = _copies.try_emplace(texture.weak_from_this());
  Copy& copy = entry->second;
  copy.lastWanted = _frame;
  if (isNew) copy.name = CreateBoundTexture();
  glBindTexture(GL_TEXTURE_2D, copy.name);
  if (isNew || texture._isDirty || copy.isPartial) Upload(texture, copy);
  if (copy.wrap != texture._wrap) SetWrap(copy.wrap = texture._wrap);
  return copy;
}

void TextureStore::Upload(Texture& texture, Copy& copy) {
  PixelSize size = texture._size;
  int levels = 1;
  bool isCoverage = texture._source == Texture::Source::Coverage;
  switch (texture._source) {
    case Texture::Source::None:
      // A picture that a camera draws into is cleared by the driver, rather than from clear
      // memory of its size, which would add to the peak as a screen's pictures arrive.
      UploadColors(size, nullptr);
      ClearNew(copy);
      break;
    case Texture::Source::File:
      if (texture.GetBands()) {
        UploadBands(texture, copy, std::nullopt);
        return;
      }
      if (const std::optional<Mipmaps> picture = texture.TakeDecodedFile()) {
        // Without its largest level, it is smaller than the texture.
        size = {picture->levels.front().width, picture->levels.front().height};
        levels = UploadMipmaps(*picture, texture.IsKeptAsCoverage());
        isCoverage = texture.IsKeptAsCoverage();
      } else {
        SwizzleColours();
        UploadPlain(0);
      }
      break;
    case Texture::Source::Pixels:
      if (copy.isCoverage) SwizzleColours();
      UploadColors(size, texture._pixels.data());
      break;
    case Texture::Source::Coverage:
      UploadCoverage(texture, copy.size != size);
      break;
  }
  copy.size = size;
  copy.isCoverage = isCoverage;
  copy.hasMipmaps = levels > 1;
  copy.levels = levels;
  copy.isPartial = false;
  texture._isDirty = false;
}

bool TextureStore::UploadBands(Texture& texture, Copy& copy,
                               std::optional<std::chrono::steady_clock::time_point> deadline) {
  PictureBands& bands = *texture.GetBands();
  const PixelSize size = bands.GetSize();
  const bool isCoverage = texture.IsKeptAsCoverage();
  glBindTexture(GL_TEXTURE_2D, copy.name);
  while (true) {
    while (std::optional<PictureBands::Band> band = bands.Take()) {
      if (!std::exchange(copy.isPartial, true)) {
        // Room for the picture, in the form that a whole one of a single level takes.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        isCoverage ? SwizzleCoverage() : SwizzleColours();
        UploadLevel(0, size, nullptr, isCoverage);
      }
      if (isCoverage) {
        const std::vector<uint8_t> coverage =
            Bitmap::TakeCoverage(band->pixels.data(), size.width * band->rows);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, band->top, size.width, band->rows, GL_RED,
                        GL_UNSIGNED_BYTE, coverage.data());
      } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, band->top, size.width, band->rows, GL_RGBA,
                        GL_UNSIGNED_BYTE, band->pixels.data());
      }
      bands.GiveBack(std::move(band->pixels));
    }
    if (bands.IsDone()) break;
    // What the decoding threads have begun stays theirs.
    if (!deadline && !bands.IsBegun() && bands.Resume()) {
      bands.Decode();
      continue;
    }
    texture.ContinueDecoding();
    if (deadline && std::chrono::steady_clock::now() >= *deadline) return false;
    bands.Await(deadline.value_or(std::chrono::steady_clock::time_point::max()));
  }
  const bool isWhole = texture.TakeDecodedFile().has_value();
  if (!isWhole) {
    SwizzleColours();
    UploadPlain(0);
  }
  copy.size = texture._size;
  copy.isCoverage = isWhole && isCoverage;
  copy.hasMipmaps = false;
  copy.levels = 1;
  copy.isPartial = false;
  texture._isDirty = false;
  if (copy.wrap != texture._wrap) SetWrap(copy.wrap = texture._wrap);
  return true;
}

void TextureStore::UploadCoverage(Texture& texture, bool isNew) {
  if (isNew) AllocateCoverage(texture._size);
  for (const Texture::Block& block : std::exchange(texture._newBlocks, {})) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width,
                    block.coverage.size() / block.width, GL_RED, GL_UNSIGNED_BYTE,
                    block.coverage.data());
  }
}

void TextureStore::ClearNew(Copy& copy) {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  if (!copy.framebuffer) glGenFramebuffers(1, &copy.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
  const GLboolean scissors = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  if (scissors) glEnable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

std::vector<PictureCopy> TextureStore::TakeCensus() const {
  std::vector<PictureCopy> census;
  const auto add = [&](const Copy& copy, const std::shared_ptr<Texture>& texture) {
    // A partial copy has room for the whole picture from its first band.
    const PixelSize size = copy.isPartial && texture ? texture->_size : copy.size;
    census.push_back({
        .name = texture ? texture->GetName() : "(gone)",
        .size = size,
        .format = copy.isCoverage ? "R8" : "RGBA8",
        .levels = copy.levels,
        .bytes = CountPictureBytes(size, copy.isCoverage, copy.levels),
        .isPinned = texture && texture->IsPinned(),
        .isPartial = copy.isPartial,
        .idleFrames = _frame - copy.lastWanted,
        // Less the census's own hold.
        .holders = texture ? texture.use_count() - 1 : 0,
    });
  };
  for (const auto& [texture, copy] : _copies) add(copy, texture.lock());
  for (const auto& [copy, frame] : _gone) add(copy, nullptr);
  std::ranges::sort(census, std::greater(), &PictureCopy::bytes);
  return census;
}

void TextureStore::Free(const Copy& copy) {
  _hasFreed = true;
  glDeleteFramebuffers(1, &copy.framebuffer);
  glDeleteTextures(1, &copy.name);
}

}  // namespace meridian
