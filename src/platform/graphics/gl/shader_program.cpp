#include "platform/graphics/gl/shader_program.h"

#include <algorithm>

#include "foundation/log.h"
#include "platform/graphics/gl/texture_store.h"
#include "platform/graphics/material.h"

namespace meridian {
namespace {

// Kept for the mask even in programs without one: material samplers are numbered by `++unit` from
// here, so the first gets unit 1.
constexpr GLint kMaskUnit = 0;

// The tint is premultiplied here: a `_Color` of (1, 1, 1, 0.5) scales the vertex colour by 0.5 in
// all four channels. The leading line break matters, as the header put before it ends without one.
constexpr std::string_view kVertexStage = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec4 uProjection;
uniform vec4 _Color;
uniform vec2 _MainTex_Offset;
out vec2 vUv;
out vec4 vColor;
#if MASKED
out vec2 vPosition;
#endif
void main() {
  gl_Position = vec4(aPosition * uProjection.xy + uProjection.zw, 0.0, 1.0);
  vUv = aUv + _MainTex_Offset;
  vColor = aColor * vec4(_Color.rgb * _Color.a, _Color.a);
#if MASKED
  vPosition = aPosition;
#endif
}
)";

// The bias prefers the sharper of two mipmap levels.
constexpr std::string_view kFragmentStage = R"(
uniform sampler2D _MainTex;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
vec4 Sample(sampler2D picture, vec2 uv) { return texture(picture, vec2(uv.x, 1.0 - uv.y), -0.35); }
float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
vec4 Shade(vec2 uv, vec4 color);
#if MASKED
in vec2 vPosition;
uniform sampler2D uMask;
uniform vec4 uMaskStops[4];
vec2 Advance(vec4 from, vec4 to) {
  return (to.zw - from.zw) * clamp((vPosition - from.xy) / max(to.xy - from.xy, 0.001), 0.0, 1.0);
}
float MaskOpacity() {
  vec2 uv = uMaskStops[0].zw + Advance(uMaskStops[0], uMaskStops[1]) +
            Advance(uMaskStops[1], uMaskStops[2]) + Advance(uMaskStops[2], uMaskStops[3]);
  return Sample(uMask, uv).a;
}
void main() { oColor = Shade(vUv, vColor) * MaskOpacity(); }
#else
void main() { oColor = Shade(vUv, vColor); }
#endif
#line 1
)";

// Adds the compiler's log to `errors` whether or not it compiled; a failure is acted on only when
// `Link` finds the program unlinked.
void Attach(GLuint program, GLenum stage, const std::string& source, std::string& errors) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  errors += log.data();
  glAttachShader(program, shader);
  // Only marks the shader: it lives on while attached, and goes with the program.
  glDeleteShader(shader);
}

// Answers 0 on failure, with the logs in `errors`. The header comes first because `#version` must
// precede all other code, and `MASKED` becomes 0 or 1 to choose the branches in both stages.
GLuint Link(const std::string& source, bool masked, std::string& errors) {
  const std::string header =
      fmt::format("#version 300 es\n#define MASKED {:d}\nprecision highp float;", masked);
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, header + std::string(kVertexStage), errors);
  Attach(program, GL_FRAGMENT_SHADER, header + std::string(kFragmentStage) + source, errors);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;

  std::array<char, 1024> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  errors += log.data();
  glDeleteProgram(program);
  return 0;
}

// Takes as many leading components as the type needs, so a vec2 reads the first two. For an int or
// a bool the first is cut to a whole number: 2.7 gives 2.
void SetValue(GLint location, GLenum type, const Material::Vector& value) {
  switch (type) {
    case GL_FLOAT:
      return glUniform1fv(location, 1, value.data());
    case GL_FLOAT_VEC2:
      return glUniform2fv(location, 1, value.data());
    case GL_FLOAT_VEC3:
      return glUniform3fv(location, 1, value.data());
    case GL_FLOAT_VEC4:
      return glUniform4fv(location, 1, value.data());
    case GL_INT:
    case GL_BOOL:
      return glUniform1i(location, static_cast<GLint>(value[0]));
  }
}

// The unit is made active first, since binding, and any upload that the store does on the way,
// acts on the active unit. A null texture binds the store's white one.
void BindSampler(GLint location, GLint unit, Texture* texture, TextureStore& textures) {
  glActiveTexture(GL_TEXTURE0 + unit);
  textures.Bind(texture);
  glUniform1i(location, unit);
}

void BindSample(GLint location, GLint unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniform1i(location, unit);
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& name, bool masked) {
  const auto source = Material::ReadShader(name);
  std::string errors = source ? "" : "there is no such file";
  if (source) _program = Link(*source, masked, errors);
  if (!IsValid()) {
    LogError("Cannot build the shader \"{}\": {}", name, errors);
    return;
  }
  _projection = glGetUniformLocation(_program, "uProjection");
  ListParameters();
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(_program); }

void ShaderProgram::ListParameters() {
  GLint count = 0;
  glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    std::array<char, 128> name{};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(_program, index, name.size(), nullptr, &length, &type, name.data());
    // Leaves out `uProjection`, `uMask` and `uMaskStops`, which are set apart from the material.
    // Uniforms that the linked program does not use are not active, so they never get here.
    if (name[0] != '_') continue;
    _parameters.push_back({name.data(), glGetUniformLocation(_program, name.data()), type});
  }
}

void ShaderProgram::Use(const Batcher::State& state, const Material& material,
                        const std::array<float, 4>& projection, TextureStore& textures) const {
  glUseProgram(_program);
  glUniform4fv(_projection, 1, projection.data());
  if (state.mask) SetMask(*state.mask, textures);

  GLint unit = kMaskUnit;
  for (const Parameter& parameter : _parameters) {
    if (parameter.type != GL_SAMPLER_2D) {
      SetValue(parameter.location, parameter.type, material.GetVector(parameter.name));
      continue;
    }
    Texture* texture = material.GetTexture(parameter.name).get();
    // Only the main texture falls back on the batch's; another sampler that the material leaves
    // empty gets white.
    if (!texture && parameter.name == Material::kMainTexture) texture = state.texture;
    BindSampler(parameter.location, ++unit, texture, textures);
  }
}

// Leaves the parameters that are not samplers at whatever values the program last had.
void ShaderProgram::UseSamples(GLuint picture, std::optional<GLuint> mask,
                               const std::array<float, 4>& projection) const {
  glUseProgram(_program);
  glUniform4fv(_projection, 1, projection.data());
  if (mask) BindSample(glGetUniformLocation(_program, "uMask"), kMaskUnit, *mask);
  GLint unit = kMaskUnit;
  for (const Parameter& parameter : _parameters) {
    if (parameter.type == GL_SAMPLER_2D) BindSample(parameter.location, ++unit, picture);
  }
}

// The mask does not count, as `_parameters` leaves it out.
bool ShaderProgram::SamplesPictures() const {
  return std::ranges::any_of(
      _parameters, [](const Parameter& parameter) { return parameter.type == GL_SAMPLER_2D; });
}

void ShaderProgram::SetMask(const MaskShape& mask, TextureStore& textures) const {
  BindSampler(glGetUniformLocation(_program, "uMask"), kMaskUnit, mask.texture, textures);
  // Each pair, a position and its uv, fills one vec4, so the order must match what `Advance`
  // reads. With x stops at 0, 10, 90 and 100 and u at 0, 0.25, 0.75 and 1, a pixel at 50 gets 0.25
  // + 0.5 * 40 / 80 = 0.5: the borders keep their scale while the middle stretches.
  const std::array stops = {mask.outer.min, mask.outerUv.min, mask.inner.min, mask.innerUv.min,
                            mask.inner.max, mask.innerUv.max, mask.outer.max, mask.outerUv.max};
  glUniform4fv(glGetUniformLocation(_program, "uMaskStops"), 4, &stops[0].x);
}

}  // namespace meridian
