#pragma once

#include <memory>
#include <string_view>

#include "platform/graphics/graphic.h"
#include "story/driver/stage/images/color_property.h"

namespace meridian::story {

enum class MaterialType { Character, GenericImage, Fader };

struct MaterialFactory {
  static constexpr char CharacterShaderName[] = "Meridian/StoryDriver/GenericImage";
  static constexpr char FaderShaderName[] = "Meridian/StoryDriver/ScreenFader";

  static std::shared_ptr<Material> Create(MaterialType type) {
    return Material::Create(type == MaterialType::Fader ? FaderShaderName : CharacterShaderName);
  }
};

/// A quad with a material of its own, drawn by the stage's image shader.
class ImageRenderer : public Graphic {
 public:
  explicit ImageRenderer(MaterialType type);

  /// Null while it has no picture.
  virtual std::shared_ptr<Texture> GetTexture() const = 0;
  void ApplyColor(const ColorProperty& property);

  void SetShaderFloat(std::string_view name, float value) { SetShaderVector(name, {value}); }
  void SetShaderInt(std::string_view name, int value) {
    SetShaderFloat(name, static_cast<float>(value));
  }
  void SetShaderColor(std::string_view name, Color value) {
    SetShaderVector(name, {value.r, value.g, value.b, value.a});
  }
  void SetShaderVector(std::string_view name, Material::Vector value);
  void SetShaderTextureOffset(std::string_view name, Vec2 offset);

 protected:
  void AddPicture(Mesh& mesh, const Rect& rect, const Rect& uv) const;

 private:
  void ChooseShader();

  // Without a graphics card the stage's shader is slow, and most of the time it changes nothing.
  std::shared_ptr<Material> _plainMaterial = Material::Create("Default");
  bool _isPlain = false;
};

}  // namespace meridian::story
