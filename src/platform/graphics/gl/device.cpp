#include "platform/graphics/gl/device.h"

#include <bit>
#include <cmath>

#include "foundation/log.h"

namespace meridian {
namespace {

using PackedVertex = Batcher::PackedVertex;

constexpr std::array<GLuint, 6> kQuadIndices = {0, 1, 2, 2, 3, 0};
constexpr size_t kQuadCorners = 4;
/// The shader compiler's tables take megabytes, and making them again takes some milliseconds, so
/// they are let go of once the programs of a new screen have been built.
constexpr int kFramesBeforeReleasingCompiler = 30;

const void* AsOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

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
  glDeleteBuffers(1, &_indexBuffer);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteVertexArrays(1, &_vertexArray);
}

void Device::DrawToWindow(std::span<const Batcher::Batch> batches, Color background,
                          const Box& area) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  Clear({0, 0, 0, 1});
  background.a = 1;
  Draw(batches, background, area, /*upsideDown=*/false);
}

// Textures hold their top row first, which is the wrong way up for OpenGL.
void Device::DrawToTexture(std::span<const Batcher::Batch> batches, Color background,
                           Texture& target) {
  _textures.BindAsTarget(target);
  const Box area{{0, 0}, Vec2(target.GetWidth(), target.GetHeight())};
  Draw(batches, background, area, /*upsideDown=*/true);
}

Bitmap Device::ReadPixels(Texture& target) {
  _textures.BindAsTarget(target);
  Bitmap bitmap{target.GetWidth(), target.GetHeight()};
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height * Bitmap::kChannels);
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

void Device::Finish() { glFinish(); }

void Device::Draw(std::span<const Batcher::Batch> batches, Color background, const Box& area,
                  bool upsideDown) {
  const Vec2 size = area.max - area.min;
  const float up = upsideDown ? -1 : 1;
  const std::array<float, 4> projection = {2 / size.x, up * 2 / size.y, -1, -up};
  const Affine toFramebuffer{{1, 0}, {0, up}, {area.min.x, upsideDown ? area.max.y : area.min.y}};

  SetPixelBox(glViewport, area);
  SetPixelBox(glScissor, area);
  glEnable(GL_SCISSOR_TEST);
  Clear(background);
  UploadVertices(batches);

  size_t firstIndex = 0;
  for (const Batcher::Batch& batch : batches) {
    const Batcher::State& state = batch.state;
    const Material& material = state.material ? *state.material : _defaultMaterial;
    const ShaderProgram& program = GetProgram(material.GetShader(), state.mask.has_value());
    const size_t count = batch.vertices.size() / kQuadCorners * kQuadIndices.size();
    if (program.IsValid()) {
      program.Use(state, material, projection, _textures);
      if (!upsideDown) NoteKind(state, material, program);
      SetPixelBox(glScissor, toFramebuffer.Apply(state.clip));
      glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, AsOffset(firstIndex * sizeof(GLuint)));
    }
    firstIndex += count;
  }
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

  const Box pixel{{0, 0}, {1, 1}};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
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
