#pragma once

#include "story/driver/stage/layers/layer.h"

// The layers that lie over the pictures and cover the screen.
namespace meridian {
class Graphic;
}

namespace meridian::story {

/// Darkens the stage, or veils it in light. Its object has a graphic with the filter's shader.
class FilterLayer : public Component, public virtual IColorOperationLayer {
 public:
  static constexpr char FilterTypeName[] = "_FilterType";
  static constexpr int NoFilter = 0;
  static constexpr int DarknessFilter = 1;
  static constexpr int BloomFilter = 2;

  static void Describe(Schema<FilterLayer>& schema);

  std::string GetName() const override { return _layerName; }
  Rect GetRect() const override { return Object().GetRect(); }
  Vec3 GetPosition() const override { return Object().GetLocalPosition(); }
  void Show() override;
  void Hide() override;

  ColorProperty GetProperty() const override { return _colorProperty; }
  void ResetColor() override;
  void SetOpacity(float opacity) override;
  /// Below 1 it is the opacity of the darkness.
  void SetBrightness(float brightness) override;
  /// Any ratio but 0 gives the same veil.
  void SetSaturation(Color saturation, float ratio) override;
  void UnsetSaturation() override { Hide(); }

 private:
  void Awake() override { Hide(); }
  Graphic& GetImage() const;
  void SetFilter(int type, Color color);

  std::string _layerName;
  ColorProperty _colorProperty;
};

/// The flat panel of a flash. Its object has a graphic.
class ScreenFader : public Component, public virtual IColorOperationLayer {
 public:
  static void Describe(Schema<ScreenFader>& schema);

  std::string GetName() const override { return _name; }
  Rect GetRect() const override { return {}; }
  Vec3 GetPosition() const override { return Object().GetLocalPosition(); }
  void Show() override { Object().SetActive(true); }
  void Hide() override { Object().SetActive(false); }

  float GetSaturationRatio() const { return _ratio; }
  void SetSaturationRatio(float ratio);
  void SetSaturation(Color saturation, float ratio) override;
  void UnsetSaturation() override { SetSaturationRatio(0); }

  /// Takes effect with the next ratio.
  Color SaturationColor;

 private:
  void Awake() override;

  std::string _name;
  float _ratio = 0;
  Ref<Graphic> _image;
};

/// Effect animations are placed under its first child.
class EffectLayer : public Component, public virtual ILayer {
 public:
  std::string GetName() const override { return "effect"; }
  Rect GetRect() const override;
  Vec3 GetPosition() const override { return {0, 0, 0}; }
  void Show() override { Object().SetActive(true); }
  void Hide() override { Object().SetActive(false); }
};

}  // namespace meridian::story
