/*
 * Holds a shader's parameters by name: numbers, colours and offsets all as vectors of four in one
 * sorted map, textures in another. The setters for values end in `SetVector`, which tells the
 * engine of a change only when the value differs. `GetDigest` walks both maps in sorted order, so
 * the order in which parameters were set does not matter.
 */
#include "platform/graphics/material.h"

#include "platform/graphics/render/digest.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

std::string OffsetName(std::string_view texture) { return std::string(texture) + "_Offset"; }

}  // namespace

std::shared_ptr<Material> Material::Create(std::string shader) {
  return std::make_shared<Material>(std::move(shader));
}

std::optional<std::string> Material::ReadShader(const std::string& shader) {
  return Engine::Get().ReadAsset("Shaders/" + shader + ".frag");
}

Material::Material(std::string shader) : _shader(std::move(shader)) {
  // Entered directly, since `SetVector` would report a change for a material that nothing uses
  // yet.
  _values.emplace(kMainColor, Vector{1, 1, 1, 1});
  _values.emplace("_Grayscale", Vector{1});
}

void Material::SetFloat(std::string_view name, float value) { SetVector(name, {value}); }

void Material::SetInt(std::string_view name, int value) {
  SetFloat(name, static_cast<float>(value));
}

void Material::SetColor(std::string_view name, Color value) {
  SetVector(name, {value.r, value.g, value.b, value.a});
}

void Material::SetVector(std::string_view name, Vector value) {
  // A parameter that was never set reads as zero, so setting it to zero adds no entry.
  if (GetVector(name) == value) return;
  _values.insert_or_assign(std::string(name), value);
  Engine::MarkChanged();
}

Color Material::GetColor(std::string_view name) const {
  const auto [red, green, blue, alpha] = GetVector(name);
  return {red, green, blue, alpha};
}

Material::Vector Material::GetVector(std::string_view name) const {
  const auto found = _values.find(name);
  return found == _values.end() ? Vector{} : found->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  // Counts as a change even when the same texture is set again.
  _textures.insert_or_assign(std::string(name), std::move(texture));
  Engine::MarkChanged();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const auto found = _textures.find(name);
  return found == _textures.end() ? nullptr : found->second;
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
  SetVector(OffsetName(name), {offset.x, offset.y});
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
  const Vector offset = GetVector(OffsetName(name));
  return {offset[0], offset[1]};
}

uint64_t Material::GetDigest() const {
  Digest digest;
  digest.Add(_shader);
  for (const auto& [name, value] : _values) {
    digest.Add(name);
    for (const float part : value) digest.Add(part);
  }
  for (const auto& [name, texture] : _textures) {
    digest.Add(name);
    // A texture whose pixels change leaves this digest as it was; the batcher adds the textures'
    // stamps itself.
    digest.Add(texture.get());
  }
  return digest.Get();
}

std::shared_ptr<Material> FieldCodec<std::shared_ptr<Material>>::Read(const FieldValue& value) {
  const std::string& shader = value.Text();
  if (shader.empty()) return nullptr;
  // Read only to reject an unknown name where the value stands; the text is dropped.
  if (!Material::ReadShader(shader)) value.Fail("unknown shader \"" + shader + "\"");
  return Material::Create(shader);
}

}  // namespace meridian
