/*
 * Takes its rectangle from the scaling layer above it, and hands rotation and colour to the layer
 * manager. SetLayerManager must therefore have run before either of them is changed.
 */
#include "story/driver/stage/layers/master_layer.h"

#include "platform/scene/templates/schema.h"
#include "story/driver/stage/layers/layer_manager.h"
#include "story/driver/stage/layers/scaling_layer.h"

namespace meridian::story {

MERIDIAN_COMPONENT(MasterLayer);

Rect MasterLayer::GetRect() const {
  return Object().GetComponentInParent<ScalingLayer>()->GetRect();
}

void MasterLayer::SetRotation(Vec3 rotation) { _layerManager->ApplyMasterRotation(rotation); }

void MasterLayer::ApplyColor() { _layerManager->ApplyMasterColorProperty(ShareProperty()); }

}  // namespace meridian::story
