/*
 * Builds the affine view that takes world points to target pixels and converts points with it. The
 * conversions share GetView: one applies it, another inverts it, and the viewport variant first
 * scales its point to pixels. They measure by GetPixelSize, so a point converts differently while
 * a target is set.
 */
#include "platform/graphics/camera.h"

#include "platform/graphics/render/renderer.h"
#include "platform/graphics/texture.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/world.h"

namespace meridian {
namespace {

constexpr int kLayerCount = 32;

// Layers 0 and 20 give 0x100001; a repeated layer changes nothing, and an empty list gives 0,
// which sees no layer.
uint32_t ReadLayers(const FieldValue& value) {
  uint32_t mask = 0;
  for (const int layer : ReadField<std::vector<int>>(value)) {
    if (layer < 0 || layer >= kLayerCount) value.Fail("a layer is a number from 0 to 31");
    mask |= 1u << layer;
  }
  return mask;
}

}  // namespace

MERIDIAN_COMPONENT(Camera);

void Camera::Describe(Schema<Camera>& schema) {
  schema.Element();
  schema.Property("depth", &Camera::GetDepth, &Camera::SetDepth);
  schema.Property("clear", &Camera::IsClearing, &Camera::SetClearing);
  schema.Property("background", &Camera::GetBackground, &Camera::SetBackground);
  schema.Property("orthographicSize", &Camera::GetOrthographicSize, &Camera::SetOrthographicSize);
  // Passes through 64 signed bits so that a mask with layer 31 set stays positive.
  schema.Property(
      "layerMask", [](const Camera& camera) { return int64_t{camera._layerMask}; },
      [](Camera& camera, int64_t mask) { camera.SetLayerMask(static_cast<uint32_t>(mask)); });
  schema.Attribute("layers", [](Camera& camera, const FieldValue& value) {
    camera.SetLayerMask(ReadLayers(value));
  });
}

Ref<Camera> Camera::GetMain() {
  const Ref<GameObject> object = World::Get().Find("Main Camera");
  return object ? object->GetComponent<Camera>() : nullptr;
}

Affine Camera::GetDefaultView(Vec2 targetSize) {
  // The smaller ratio lets the whole reference fit: 1500 x 2001 gives min(2, 1.5) = 1.5.
  const float scale = std::min(targetSize.x / kReferenceWidth, targetSize.y / kReferenceHeight);
  return {{scale, 0}, {0, scale}, targetSize / 2.0f};
}

void Camera::Render() {
  if (_target) Service<Renderer>().Render(*this);
}

Vec2 Camera::GetPixelSize() const {
  return _target ? Vec2(_target->GetWidth(), _target->GetHeight()) : Engine::Get().GetScreenSize();
}

Affine Camera::GetView(Vec2 targetSize) const {
  // A half height of 5 on a target 1000 pixels high gives 1000 / 10 = 100 pixels for each unit.
  const float scale = _orthographicSize > 0 ? targetSize.y / (2 * _orthographicSize)
                                            : GetDefaultView(targetSize).xAxis.x;
  // The offset puts the object's own position at the centre of the target.
  return {{scale, 0}, {0, scale}, targetSize / 2.0f - Vec2(Object().GetWorldPosition()) * scale};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
  return GetView(GetPixelSize()).Apply(Vec2(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
  return {GetView(GetPixelSize()).Invert().value_or(Affine{}).Apply(screen), 0};
}

Vec3 Camera::ViewportToWorldPoint(Vec2 viewport) const {
  return ScreenToWorldPoint(viewport * GetPixelSize());
}

}  // namespace meridian
