/*
 * Makes an image from encoded bytes and draws the whole texture on one quad. Creation decodes the
 * texture, then adds the renderer and the image to an inactive object, and calls `Init` last
 * because it reads the renderer's size. After that, scrolling moves only the texture offset and
 * rotation sets only shader values, so the object itself stays put.
 */
#include "story/driver/stage/images/raw_image.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/widgets/screen_fitters.h"
#include "foundation/floats.h"
#include "platform/scene/engine.h"

namespace meridian::story {
namespace {

constexpr float kSlowestScroll = 0.00001f;
constexpr float kNarrowScreenScale = 0.9f;

// A wanted height of 1080 for a texture 720 high gives 1.5 units per pixel. The screen matters
// only when no height is given.
float ChooseScale(const Texture& texture, float preferedHeight) {
  if (!IsZero(preferedHeight)) return preferedHeight / static_cast<float>(texture.GetHeight());
  return SetCanvasBounds::IsIPhoneX() ? kNarrowScreenScale : 1;
}

}  // namespace

void RawImageRenderer::SetTexture(std::shared_ptr<Texture> texture, float scale) {
  const Vec2 size = Vec2(texture->GetWidth(), texture->GetHeight()) * scale;
  Object().SetSize(size);
  SetShaderFloat("_Aspect", size.x / size.y);
  ChangeMesh(_texture, texture);
}

void RawImageRenderer::BuildMesh(Mesh& mesh, float /*pixelsPerUnit*/) const {
  // Before `SetTexture` has run there is nothing to draw.
  if (_texture) AddPicture(mesh, Object().GetRect(), {0, 0, 1, 1});
}

void RawImage2D::Init() {
  _renderer = GetComponent<RawImageRenderer>();
  const Vec2 size = _renderer->GetSize();
  // A picture 1080 high gets y = -540, its lower edge as seen from its centre, which
  // `ImagePosition` uses to stand it on the area's bottom.
  _rect = {0, -size.y / 2, size.x, size.y};
  SetTextureOffset(0, 0);
}

void RawImage2D::SetTextureOffset(float x, float y) {
  // Remembered because `Update` counts on from here, also after an offset set from outside.
  _uvOffset = {x, y};
  _renderer->SetShaderTextureOffset(Material::kMainTexture, _uvOffset);
}

void RawImage2D::SetRotation(Vec3 rotation) {
  // The flag goes back to 0 for an upright picture, so that the plain material can be used again.
  _renderer->SetShaderInt("_SlantFlag", IsZero(rotation.z) ? 0 : 1);
  // Degrees become radians with the sign turned: 90 gives about -1.57.
  _renderer->SetShaderFloat("_SlantRadian", -glm::radians(rotation.z));
}

void RawImage2D::SetUvScrollVelocity(float dx, float dy) {
  _uvScrollVelocity = {dx, dy};
  // The length covers both directions and both axes; anything slower counts as standing still.
  _isScrolling = glm::length(_uvScrollVelocity) >= kSlowestScroll;
  // The offset carries the quad's UVs past the texture's edge, where only a repeating texture
  // continues the picture.
  if (_isScrolling) _renderer->GetTexture()->SetWrap(TextureWrap::Repeat);
}

void RawImage2D::Update() {
  if (!_isScrolling) return;
  // Keeps the offset from 0 up to 1, which looks the same on a repeating texture: 0.95 + 0.1
  // becomes 0.05, and -0.02 becomes 0.98. A long scroll thus loses no precision.
  const Vec2 offset = glm::fract(_uvOffset + _uvScrollVelocity * Time::Delta());
  SetTextureOffset(offset.x, offset.y);
}

void RawImage2D::SetColorPropertyInner(const ColorProperty& property) {
  _renderer->ApplyColor(property);
}

Ref<INovelImage> CreateRawImageFromBytesService::Create(const std::string& imageName,
                                                        std::string bytes, float preferedHeight) {
  // Moves the bytes into shared ownership, so that one overload does the decoding for both.
  return Create(imageName, std::make_shared<const std::string>(std::move(bytes)), preferedHeight);
}

Ref<INovelImage> CreateRawImageFromBytesService::Create(const std::string& imageName,
                                                        std::shared_ptr<const std::string> bytes,
                                                        float preferedHeight) {
  std::shared_ptr<Texture> texture = Texture::Decode(std::move(bytes), imageName);
  if (!texture) return {};
  const Ref<GameObject> go = GameObject::Create(imageName);
  // Inactive before it gets any component, so nothing is shown until the owner calls `Show`.
  go->SetActive(false);
  return CreateRawImage(go, std::move(texture), preferedHeight);
}

Ref<INovelImage> CreateRawImageFromBytesService::CreateRawImage(Ref<GameObject> go,
                                                                std::shared_ptr<Texture> texture,
                                                                float preferedHeight) {
  // Worked out first, because the next line moves the texture away.
  const float scale = ChooseScale(*texture, preferedHeight);
  go->AddComponent<RawImageRenderer>()->SetTexture(std::move(texture), scale);
  const Ref<RawImage2D> image = go->AddComponent<RawImage2D>();
  image->Init();
  return image;
}

}  // namespace meridian::story
