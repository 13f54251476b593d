/*
 * Builds the name lookup for the stage and passes the master layer's changes on. Layers that exist
 * as scene components are entered in _layerTable as plain pointers, while the image layers under
 * the master are created and owned here in _childLayers. FindLayer searches both, but colour,
 * rotation and area changes go only to the owned ones.
 */
#include "story/driver/stage/layers/layer_manager.h"

#include "foundation/log.h"
#include "platform/scene/templates/schema.h"
#include "story/driver/stage/images/character_image.h"
#include "story/driver/stage/layers/master_layer.h"
#include "story/driver/stage/layers/scaling_layer.h"
#include "story/driver/story_driver.h"

namespace meridian::story {
namespace {

ILayer* LayerOf(Ref<GameObject> object) {
  if (!object) return nullptr;
  // The first component that is a layer wins; an object without one gives null and Awake skips it.
  for (const auto& component : object->Components()) {
    if (auto* layer = dynamic_cast<ILayer*>(component.get())) return layer;
  }
  return nullptr;
}

}  // namespace

MERIDIAN_COMPONENT(LayerManager);

void LayerManager::Describe(Schema<LayerManager>& schema) {
  schema.Field("_layers", &LayerManager::_layers);
  schema.Field("_imageLayers", &LayerManager::_imageLayers);
  schema.Optional("_window", &LayerManager::_window);
  schema.Field("_masterLayer", &LayerManager::_masterLayer);
}

void LayerManager::Awake() {
  // The master layer passes its colour and rotation to this manager, so it must know it before
  // either is changed.
  _masterLayer->SetLayerManager(this);
  Register(_masterLayer->GetName(), *_masterLayer);
  for (const Ref<GameObject>& object : _layers) {
    if (ILayer* layer = LayerOf(object)) Register(layer->GetName(), *layer);
  }
  if (ILayer* window = LayerOf(_window)) Register(_window->GetName(), *window);
  for (const ImageLayerInfo& info : _imageLayers) {
    auto layer = std::make_unique<ImageLayer>();
    layer->Setup(info, _masterLayer->Object(), *_masterLayer,
                 StoryDriver::GetContentsCameraLayer());
    _childLayers.emplace(info.Name, std::move(layer));
  }
  _masterLayer->Object().GetComponentInParent<ScalingLayer>()->OnAreaChanged.AddListener(
      this, &LayerManager::MoveCharacters);
}

// A page places its characters before it fits the stage to its background.
void LayerManager::MoveCharacters(Rect from, Rect to) {
  for (const auto& [name, layer] : _childLayers) {
    // Other images, and empty layers, stay where they are when the area changes.
    if (layer->GetImage().As<CharacterImage2D>()) layer->FollowArea(from, to);
  }
}

void LayerManager::Register(const std::string& name, ILayer& layer) {
  // The first layer keeps a name that comes twice. The second is logged and cannot be found by
  // that name.
  if (!_layerTable.emplace(name, &layer).second) LogError("Two layers are named \"{}\"", name);
}

ILayer& LayerManager::GetMasterLayer() const { return *_masterLayer; }

ILayer* LayerManager::FindLayer(std::string_view layerName) const {
  // The table is asked first, so a scene layer hides an image layer of the same name.
  if (const auto found = _layerTable.find(layerName); found != _layerTable.end()) {
    return found->second;
  }
  const auto child = _childLayers.find(layerName);
  return child == _childLayers.end() ? nullptr : child->second.get();
}

void LayerManager::ApplyMasterColorProperty(const std::shared_ptr<const ColorProperty>& property) {
  // The layers already share this object after the first call; calling again makes them mix and
  // apply their colours anew.
  for (const auto& [name, layer] : _childLayers) layer->ApplyMaster(property);
}

void LayerManager::ApplyMasterRotation(Vec3 rotation) {
  // Image layers store no rotation of their own, so this reaches only the images held at this
  // moment.
  for (const auto& [name, layer] : _childLayers) layer->SetRotation(rotation);
}

}  // namespace meridian::story
