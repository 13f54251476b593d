#pragma once

#include <string>
#include <vector>

#include "story/driver/novel_command.h"
#include "story/driver/stage/images/image_loader.h"
#include "story/driver/stage/images/image_position.h"
#include "story/driver/stage/layers/layer.h"

// The commands that load pictures. One that cannot be loaded is logged, and its layer stays as it
// was.
namespace meridian::story {

void PlaceImage(IImageLayer& layer, const ImagePosition& position, float z);

/// Gets the image of one layer: the one that it holds already, or else the loader's.
class LayerImageLoad {
 public:
  void Begin(IImageLayer& layer, Ref<ImageLoader> loader);
  bool IsBusy() const;
  /// Discards the loader. Null when there is no image; otherwise the layer, which now holds it.
  IImageLayer* Finish();

 private:
  IImageLayer* _layer = nullptr;
  Ref<ImageLoader> _loader;
  bool _isReused = false;
};

class CharaImageParam {
 public:
  CharaImageParam(std::string layerName, std::string imageName, std::string expression, int zIndex,
                  ImagePosition position, float brightness, bool eyeBlink);

  void Load(NovelContext& context);
  bool IsBusy() const { return _load.IsBusy(); }
  void Setup();

 private:
  std::string _layerName;
  std::string _imageName;
  std::string _expression;
  int _zIndex;
  ImagePosition _position;
  float _brightness;
  bool _isEyeBlink;
  LayerImageLoad _load;
};

/// Its characters appear together, when the last of them has loaded.
class CharaImageCommand : public INovelCommand {
 public:
  explicit CharaImageCommand(std::vector<CharaImageParam> infos) : _imageParams(std::move(infos)) {}

  bool IsBusy() const override { return _isBusy; }
  bool IsFlushable() const override { return false; }
  void Start(NovelContext& context) override;
  void Update(NovelContext&) override;

 private:
  std::vector<CharaImageParam> _imageParams;
  bool _isBusy = false;
};

/// Puts a plain picture on a layer, and shows it. A background alone waits to be shown by a later
/// command.
class ImageCommand : public INovelCommand {
 public:
  ImageCommand(std::string layerName, std::string packageName, std::string imageName, int zIndex,
               ImagePosition position, float brightness, float preferedHeight,
               bool enableColorConversion);

  bool IsBusy() const override { return _isBusy; }
  bool IsFlushable() const override { return false; }
  void Start(NovelContext& context) override;
  void Update(NovelContext&) override;

 private:
  std::string _layerName;
  std::string _packageName;
  std::string _imageName;
  int _zIndex;
  ImagePosition _position;
  float _brightness;
  float _preferedHeight;
  bool _enableColorConversion;
  LayerImageLoad _load;
  bool _isBusy = false;
};

}  // namespace meridian::story
