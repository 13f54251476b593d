#pragma once

#include <string>
#include <vector>

#include "events/collect/collect_mst.h"
#include "platform/scene/templates/schema.h"
#include "story/driver/image_loader_factory.h"

namespace meridian::story {
class CharacterImage2D;
class CharacterImageLoaderFactory;
class RawImageLoaderFactory;
}  // namespace meridian::story

namespace meridian::collect_event::touch_game {

/// Puts a keeper's figure, with an expression, in front of a background, from the story's packages.
/// Each layer holds one picture, which stays until its successor has loaded.
///
/// A loader that `_remembersImages` (the elect event's my page) works on the figure and the
/// background that it placed last, whatever else lies on the layers: each showing loads afresh and
/// replaces them, a figure goes to `_charaDepth` on the render layer `_charaRenderLayer` with all
/// its parts, a background to `_bgDepth`.
class TouchGameImageLoader : public Component {
 public:
  static constexpr char RawImageCategory[] = "bg";
  static constexpr char RawImageExtension[] = ".jpg";

  static void Describe(Schema<TouchGameImageLoader>& schema);

  /// Before anything else.
  Routine Prepare();
  /// Only the expression changes when the figure is on the layer already.
  Routine ShowCharacter(std::string chara, std::string expression);
  Routine ShowBackground(std::string background);
  static void SetExpression(Ref<story::INovelImage> image, const std::string& expression);
  void SetupCharacter(Ref<story::INovelImage> image, const std::string& expression);
  /// Started; the caller waits for it, places its image and destroys it.
  Ref<story::ImageLoader> CreateCharacter(const std::string& chara);
  void SetupBackground(Ref<story::INovelImage> image);
  void FlushAssetBundle();
  void Clear();
  std::vector<Ref<story::CharacterImage2D>> GetCharacterImage2D() const;
  Ref<GameObject> charaLayer() const { return _charaLayer; }
  /// The figure placed last by a loader that remembers it; none before the first.
  Ref<story::CharacterImage2D> CharacterImage() const { return _characterImage; }
  /// The remembered figure's opacity, 0 to 1.
  void SetCharacterOpacity(float opacity);
  /// From transparent to opaque over `seconds`, linearly; the last frame is opaque.
  Routine FadeIn(float seconds);
  static void SafeDelete(Ref<story::INovelImage> image);
  static void SetLayerRecursively(GameObject& object, int layer);

 private:
  static Ref<story::INovelImage> FirstActiveImage(const GameObject& layer);
  static Ref<story::INovelImage> AwaitLoaded(Ref<story::ImageLoader> loader);

  Ref<story::CharacterImageLoaderFactory> _charaLoaderFactory;
  Ref<story::RawImageLoaderFactory> _rawIamgeLoaderFactory;
  Ref<GameObject> _bgLayer;
  Ref<GameObject> _charaLayer;
  bool _remembersImages = false;
  float _charaDepth = 0;
  float _bgDepth = 0;
  int _charaRenderLayer = -1;
  Ref<story::INovelImage> _character;
  Ref<story::INovelImage> _background;
  Ref<story::CharacterImage2D> _characterImage;
};

/// Scales its child, a picture of the reference size, to cover this object's rectangle, so that a
/// background fills a screen of any shape.
class CoverChild : public Component {
 public:
  static void Describe(Schema<CoverChild>& schema);

 private:
  Routine Start() override;
  void OnRectChanged() override;

  Ref<GameObject> _child;
  Vec2 _referenceSize{750, 1334};
};

/// Registers the voice sheets that a stage's touches use.
class TouchGameLoadVoicesService {
 public:
  static std::vector<std::string> GetVoiceSheets(const Stage& stage);
  static Routine Load(Stage stage);
};

}  // namespace meridian::collect_event::touch_game
