#pragma once

#include <map>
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
  TextureStore& GetTextures() { return _textures; }

 private:
  void Draw(std::span<const Batcher::Batch> batches, Color background, const Box& area,
            bool upsideDown);
  void UploadVertices(std::span<const Batcher::Batch> batches);
  void ReserveIndices(size_t quads);
  const ShaderProgram& GetProgram(const std::string& shader, bool masked);

  TextureStore _textures;
  std::map<std::pair<std::string, bool>, ShaderProgram> _programs;
  Material _defaultMaterial{"Default"};
  std::vector<Batcher::PackedVertex> _vertices;
  GLuint _vertexArray = 0;
  GLuint _vertexBuffer = 0;
  GLuint _indexBuffer = 0;
  size_t _indexedQuads = 0;
};

}  // namespace meridian
