/*
 * Finds out by casts which abilities a layer has and resets those, skipping the rest.
 */
#include "story/driver/stage/layers/layer.h"

namespace meridian::story {

void ClearLayerService::Clear(ILayer& layer) {
  if (auto* relocatable = dynamic_cast<IRelocatableLayer*>(&layer)) {
    relocatable->SetPosition(layer.GetOrigin());
  }
  if (auto* transformable = dynamic_cast<ITransformableLayer*>(&layer)) {
    transformable->SetScale({1, 1, 1});
    transformable->SetRotation({0, 0, 0});
  }
  if (auto* colored = dynamic_cast<IColorOperationLayer*>(&layer)) colored->ResetColor();
  // An image layer ends up empty, so the placement above matters most to layers that hold their
  // own, such as the master layer.
  if (auto* imageLayer = dynamic_cast<IImageLayer*>(&layer)) imageLayer->Clear();
}

}  // namespace meridian::story
