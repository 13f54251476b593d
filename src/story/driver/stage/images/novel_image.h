#pragma once

#include <string>

#include "platform/scene/component.h"
#include "story/driver/stage/images/color_property.h"

namespace meridian::story {

/// A picture that a layer can hold. It is made inactive, and belongs to whoever places it.
class INovelImage : public Component {
 public:
  const std::string& GetName() const { return Object().GetName(); }
  /// The extent that `ImagePosition` works with: x runs from 0, although the picture is centred.
  const Rect& GetRect() const { return _rect; }
  void SetLayer(int layerNo) { Object().SetLayer(layerNo); }
  void SetParent(Ref<GameObject> parent);
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
  /// Call it once a frame until it answers true: the image can then be shown without a stall.
  bool Preload() const;
  /// Destroys the image.
  void Clear();

  virtual Vec3 GetPosition() const { return Object().GetLocalPosition(); }
  virtual void SetPosition(Vec3 position) { Object().SetLocalPosition(position); }
  virtual Vec3 GetScale() const { return Object().GetLocalScale(); }
  /// A factor on the image's base scale.
  virtual void SetScale(Vec3 scale) { Object().SetLocalScale(scale * _originalScale); }
  Vec3 GetRotation() const { return Object().GetLocalEulerAngles(); }
  virtual void SetRotation(Vec3 rotation) { Object().SetLocalEulerAngles(rotation); }
  /// In texture sizes per second.
  virtual void SetUvScrollVelocity(float /*dx*/, float /*dy*/) {}

  void SetColorProperty(ColorProperty property);
  /// When off, later colour states are shown without monochrome and saturation.
  void EnableColorConversion(bool isEnable) { _enableColorConversion = isEnable; }

 protected:
  virtual void SetColorPropertyInner(const ColorProperty& property) = 0;

  Rect _rect;
  Vec3 _originalScale{1, 1, 1};

 private:
  bool _enableColorConversion = true;
};

}  // namespace meridian::story
