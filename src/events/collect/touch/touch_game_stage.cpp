/*
 * Puts figures and backgrounds on their layers, scales a child to cover its parent, and registers
 * the cue sheets a stage needs. The image loader first has to finish `Prepare`, which gives both
 * factories their packages. A showing then creates a loader, waits for it, clears the old picture,
 * sets up the new one and destroys the loader. `_remembersImages` decides where the old picture
 * comes from: the loader's own fields, or a search for the first active image on the layer.
 */
#include "events/collect/touch/touch_game_stage.h"

#include <algorithm>

#include "resources/package_catalogue.h"
#include "resources/resource_data_manager.h"
#include "sound/mixer_sound_sub_system.h"
#include "story/content/playback/download_resources.h"
#include "story/content/playback/images/image_loader_factories.h"
#include "story/driver/stage/images/character_image.h"
#include "story/driver/stage/images/image_position.h"

namespace meridian::collect_event::touch_game {

MERIDIAN_COMPONENT(TouchGameImageLoader);
MERIDIAN_COMPONENT(CoverChild);

using story::INovelImage;

void TouchGameImageLoader::Describe(Schema<TouchGameImageLoader>& schema) {
  schema.Field("_charaLoaderFactory", &TouchGameImageLoader::_charaLoaderFactory);
  schema.Field("_rawIamgeLoaderFactory", &TouchGameImageLoader::_rawIamgeLoaderFactory);
  schema.Field("_bgLayer", &TouchGameImageLoader::_bgLayer);
  schema.Field("_charaLayer", &TouchGameImageLoader::_charaLayer);
  // The optional entries below have an effect only when this one is true; otherwise neither the
  // depths nor the render layer are read.
  schema.Optional("_remembersImages", &TouchGameImageLoader::_remembersImages);
  schema.Optional("_charaDepth", &TouchGameImageLoader::_charaDepth);
  schema.Optional("_bgDepth", &TouchGameImageLoader::_bgDepth);
  schema.Optional("_charaRenderLayer", &TouchGameImageLoader::_charaRenderLayer);
}

Routine TouchGameImageLoader::Prepare() {
  const story::CharaPrefab figures;
  const story::StoryBg backgrounds;
  // Both packages are fetched in one wait, and the factories get the requests only afterwards, so
  // they never work from a package that is still loading.
  co_await LoadPackage({figures, backgrounds});
  _charaLoaderFactory->SetPackateDataRequest(figures);
  _rawIamgeLoaderFactory->SetPackateDataRequest(RawImageCategory, backgrounds);
  if (_remembersImages) {
    // What was placed before goes.
    SafeDelete(std::exchange(_character, {}));
    SafeDelete(std::exchange(_background, {}));
    // Refers to the same figure as `_character`, so the two must be emptied together or
    // `CharacterImage` would hand out a cleared one.
    _characterImage = {};
  }
}

Ref<INovelImage> TouchGameImageLoader::FirstActiveImage(const GameObject& layer) {
  for (const Ref<INovelImage>& image : layer.GetComponentsInChildren<INovelImage>()) {
    // Inactive pictures are passed over, so one that is merely hidden does not count as the
    // layer's current picture.
    if (image->Object().IsActiveInHierarchy()) return image;
  }
  return {};
}

Routine TouchGameImageLoader::ShowCharacter(std::string chara, std::string expression) {
  if (chara.empty()) co_return;  // A touch that names no figure leaves the one there.
  const Ref<INovelImage> current = _remembersImages ? _character : FirstActiveImage(*_charaLayer);
  if (!_remembersImages && current && current->GetName() == chara) {
    SetExpression(current, expression);
    co_return;
  }
  const Ref<story::ImageLoader> loader = CreateCharacter(chara);
  if (!loader) co_return;
  // The loader may be destroyed during the wait. Testing the reference first ends the wait in that
  // case, and the check after it stops the routine before it touches a loader that is gone.
  co_await While([loader] { return loader && loader->IsLoading(); });
  if (!loader) co_return;
  // The field is read again here and not taken from `current`, so a figure that another call
  // placed during the wait is cleared too.
  if (_remembersImages) {
    // The figure placed last goes, even when its successor failed.
    SafeDelete(std::exchange(_character, {}));
    _characterImage = {};
  } else if (current) {
    current->Clear();
  }
  SetupCharacter(loader->Loaded(), expression);
  loader->DestroySelf();
}

Routine TouchGameImageLoader::ShowBackground(std::string background) {
  // The name takes the form the factory is asked for, so "park" becomes "/park.jpg". The
  // comparison with the current picture relies on the same form.
  const std::string name = "/" + background + RawImageExtension;
  const Ref<INovelImage> current = _remembersImages ? _background : FirstActiveImage(*_bgLayer);
  if (current && current->GetName() == name) co_return;
  const Ref<story::ImageLoader> loader =
      _rawIamgeLoaderFactory->Create(RawImageCategory, name, _bgLayer->GetSize().y);
  if (!loader) co_return;
  // This factory's loader has to be started here, whereas `CreateCharacter` returns one that is
  // already started.
  loader->Load();
  co_await While([loader] { return loader && loader->IsLoading(); });
  if (!loader) co_return;
  if (_remembersImages) {
    SafeDelete(std::exchange(_background, {}));
  } else if (current) {
    current->Clear();
  }
  SetupBackground(loader->Loaded());
  loader->DestroySelf();
}

void TouchGameImageLoader::SetExpression(Ref<INovelImage> image, const std::string& expression) {
  // Any image that is not a 2D character is left as it is, so callers need not check the kind
  // first.
  if (const auto figure = image.As<story::CharacterImage2D>()) figure->SetExpression(expression);
}

void TouchGameImageLoader::SetupCharacter(Ref<INovelImage> image, const std::string& expression) {
  const auto figure = image.As<story::CharacterImage2D>();
  // A failed load ends here with nothing shown. The old figure has been cleared by then, so the
  // layer stays without one.
  if (!figure) return;
  figure->SetParent(_charaLayer);
  SetExpression(figure, expression);
  figure->SetPosition(story::ImagePosition::Center.GetRealPosition(_charaLayer->GetRect(), {0, 0},
                                                                   figure->GetRect()));
  if (_remembersImages) {
    _character = figure;
    _characterImage = figure;
    // A negative value, the default, leaves the figure on the render layer it came with.
    if (_charaRenderLayer >= 0) SetLayerRecursively(figure->Object(), _charaRenderLayer);
    // Depth is set after the position, keeping the x and y just worked out and replacing z alone.
    // In the other order `SetPosition` could undo it.
    const Vec3 at = figure->Object().GetLocalPosition();
    figure->Object().SetLocalPosition({at.x, at.y, _charaDepth});
  }
  // Shown last, so the figure does not appear with the wrong expression or out of place.
  figure->Show();
}

Ref<story::ImageLoader> TouchGameImageLoader::CreateCharacter(const std::string& chara) {
  const Ref<story::ImageLoader> loader = _charaLoaderFactory->Create(chara, chara, 0);
  if (loader) loader->Load();
  return loader;
}

void TouchGameImageLoader::SetupBackground(Ref<INovelImage> image) {
  if (!image) return;
  if (_remembersImages) _background = image;
  image->SetParent(_bgLayer);
  image->SetLayer(_bgLayer->GetLayer());
  image->SetPosition(
      story::ImagePosition::Center.GetRealPosition(_bgLayer->GetRect(), {0, 0}, image->GetRect()));
  if (_remembersImages) {
    const Vec3 at = image->Object().GetLocalPosition();
    image->Object().SetLocalPosition({at.x, at.y, _bgDepth});
  }
  image->Show();
}

void TouchGameImageLoader::SafeDelete(Ref<INovelImage> image) {
  // The caller's own reference is not emptied by this, which is why callers pass the field through
  // `std::exchange`.
  if (image) image->Clear();
}

void TouchGameImageLoader::SetLayerRecursively(GameObject& object, int layer) {
  object.SetLayer(layer);
  for (const Ref<GameObject>& child : object.GetChildren()) SetLayerRecursively(*child, layer);
}

void TouchGameImageLoader::SetCharacterOpacity(float opacity) {
  // `_character` is set only by a loader that remembers its images, so for any other this does
  // nothing.
  if (!_character) return;
  story::ColorProperty color = story::ColorProperty::Create();
  color.Opacity = std::clamp(opacity, 0.0f, 1.0f);
  _character->SetColorProperty(color);
}

Routine TouchGameImageLoader::FadeIn(float seconds) {
  // Zero or negative seconds must not reach the division. The loop then runs once, sets full
  // opacity and returns without waiting.
  const float inverse = seconds > 0 ? 1 / seconds : 0;
  for (float elapsed = 0;; co_await NextFrame()) {
    // Time is added before the first opacity is set, and capped at `seconds` so the end is exact.
    // For 0.5 seconds and frames of 0.2, the opacities are 0.4, 0.8 and 1.
    elapsed = std::min(elapsed + Time::Delta(), seconds);
    SetCharacterOpacity(seconds > 0 ? elapsed * inverse : 1);
    if (elapsed >= seconds) co_return;
  }
}

void TouchGameImageLoader::FlushAssetBundle() { _charaLoaderFactory->Flush(); }

void TouchGameImageLoader::Clear() {
  // Walks a separate list, so destroying figures does not disturb the loop. Inactive figures and
  // backgrounds stay.
  for (const Ref<story::CharacterImage2D>& figure : GetCharacterImage2D())
    figure->Object().Destroy();
}

std::vector<Ref<story::CharacterImage2D>> TouchGameImageLoader::GetCharacterImage2D() const {
  std::vector<Ref<story::CharacterImage2D>> figures;
  for (const auto& figure : _charaLayer->GetComponentsInChildren<story::CharacterImage2D>()) {
    if (figure->Object().IsActiveInHierarchy()) figures.push_back(figure);
  }
  return figures;
}

void CoverChild::Describe(Schema<CoverChild>& schema) {
  schema.Field("_child", &CoverChild::_child);
  schema.Field("_referenceSize", &CoverChild::_referenceSize);
}

Routine CoverChild::Start() {
  // Fits the child once at the start, without waiting for the rectangle to change.
  OnRectChanged();
  co_return;
}

void CoverChild::OnRectChanged() {
  const Vec2 size = Object().GetSize();
  // The larger ratio covers; the smaller would leave bars. An object of 1000 x 1334 with the
  // reference 750 x 1334 gives 1.33 and 1, so the child is scaled by 1.33 and overhangs in height.
  // Neither reference side may be zero.
  const float scale = std::max(size.x / _referenceSize.x, size.y / _referenceSize.y);
  _child->SetLocalScale(Vec3(scale, scale, 1));
}

std::vector<std::string> TouchGameLoadVoicesService::GetVoiceSheets(const Stage& stage) {
  std::vector<const TouchBase*> touches;
  for (const Stage::Pattern& pattern : stage.pattern_list) touches.push_back(&pattern);
  // The bulk touch plays its own sound and voice, so its sheets are needed too.
  touches.push_back(&stage.bulk_touch);
  std::vector<std::string> sheets;
  for (const TouchBase* touch : touches) {
    for (const std::string& sheet : {touch->effect_se_sheet, touch->voice_sheet}) {
      // Sheets with this prefix are not requested. The spelling is matched as it stands, so it has
      // to agree with the data.
      if (sheet.empty() || sheet.starts_with("BUILDIN_")) continue;
      // Keeps each sheet once, in order of first use: "a", "b", "a" gives "a", "b".
      if (std::ranges::find(sheets, sheet) == sheets.end()) sheets.push_back(sheet);
    }
  }
  return sheets;
}

// The stage is taken by value, so the coroutine has its own copy and the caller's may go while the
// load is running.
Routine TouchGameLoadVoicesService::Load(Stage stage) {
  std::vector<PackageVoiceParametric> requests;
  for (const std::string& sheet : GetVoiceSheets(stage)) requests.emplace_back(sheet);
  co_await LoadPackage({requests.begin(), requests.end()});
  // The requests outlive the wait because their binders are read now, once the packages are there.
  // A stage without sheets registers nothing.
  for (const PackageVoiceParametric& request : requests) {
    GetSound().AddCueSheet(request.SheetName, request.GetBinder());
  }
}

}  // namespace meridian::collect_event::touch_game
