#pragma once

#include <GLES3/gl3.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/render/batcher.h"

namespace meridian {

class TextureStore;

/// One of the built-in shader files, compiled around the engine's own vertex stage.
class ShaderProgram {
 public:
  /// Logs an error, and is then not valid, when the file is missing or does not compile.
  ShaderProgram(const std::string& name, bool masked);
  ShaderProgram(const ShaderProgram&) = delete;
  ~ShaderProgram();

  bool IsValid() const { return _program != 0; }
  /// `projection` holds the scale and the offset that lead from pixels to clip space.
  void Use(const Batcher::State& state, const Material& material,
           const std::array<float, 4>& projection, TextureStore& textures) const;
  /// For a draw that only has the driver compile it for these textures: every picture that it
  /// samples is `picture`.
  void UseSamples(GLuint picture, std::optional<GLuint> mask,
                  const std::array<float, 4>& projection) const;
  bool SamplesPictures() const;

 private:
  struct Parameter {
    std::string name;
    GLint location = 0;
    GLenum type = 0;
  };

  void ListParameters();
  void SetMask(const MaskShape& mask, TextureStore& textures) const;

  GLuint _program = 0;
  GLint _projection = 0;
  std::vector<Parameter> _parameters;
};

}  // namespace meridian
