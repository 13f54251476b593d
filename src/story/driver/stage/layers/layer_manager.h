#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "story/driver/stage/layers/image_layer.h"

namespace meridian::story {

class MasterLayer;

/// The stage's layers by name (docs/stage.md). They last as long as the story's driver.
class LayerManager : public Component {
 public:
  static void Describe(Schema<LayerManager>& schema);

  ILayer& GetMasterLayer() const;

  /// Null when there is no such layer, or it is no `T`.
  template <class T>
  T* Find(std::string_view layerName) const {
    return dynamic_cast<T*>(FindLayer(layerName));
  }

  void ApplyMasterColorProperty(const std::shared_ptr<const ColorProperty>& property);
  void ApplyMasterRotation(Vec3 rotation);

 private:
  void Awake() override;
  void MoveCharacters(Rect from, Rect to);
  ILayer* FindLayer(std::string_view layerName) const;
  void Register(const std::string& name, ILayer& layer);

  std::vector<Ref<GameObject>> _layers;
  std::vector<ImageLayerInfo> _imageLayers;
  /// Found by the name of its object.
  Ref<GameObject> _window;
  Ref<MasterLayer> _masterLayer;
  std::map<std::string, ILayer*, std::less<>> _layerTable;
  std::map<std::string, std::unique_ptr<ImageLayer>, std::less<>> _childLayers;
};

}  // namespace meridian::story
