/*
 * Forwards placement, visibility and colour to the one image held. Placement lives in the image
 * and goes with it, while the colour lives in ColoredLayer and is applied again to each new image.
 * The master's colour is kept as a shared pointer and mixed in whenever ApplyColor runs.
 */
#include "story/driver/stage/layers/image_layer.h"

#include "platform/animation/animator.h"
#include "platform/scene/templates/schema.h"

namespace meridian::story {

void ImageLayerInfo::Describe(Schema<ImageLayerInfo>& schema) {
  schema.Field("Name", &ImageLayerInfo::Name);
  schema.Field("Center", &ImageLayerInfo::Center);
}

void ImageLayer::Setup(ImageLayerInfo info, Ref<GameObject> holder, const ILayer& parent,
                       int layerNo) {
  _info = std::move(info);
  _holder = holder;
  _parent = &parent;
  _layerNo = layerNo;
}

Ref<Animator> ImageLayer::GetAnimator() const {
  return _image ? _image->GetComponent<Animator>() : nullptr;
}

void ImageLayer::SetPosition(Vec3 position) {
  if (_image) _image->SetPosition(position);
}

void ImageLayer::SetScale(Vec3 scale) {
  if (_image) _image->SetScale(scale);
}

void ImageLayer::SetRotation(Vec3 rotation) {
  if (_image) _image->SetRotation(rotation);
}

void ImageLayer::SetUvScrollVelocity(float dx, float dy) {
  if (_image) _image->SetUvScrollVelocity(dx, dy);
}

void ImageLayer::Show() {
  if (_image) _image->Show();
}

void ImageLayer::Hide() {
  if (_image) _image->Hide();
}

void ImageLayer::ApplyMaster(std::shared_ptr<const ColorProperty> master) {
  _masterColorProperty = std::move(master);
  ApplyColor();
}

bool ImageLayer::HasImage(const std::string& imageName) const {
  return _image && _image->GetName() == imageName;
}

void ImageLayer::SetImage(Ref<INovelImage> image) {
  if (HasImage(image->GetName())) return;
  // Named with its class because a virtual call would reach an override, and BackgroundLayer's
  // would also destroy the outgoing picture that it still needs.
  ImageLayer::Clear();
  _image = image;
  _image->SetParent(_holder);
  _image->SetLayer(_layerNo);
  ApplyColor();
}

void ImageLayer::Clear() {
  // The layer is already empty when the image is told to clear itself.
  if (const Ref<INovelImage> image = ReleaseImage()) image->Clear();
}

void ImageLayer::FollowArea(const Rect& from, const Rect& to) {
  const Vec3 position = GetPosition();
  // x scales with the width and y moves with the bottom edge. If the width goes from 1000 to 1500
  // and the bottom from -500 to -600, an image at (100, -400) moves to (150, -500). The former
  // width must not be 0.
  SetPosition({position.x * to.width / from.width, position.y + to.y - from.y, position.z});
}

void ImageLayer::ApplyColor() {
  if (!_image) return;
  const ColorProperty own = GetProperty();
  // Until ApplyMaster has supplied a master, the layer's own colour is used alone.
  _image->SetColorProperty(_masterColorProperty ? own.Compose(*_masterColorProperty) : own);
}

}  // namespace meridian::story
