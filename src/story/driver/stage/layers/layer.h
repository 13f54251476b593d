#pragma once

#include <memory>
#include <string>

#include "story/driver/stage/images/novel_image.h"

namespace meridian {
class Animator;
}

// What commands and effects can ask of a layer. Derive virtually.
namespace meridian::story {

class ILayer {
 public:
  virtual ~ILayer() = default;

  virtual std::string GetName() const = 0;
  /// x is a fraction of the visible area's width, from its centre.
  virtual Vec3 GetOrigin() const { return {0, 0, 0}; }
  virtual Rect GetRect() const = 0;
  virtual Vec3 GetPosition() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class IRelocatableLayer : public virtual ILayer {
 public:
  virtual void SetPosition(Vec3 position) = 0;
};

class ITransformableLayer : public virtual IRelocatableLayer {
 public:
  virtual Vec3 GetScale() const = 0;
  virtual void SetScale(Vec3 scale) = 0;
  /// In degrees.
  virtual Vec3 GetRotation() const = 0;
  virtual void SetRotation(Vec3 rotation) = 0;
};

class IAnimatorLayer : public virtual IRelocatableLayer {
 public:
  /// Only a character has one.
  virtual Ref<Animator> GetAnimator() const = 0;
};

/// A layer ignores the operations that mean nothing to it.
class IColorOperationLayer : public virtual ILayer {
 public:
  /// The layer goes on reading `master` whenever its own colour changes.
  virtual void ApplyMaster(std::shared_ptr<const ColorProperty> /*master*/) {}
  virtual ColorProperty GetProperty() const { return ColorProperty::Create(); }
  virtual void ResetColor() {}
  virtual void SetOpacity(float /*opacity*/) {}
  virtual void SetBrightness(float /*brightness*/) {}
  virtual void SetMonochromeRatio(float /*ratio*/) {}
  virtual void SetMonochrome(Color /*backColor*/, Color /*shadeColor*/, float /*ratio*/) {}
  virtual void UnsetMonochrome() {}
  virtual void SetSaturation(Color saturation, float ratio) = 0;
  virtual void UnsetSaturation() = 0;
};

class ITexturedLayer : public virtual ILayer {
 public:
  virtual void SetUvScrollVelocity(float x, float y) = 0;
};

/// Holds at most one image, and destroys it when it takes another or is cleared.
class IImageLayer : public virtual ITransformableLayer,
                    public virtual IAnimatorLayer,
                    public virtual IColorOperationLayer,
                    public virtual ITexturedLayer {
 public:
  virtual const ILayer& GetParent() const = 0;
  virtual bool HasImage(const std::string& imageName) const = 0;
  /// An image with the name of the present one is not adopted.
  virtual void SetImage(Ref<INovelImage> image) = 0;
  virtual Ref<INovelImage> GetImage() const = 0;
  virtual void Clear() = 0;
};

struct ClearLayerService {
  /// Puts the layer back to neutral, in every way that it has.
  static void Clear(ILayer& layer);
};

}  // namespace meridian::story
