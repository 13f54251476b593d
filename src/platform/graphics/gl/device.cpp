#include "platform/graphics/gl/device.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "foundation/log.h"
#include "platform/graphics/texture.h"

namespace meridian {
namespace {

using PackedVertex = Batcher::PackedVertex;

constexpr std::array<GLuint, 6> kQuadIndices = {0, 1, 2, 2, 3, 0};
constexpr size_t kQuadCorners = 4;
/// The shader compiler's tables take megabytes, and making them again takes some milliseconds, so
/// they are let go of once the programs of a new screen have been built.
constexpr int kFramesBeforeReleasingCompiler = 30;

const void* AsOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

/// A batch of more quads than this that reaches beyond a damaged box is drawn there by its runs of
/// quads that meet the box: the driver shapes every vertex it is given, on this thread, before the
/// scissor drops what lies outside, so that a pattern over the whole screen drawn again in each of
/// many small boxes would cost it all of its quads in each.
constexpr size_t kFewestQuadsToPick = 16;
/// Runs this few quads apart are drawn as one, which costs the driver less than another call.
constexpr size_t kLongestGapInRun = 4;

/// Calls `draw(firstQuad, quads)` for the runs of the batch's quads whose boxes meet `box`, each
/// grown by a pixel, so that no quad that could touch a pixel of the box's scissor is left out.
template <class Draw>
void ForRunsMeeting(std::span<const PackedVertex> vertices, const Box& box, Draw draw) {
  const Box reach{box.min - Vec2(1, 1), box.max + Vec2(1, 1)};
  const size_t quads = vertices.size() / kQuadCorners;
  std::optional<size_t> first;
  size_t last = 0;
  for (size_t quad = 0; quad < quads; ++quad) {
    Box bounds;
    for (size_t corner = 0; corner < kQuadCorners; ++corner) {
      const PackedVertex& vertex = vertices[quad * kQuadCorners + corner];
      bounds.Include({vertex.x, vertex.y});
    }
    if (!bounds.Overlaps(reach)) continue;
    if (first && quad - last > kLongestGapInRun) {
      draw(*first, last + 1 - *first);
      first.reset();
    }
    if (!first) first = quad;
    last = quad;
  }
  if (first) draw(*first, last + 1 - *first);
}

void SetAttribute(GLuint index, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(PackedVertex),
                        AsOffset(offset));
}

/// Calls a function that takes a corner and a size with the nearest whole pixels.
void SetPixelBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Box& box) {
  const auto round = [](float value) { return static_cast<GLint>(std::lround(value)); };
  const GLint left = round(box.min.x);
  const GLint bottom = round(box.min.y);
  set(left, bottom, round(box.max.x) - left, round(box.max.y) - bottom);
}

PixelSize ToPixels(const Box& area) {
  const Vec2 size = area.max - area.min;
  return {static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
}

/// Only the plain shader, of a picture and not a glyph page, is drawn without blending.
bool MayDrawOpaque(const DrawKind& kind) {
  return kind.shader == "Default" && !kind.mask && !kind.picture.isCoverage;
}

void Clear(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Device::Device() {
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  SetAttribute(0, 2, GL_FLOAT, offsetof(PackedVertex, x));
  SetAttribute(1, 2, GL_FLOAT, offsetof(PackedVertex, u));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

Device::~Device() {
  glDeleteFramebuffers(1, &_screen.framebuffer);
  glDeleteRenderbuffers(1, &_screen.colors);
  glDeleteBuffers(1, &_indexBuffer);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteVertexArrays(1, &_vertexArray);
}

void Device::DrawToWindow(std::span<const Batcher::Batch> batches, std::optional<Color> background,
                          const Box& area, std::span<const Box> damage) {
  if (background) background->a = 1;
  _windowArea = area;
  if (_drawsIntoWindow) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Only what lies around the screen; the screen itself is cleared or hidden as it is drawn.
    if (damage.empty() && ToPixels(area) != _windowSize) {
      glDisable(GL_SCISSOR_TEST);
      Clear({0, 0, 0, 1});
    }
    Draw(batches, background, area, /*upsideDown=*/false, /*intoWindow=*/true, damage);
  } else {
    const PixelSize size = ToPixels(area);
    if (!HoldsScreen(size)) damage = {};
    BindScreen(size);
    Draw(batches, background, {{0, 0}, Vec2(size.width, size.height)}, /*upsideDown=*/false,
         /*intoWindow=*/true, damage);
    ShowScreen(area);
  }
  _hasDrawnWindow = true;
}

void Device::ShowScreen(const Box& area) {
  if (!_screen.framebuffer) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _screen.framebuffer);
  glDisable(GL_SCISSOR_TEST);
  Clear({0, 0, 0, 1});
  const auto left = static_cast<GLint>(std::lround(area.min.x));
  const auto bottom = static_cast<GLint>(std::lround(area.min.y));
  glBlitFramebuffer(0, 0, _screen.size.width, _screen.size.height, left, bottom,
                    left + _screen.size.width, bottom + _screen.size.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap Device::ReadScreen() {
  if (!_drawsIntoWindow && !_screen.framebuffer) return {};
  glBindFramebuffer(GL_FRAMEBUFFER, _drawsIntoWindow ? 0 : _screen.framebuffer);
  const PixelSize size = _drawsIntoWindow ? ToPixels(_windowArea) : _screen.size;
  const Vec2 corner = _drawsIntoWindow ? _windowArea.min : Vec2{0, 0};
  Bitmap bitmap{size.width, size.height};
  const size_t row = static_cast<size_t>(bitmap.width) * Bitmap::kChannels;
  bitmap.pixels.resize(row * bitmap.height);
  glReadPixels(static_cast<GLint>(corner.x), static_cast<GLint>(corner.y), bitmap.width,
               bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (int y = 0; y < bitmap.height / 2; ++y) {
    std::swap_ranges(bitmap.pixels.begin() + y * row, bitmap.pixels.begin() + (y + 1) * row,
                     bitmap.pixels.end() - (y + 1) * row);
  }
  return bitmap;
}

std::vector<PictureCopy> Device::TakeCensus() const {
  std::vector<PictureCopy> census = _textures.TakeCensus();
  if (_screen.framebuffer) {
    const PictureCopy screen{.name = "the screen's picture",
                             .size = _screen.size,
                             .format = "RGBA8",
                             .bytes = CountPictureBytes(_screen.size, false, 1),
                             .holders = 1};
    census.insert(
        std::ranges::upper_bound(census, screen.bytes, std::greater(), &PictureCopy::bytes),
        screen);
  }
  return census;
}

void Device::BindScreen(PixelSize size) {
  if (!HoldsScreen(size)) {
    if (!_screen.framebuffer) {
      glGenFramebuffers(1, &_screen.framebuffer);
      glGenRenderbuffers(1, &_screen.colors);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, _screen.colors);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    glBindFramebuffer(GL_FRAMEBUFFER, _screen.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              _screen.colors);
    _screen.size = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _screen.framebuffer);
}

void Device::SetBlending(bool blends) {
  if (blends == _blends) return;
  _blends = blends;
  if (blends) {
    glEnable(GL_BLEND);
  } else {
    glDisable(GL_BLEND);
  }
}

// Textures hold their top row first, which is the wrong way up for OpenGL.
void Device::DrawToTexture(std::span<const Batcher::Batch> batches, Color background,
                           Texture& target, bool isBottomRowFirst) {
  _textures.BindAsTarget(target);
  const Box area{{0, 0}, Vec2(target.GetWidth(), target.GetHeight())};
  Draw(batches, background, area, /*upsideDown=*/!isBottomRowFirst, /*intoWindow=*/false, {});
  target.Touch();
}

void Device::ReadPixels(Texture& target, Bitmap& into) {
  _textures.BindAsTarget(target);
  into.width = target.GetWidth();
  into.height = target.GetHeight();
  into.pixels.resize(static_cast<size_t>(into.width) * into.height * Bitmap::kChannels);
  glReadPixels(0, 0, into.width, into.height, GL_RGBA, GL_UNSIGNED_BYTE, into.pixels.data());
}

void Device::Finish() { glFinish(); }

// Each box of the damage is cleared and drawn on its own, with the batches that meet it.
void Device::Draw(std::span<const Batcher::Batch> batches, std::optional<Color> background,
                  const Box& area, bool upsideDown, bool intoWindow, std::span<const Box> damage) {
  const Vec2 size = area.max - area.min;
  const float up = upsideDown ? -1 : 1;
  const std::array<float, 4> projection = {2 / size.x, up * 2 / size.y, -1, -up};
  const Affine toFramebuffer{{1, 0}, {0, up}, {area.min.x, upsideDown ? area.max.y : area.min.y}};
  const Box target{{0, 0}, size};
  const std::span<const Box> parts = damage.empty() ? std::span(&target, 1) : damage;

  SetPixelBox(glViewport, area);
  glEnable(GL_SCISSOR_TEST);
  UploadVertices(batches);
  for (const Box& part : parts) {
    const Box shown = part.Intersect(target);
    if (shown.IsEmpty()) continue;
    SetPixelBox(glScissor, toFramebuffer.Apply(shown));
    if (background) Clear(*background);
    size_t firstIndex = 0;
    for (const Batcher::Batch& batch : batches) {
      const Batcher::State& state = batch.state;
      const size_t count = batch.vertices.size() / kQuadCorners * kQuadIndices.size();
      const Box clip = state.clip.Intersect(shown);
      firstIndex += count;
      if (clip.IsEmpty() || !batch.box.Overlaps(shown)) continue;
      const Material& material = state.material ? *state.material : _defaultMaterial;
      const ShaderProgram& program = GetProgram(material.GetShader(), state.mask.has_value());
      if (!program.IsValid()) continue;
      program.Use(state, material, projection, _textures);
      if (intoWindow) NoteKind(state, material, program);
      // The window's first picture blends its opaque batches too, which gives the same pixels, so
      // that the driver compiles one kind of drawing for it rather than two.
      SetBlending(!batch.isOpaque || (intoWindow && !_hasDrawnWindow));
      SetPixelBox(glScissor, toFramebuffer.Apply(clip));
      const size_t batchIndex = firstIndex - count;
      if (batch.vertices.size() <= kFewestQuadsToPick * kQuadCorners ||
          clip.Intersect(batch.box) == batch.box) {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, AsOffset(batchIndex * sizeof(GLuint)));
        continue;
      }
      ForRunsMeeting(batch.vertices, clip, [&](size_t quad, size_t quads) {
        glDrawElements(GL_TRIANGLES, quads * kQuadIndices.size(), GL_UNSIGNED_INT,
                       AsOffset((batchIndex + quad * kQuadIndices.size()) * sizeof(GLuint)));
      });
    }
  }
  SetBlending(true);
  _textures.Collect();
  if (_framesSinceBuild && ++*_framesSinceBuild > kFramesBeforeReleasingCompiler) {
    glReleaseShaderCompiler();
    _framesSinceBuild.reset();
  }
}

void Device::ExpectKinds(std::span<const DrawKind> kinds) {
  _expectedKinds.insert(kinds.begin(), kinds.end());
}

void Device::WarmUp(const DrawKind& kind) {
  if (!_readyKinds.insert(kind).second) return;
  const ShaderProgram& program = GetProgram(kind.shader, kind.mask.has_value());
  if (!program.IsValid()) return;
  if (_drawsIntoWindow) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else {
    BindScreen(_screen.framebuffer ? _screen.size : PixelSize{1, 1});
  }
  _hasWarmUpPixel = true;
  DrawWarmUpPixel(kind, program);
  // Clearing less than the whole target, as a damaged box is cleared, draws with a shader of the
  // driver's own, which it compiles the first time: here, in the warm-up pixel's box.
  if (!std::exchange(_hasClearedPart, true)) Clear({0, 0, 0, 1});
}

void Device::WarmUpInPicture(const DrawKind& kind) {
  if (!_readyPictureKinds.insert(kind).second) return;
  const ShaderProgram& program = GetProgram(kind.shader, kind.mask.has_value());
  if (!program.IsValid()) return;
  if (!_warmUpPicture) _warmUpPicture = RenderTexture::Create(1, 1, "warm-up");
  _textures.BindAsTarget(*_warmUpPicture);
  DrawWarmUpPixel(kind, program);
}

void Device::DrawWarmUpPixel(const DrawKind& kind, const ShaderProgram& program) {
  const Box pixel{{0, 0}, {1, 1}};
  SetPixelBox(glViewport, pixel);
  SetPixelBox(glScissor, pixel);
  glEnable(GL_SCISSOR_TEST);
  const GLuint picture = TextureStore::CreateSample(kind.picture);
  std::optional<GLuint> mask;
  if (kind.mask) mask = TextureStore::CreateSample(*kind.mask);
  program.UseSamples(picture, mask, {2, 2, -1, -1});

  constexpr std::array<uint8_t, 4> kWhite = {255, 255, 255, 255};
  const std::array<PackedVertex, kQuadCorners> quad = {
      {{0, 0, 0, 0, kWhite}, {1, 0, 1, 0, kWhite}, {1, 1, 1, 1, kWhite}, {0, 1, 0, 1, kWhite}}};
  glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad.data(), GL_STREAM_DRAW);
  ReserveIndices(1);
  glDrawElements(GL_TRIANGLES, kQuadIndices.size(), GL_UNSIGNED_INT, AsOffset(0));
  if (MayDrawOpaque(kind)) {
    SetBlending(false);
    glDrawElements(GL_TRIANGLES, kQuadIndices.size(), GL_UNSIGNED_INT, AsOffset(0));
    SetBlending(true);
  }
  glDeleteTextures(1, &picture);
  if (mask) glDeleteTextures(1, &*mask);
}

void Device::NoteKind(const Batcher::State& state, const Material& material,
                      const ShaderProgram& program) {
  DrawKind kind{.shader = material.GetShader()};
  if (program.SamplesPictures()) kind.picture = _textures.GetKind(state.texture);
  if (state.mask) kind.mask = _textures.GetKind(state.mask->texture);
  if (!_readyKinds.insert(kind).second || _expectedKinds.contains(kind)) return;
  LogInfo("The window draws a kind that was not warmed up: {}", kind.ToString());
}

void Device::UploadVertices(std::span<const Batcher::Batch> batches) {
  _vertices.clear();
  for (const Batcher::Batch& batch : batches) {
    _vertices.insert(_vertices.end(), batch.vertices.begin(), batch.vertices.end());
  }
  glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(PackedVertex), _vertices.data(),
               GL_STREAM_DRAW);
  ReserveIndices(_vertices.size() / kQuadCorners);
}

void Device::ReserveIndices(size_t quads) {
  if (quads <= _indexedQuads) return;
  _indexedQuads = std::bit_ceil(quads);
  std::vector<GLuint> indices;
  indices.reserve(_indexedQuads * kQuadIndices.size());
  for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
    for (const GLuint corner : kQuadIndices) indices.push_back(quad * kQuadCorners + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(),
               GL_STATIC_DRAW);
}

const ShaderProgram& Device::GetProgram(const std::string& shader, bool masked) {
  const auto [entry, isNew] = _programs.try_emplace({shader, masked}, shader, masked);
  if (isNew) _framesSinceBuild = 0;
  return entry->second;
}

}  // namespace meridian
