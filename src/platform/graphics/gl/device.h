#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "platform/graphics/gl/shader_program.h"
#include "platform/graphics/gl/texture_store.h"
#include "platform/graphics/material.h"
#include "platform/graphics/render/batcher.h"

namespace meridian {

/// Draws batches with OpenGL ES. A context must be current for as long as it lives.
class Device {
 public:
  Device();
  Device(const Device&) = delete;
  ~Device();

  /// `area` is the part of the window that shows the screen; the rest is left black.
  void DrawToWindow(std::span<const Batcher::Batch> batches, Color background, const Box& area);
  void DrawToTexture(std::span<const Batcher::Batch> batches, Color background, Texture& target);
  /// Premultiplied.
  Bitmap ReadPixels(Texture& target);
  void Finish();
  /// Kinds that the window will draw. It logs each other kind that it draws, for the list to grow.
  void ExpectKinds(std::span<const DrawKind> kinds);
  /// Has the driver ready what drawing that kind in the window needs, by drawing a pixel that the
  /// next frame clears.
  void WarmUp(const DrawKind& kind);
  TextureStore& GetTextures() { return _textures; }

 private:
  void Draw(std::span<const Batcher::Batch> batches, Color background, const Box& area,
            bool upsideDown);
  void UploadVertices(std::span<const Batcher::Batch> batches);
  void ReserveIndices(size_t quads);
  const ShaderProgram& GetProgram(const std::string& shader, bool masked);
  /// Of a batch whose textures are bound.
  void NoteKind(const Batcher::State& state, const Material& material,
                const ShaderProgram& program);

  TextureStore _textures;
  std::map<std::pair<std::string, bool>, ShaderProgram> _programs;
  /// Since a program was last built; none while the compiler is let go of.
  std::optional<int> _framesSinceBuild;
  Material _defaultMaterial{"Default"};
  std::vector<Batcher::PackedVertex> _vertices;
  GLuint _vertexArray = 0;
  GLuint _vertexBuffer = 0;
  GLuint _indexBuffer = 0;
  size_t _indexedQuads = 0;
  std::set<DrawKind> _expectedKinds;
  /// What the window has drawn or warmed up.
  std::set<DrawKind> _readyKinds;
};

}  // namespace meridian
