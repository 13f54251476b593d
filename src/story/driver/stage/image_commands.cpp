/*
 * Loads pictures and puts them on named layers without blocking the story. Start finds the layer
 * and begins a LayerImageLoad, Update polls it, and once nothing is pending Finish hands the image
 * to the layer. Only then are position, depth, brightness and visibility set, so the layer keeps
 * its old look while the new picture loads. CharaImageCommand does this for several characters and
 * waits for the slowest; ImageCommand handles one plain picture.
 */
#include "story/driver/stage/image_commands.h"

#include "foundation/log.h"
#include "story/driver/novel_context.h"
#include "story/driver/stage/images/character_image.h"
#include "story/driver/stage/layers/background_layer.h"
#include "story/driver/stage/layers/layer_manager.h"

namespace meridian::story {
namespace {

void Arrange(IImageLayer& layer, const ImagePosition& position, int zIndex, float brightness) {
  PlaceImage(layer, position, static_cast<float>(zIndex));
  layer.SetBrightness(brightness);
  // Stops a scroll that an earlier effect set on the layer, which would otherwise carry over to
  // the new picture.
  layer.SetUvScrollVelocity(0, 0);
}

}  // namespace

void PlaceImage(IImageLayer& layer, const ImagePosition& position, float z) {
  const Vec3 real = position.GetRealPosition(layer.GetParent().GetRect(), Vec2(layer.GetOrigin()),
                                             layer.GetRect());
  // Only x and y come from the position; the depth is the caller's.
  layer.SetPosition({real.x, real.y, z});
}

void LayerImageLoad::Begin(IImageLayer& layer, Ref<ImageLoader> loader) {
  // Without a loader this object stays idle: IsBusy answers false and Finish null.
  if (!loader) return;
  _layer = &layer;
  _loader = loader;
  // When the layer already holds this asset the loader is never started, but it is kept, because
  // Finish still has to destroy it.
  _isReused = layer.HasImage(loader->AssetName());
  if (!_isReused) loader->Load();
}

bool LayerImageLoad::IsBusy() const {
  if (!_loader || _isReused) return false;
  // Two waits in turn: the load itself, then Preload until it answers true. A failed load leaves
  // no image, so it is not busy and Finish reports it.
  return _loader->IsLoading() || (_loader->Loaded() && !_loader->Loaded()->Preload());
}

IImageLayer* LayerImageLoad::Finish() {
  // Taking the loader out makes a second call return null, which ImageCommand::Update relies on.
  const Ref<ImageLoader> loader = std::exchange(_loader, nullptr);
  if (!loader) return nullptr;
  const Ref<INovelImage> image = _isReused ? _layer->GetImage() : loader->Loaded();
  if (image) {
    _layer->SetImage(image);
  } else {
    LogError("Cannot load the picture \"{}\"", loader->AssetName());
  }
  // Comes last, since the image and the name in the message are read from the loader.
  loader->DestroySelf();
  return image ? _layer : nullptr;
}

CharaImageParam::CharaImageParam(std::string layerName, std::string imageName,
                                 std::string expression, int zIndex, ImagePosition position,
                                 float brightness, bool eyeBlink)
    : _layerName(std::move(layerName)),
      _imageName(std::move(imageName)),
      _expression(std::move(expression)),
      _zIndex(zIndex),
      _position(position),
      _brightness(brightness),
      _isEyeBlink(eyeBlink) {}

void CharaImageParam::Load(NovelContext& context) {
  auto* layer = context.GetLayerManager().Find<IImageLayer>(_layerName);
  if (layer) _load.Begin(*layer, context.CharacterImageLoaderFactory->Create("", _imageName, 0));
}

void CharaImageParam::Setup() {
  IImageLayer* layer = _load.Finish();
  const auto character = layer ? layer->GetImage().As<CharacterImage2D>() : nullptr;
  if (!character) return;
  character->SetExpression(_expression);
  character->SetEyeBlink(_isEyeBlink);
  // Clears colouring left from the layer's earlier use before Arrange sets the brightness for this
  // appearance.
  layer->ResetColor();
  Arrange(*layer, _position, _zIndex, _brightness);
  layer->Show();
}

void CharaImageCommand::Start(NovelContext& context) {
  for (CharaImageParam& param : _imageParams) param.Load(context);
  // Set even when the list is empty or no layer was found; the next Update then has nothing to
  // wait for and ends the command.
  _isBusy = true;
}

void CharaImageCommand::Update(NovelContext&) {
  // Every one is asked, so that their pictures decode side by side.
  if (!_isBusy || std::ranges::count_if(_imageParams, &CharaImageParam::IsBusy) > 0) return;
  _isBusy = false;
  for (CharaImageParam& param : _imageParams) param.Setup();
}

ImageCommand::ImageCommand(std::string layerName, std::string packageName, std::string imageName,
                           int zIndex, ImagePosition position, float brightness,
                           float preferedHeight, bool enableColorConversion)
    : _layerName(std::move(layerName)),
      _packageName(std::move(packageName)),
      _imageName(std::move(imageName)),
      _zIndex(zIndex),
      _position(position),
      _brightness(brightness),
      _preferedHeight(preferedHeight),
      _enableColorConversion(enableColorConversion) {}

void ImageCommand::Start(NovelContext& context) {
  auto* layer = context.GetLayerManager().Find<IImageLayer>(_layerName);
  // Without the layer the command never becomes busy, so it is over at once.
  if (!layer) return;
  _load.Begin(*layer,
              context.RawImageLoaderFactory->Create(_packageName, _imageName, _preferedHeight));
  _isBusy = true;
}

void ImageCommand::Update(NovelContext&) {
  _isBusy = _load.IsBusy();
  // Gives a layer only once per load; later updates, like a failed load, get null and stop below.
  IImageLayer* layer = _isBusy ? nullptr : _load.Finish();
  if (!layer) return;
  layer->GetImage()->EnableColorConversion(_enableColorConversion);
  Arrange(*layer, _position, _zIndex, _brightness);
  if (!dynamic_cast<BackgroundLayer*>(layer)) layer->Show();
}

}  // namespace meridian::story
