#pragma once

#include "story/driver/stage/layers/colored_layer.h"

namespace meridian::story {

class LayerManager;

/// The layer "screen", which holds the characters and the cut-in. It hands its colour and its
/// rotation down to their layers. Its parent object has the `ScalingLayer`.
class MasterLayer : public Component, public virtual ITransformableLayer, public ColoredLayer {
 public:
  void SetLayerManager(Ref<LayerManager> manager) { _layerManager = manager; }

  std::string GetName() const override { return "screen"; }
  Rect GetRect() const override;
  Vec3 GetPosition() const override { return Object().GetLocalPosition(); }
  void SetPosition(Vec3 position) override { Object().SetLocalPosition(position); }
  Vec3 GetScale() const override { return Object().GetLocalScale(); }
  void SetScale(Vec3 scale) override { Object().SetLocalScale(scale); }
  Vec3 GetRotation() const override { return Object().GetLocalEulerAngles(); }
  void SetRotation(Vec3 rotation) override;
  void Show() override { Object().SetActive(true); }
  void Hide() override {}

 private:
  void ApplyColor() override;

  Ref<LayerManager> _layerManager;
};

}  // namespace meridian::story
