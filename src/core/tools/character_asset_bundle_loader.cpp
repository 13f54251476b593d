/*
 * Shows one story character at a time, taken from a package. Prepare must succeed before
 * ShowCharacter, because it hands the package to the factory. That factory is a component on this
 * object, created on first use, and GetFactory gives both methods the same one.
 */
#include "core/tools/character_asset_bundle_loader.h"

#include "resources/resource_data_manager.h"
#include "story/content/playback/download_resources.h"
#include "story/content/playback/images/image_loader_factories.h"
#include "story/driver/stage/images/character_image.h"
#include "story/driver/stage/images/image_position.h"

namespace meridian {

MERIDIAN_COMPONENT(CharacterAssetBundleLoader);

void CharacterAssetBundleLoader::Describe(Schema<CharacterAssetBundleLoader>& schema) {
  schema.Field("_imageRect", &CharacterAssetBundleLoader::_imageRect);
}

Ref<story::CharacterImageLoaderFactory> CharacterAssetBundleLoader::GetFactory() const {
  return Object().GetOrAddComponent<story::CharacterImageLoaderFactory>();
}

Task<bool> CharacterAssetBundleLoader::Prepare() {
  const story::CharaPrefab package;
  if (!co_await LoadPackage({package})) co_return false;
  GetFactory()->SetPackateDataRequest(package);
  co_return true;
}

Routine CharacterAssetBundleLoader::ShowCharacter(std::string chara, std::string expression) {
  // The image is already there, so nothing is loaded: it only gets the new expression and is
  // placed again.
  if (_shown && _shown->GetName() == chara) co_return SetupCharacter(_shown, expression);

  const auto loader = GetFactory()->Create(chara, chara, 0);
  loader->Load();
  co_await While([&] { return loader->IsLoading(); });
  // The old character stays visible until the new load has ended. `_shown` is emptied here, so a
  // load that brings no character leaves no reference to the cleared one.
  if (_shown) std::exchange(_shown, {})->Clear();
  SetupCharacter(loader->Loaded(), expression);
  loader->DestroySelf();
}

void CharacterAssetBundleLoader::SetupCharacter(Ref<story::INovelImage> image,
                                                const std::string& expression) {
  const auto character = image.As<story::CharacterImage2D>();
  // Leaves before `_shown` is set, so the next call for this name tries to load it again.
  if (!character) return;
  _shown = image;
  character->SetParent(_imageRect);
  character->SetExpression(expression);
  character->SetPosition(story::ImagePosition::Center.GetRealPosition(_imageRect->GetRect(), {0, 0},
                                                                      character->GetRect()));
  character->Show();
}

}  // namespace meridian
