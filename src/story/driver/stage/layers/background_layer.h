#pragma once

#include "story/driver/stage/layers/image_layer.h"

namespace meridian::story {

class MasterLayer;
class ScalingLayer;

/// The image layer behind all others. It alone decides how the stage fits the screen.
class BackgroundLayer : public Component, public ImageLayer {
 public:
  static void Describe(Schema<BackgroundLayer>& schema);

  void OptimizeAspect();
  void ExpandAspect();

  /// The old picture stays until the new one is shown or hidden, since the page's characters may
  /// load in between.
  void SetImage(Ref<INovelImage> image) override;
  void Show() override;
  void Hide() override;
  void Clear() override;

 private:
  void Awake() override;
  void DropOutgoing();

  Ref<MasterLayer> _masterLayer;
  Ref<ScalingLayer> _scalingLayer;
  std::string _name;
  Ref<INovelImage> _outgoing;
};

}  // namespace meridian::story
