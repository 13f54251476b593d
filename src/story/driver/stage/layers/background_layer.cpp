/*
 * Swaps the picture in two steps. SetImage moves the present image into _outgoing and adopts the
 * new one, and the next Show, Hide or Clear destroys the one waiting there. Awake ties the layer
 * to the master's colour and to the scaling layer, whose area changes move the picture.
 */
#include "story/driver/stage/layers/background_layer.h"

#include "platform/scene/templates/schema.h"
#include "story/driver/stage/layers/master_layer.h"
#include "story/driver/stage/layers/scaling_layer.h"

namespace meridian::story {

MERIDIAN_COMPONENT(BackgroundLayer);

void BackgroundLayer::Describe(Schema<BackgroundLayer>& schema) {
  schema.Field("_masterLayer", &BackgroundLayer::_masterLayer);
  schema.Field("_scalingLayer", &BackgroundLayer::_scalingLayer);
  schema.Field("_name", &BackgroundLayer::_name);
}

void BackgroundLayer::Awake() {
  Setup({.Name = _name}, Object(), *_scalingLayer, Object().GetLayer());
  ApplyMaster(_masterLayer->ShareProperty());
  _scalingLayer->OnAreaChanged.AddListener(this,
                                           [this](Rect from, Rect to) { FollowArea(from, to); });
}

void BackgroundLayer::OptimizeAspect() { _scalingLayer->Optimize(false); }

void BackgroundLayer::ExpandAspect() { _scalingLayer->Expand(false); }

void BackgroundLayer::SetImage(Ref<INovelImage> image) {
  // Must come before ReleaseImage, which empties the layer and would leave no name to compare.
  if (HasImage(image->GetName())) return;
  // The first picture set aside keeps the slot. With A present, setting B and then C before a Show
  // leaves A here, and the base SetImage destroys B.
  if (!_outgoing) _outgoing = ReleaseImage();
  ImageLayer::SetImage(image);
  UnsetSaturation();  // Or every picture after one that has paled would be blank white.
}

void BackgroundLayer::Show() {
  DropOutgoing();
  ImageLayer::Show();
}

void BackgroundLayer::Hide() {
  DropOutgoing();
  ImageLayer::Hide();
}

void BackgroundLayer::Clear() {
  DropOutgoing();
  ImageLayer::Clear();
}

void BackgroundLayer::DropOutgoing() {
  if (_outgoing) std::exchange(_outgoing, nullptr)->Clear();
}

}  // namespace meridian::story
