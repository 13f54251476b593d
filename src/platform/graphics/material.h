#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/math.h"
#include "platform/scene/templates/field.h"

namespace meridian {

class Texture;

/// A shader and the values of its named parameters; always held by `shared_ptr`. Graphics with
/// equal materials can be drawn together. A parameter that was never set is zero, except
/// "_Color", which is white, and "_Grayscale", which is 1.
class Material {
 public:
  using Vector = std::array<float, 4>;

  static constexpr std::string_view kMainTexture = "_MainTex";
  static constexpr std::string_view kMainColor = "_Color";

  /// `shader` names the built-in file "Shaders/<shader>.frag": "Default", "Additive", "Grey"...
  static std::shared_ptr<Material> Create(std::string shader);
  static std::optional<std::string> ReadShader(const std::string& shader);

  explicit Material(std::string shader);

  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }
  const std::string& GetShader() const { return _shader; }

  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value);
  void SetColor(std::string_view name, Color value);
  void SetVector(std::string_view name, Vector value);
  float GetFloat(std::string_view name) const { return GetVector(name)[0]; }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  Color GetColor(std::string_view name) const;
  Vector GetVector(std::string_view name) const;

  /// A "_MainTex" is drawn in place of the graphic's own texture.
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  /// Shifts the coordinates of a texture; the shader sees it as the parameter "<name>_Offset".
  void SetTextureOffset(std::string_view name, Vec2 offset);
  Vec2 GetTextureOffset(std::string_view name) const;

  const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& GetTextures() const {
    return _textures;
  }

  /// Equal materials have equal digests. Their textures count by identity, not by their pixels.
  uint64_t GetDigest() const;

  bool operator==(const Material&) const = default;

 private:
  std::string _shader;
  std::map<std::string, Vector, std::less<>> _values;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
};

/// A shader's name gives a material of its own; "" gives none.
MERIDIAN_DECLARE_CODEC(std::shared_ptr<Material>);

}  // namespace meridian
