#pragma once

#include "story/driver/stage/layers/colored_layer.h"

namespace meridian::story {

struct ImageLayerInfo {
  static void Describe(Schema<ImageLayerInfo>& schema);

  std::string Name;
  /// The layer's origin.
  Vec2 Center{0, 0};
};

/// Passes everything on to its image, and does nothing while it has none. Its colour outlasts the
/// images.
class ImageLayer : public IImageLayer, public ColoredLayer {
 public:
  /// Images go under `holder` and are placed in `parent`, which must outlive this.
  void Setup(ImageLayerInfo info, Ref<GameObject> holder, const ILayer& parent, int layerNo);

  std::string GetName() const override { return _info.Name; }
  Vec3 GetOrigin() const override { return {_info.Center, 0}; }
  const ILayer& GetParent() const override { return *_parent; }
  Rect GetRect() const override { return _image ? _image->GetRect() : Rect{}; }
  Vec3 GetPosition() const override { return _image ? _image->GetPosition() : Vec3(0); }
  Vec3 GetScale() const override { return _image ? _image->GetScale() : Vec3(1); }
  Vec3 GetRotation() const override { return _image ? _image->GetRotation() : Vec3(0); }
  Ref<Animator> GetAnimator() const override;

  void SetPosition(Vec3 position) override;
  void SetScale(Vec3 scale) override;
  void SetRotation(Vec3 rotation) override;
  void SetUvScrollVelocity(float dx, float dy) override;
  void Show() override;
  void Hide() override;
  void ApplyMaster(std::shared_ptr<const ColorProperty> master) override;

  bool HasImage(const std::string& imageName) const override;
  void SetImage(Ref<INovelImage> image) override;
  Ref<INovelImage> GetImage() const override { return _image; }
  void Clear() override;
  /// Keeps a picture standing on the area's bottom edge, at the same fraction of its width.
  void FollowArea(const Rect& from, const Rect& to);

 protected:
  /// Lets go of the image without destroying it.
  Ref<INovelImage> ReleaseImage() { return std::exchange(_image, nullptr); }

 private:
  void ApplyColor() override;

  ImageLayerInfo _info;
  Ref<GameObject> _holder;
  const ILayer* _parent = nullptr;
  int _layerNo = 0;
  Ref<INovelImage> _image;
  std::shared_ptr<const ColorProperty> _masterColorProperty;
};

}  // namespace meridian::story
