/*
 * Caches character sprites by code for the pickers: Load fills the map one awaited read at a time,
 * and GetSpriteByName looks codes up in it without ever starting a read.
 */
#include "ui/pickers/chara_image_manager.h"
#include "resources/picture_paths.h"

namespace meridian {

MERIDIAN_COMPONENT(CharaImageManager);

Ref<CharaImageManager> CharaImageManager::FindOrCreate() {
  const Ref<CharaImageManager> found = Find();
  return found ? found : GameObject::Create("CharaImageManager")->AddComponent<CharaImageManager>();
}

Routine CharaImageManager::Load(PackageTextureChara package, std::vector<CharaPickerData> entries) {
  const Ref<CharaImageManager> self = this;
  for (const CharaPickerData& entry : entries) {
    if (_spriteSheets.contains(entry.CharaCd)) continue;
    const auto sprite = co_await package.LoadSprite(GetFacePath(std::to_string(entry.CharaCd)));
    // The component may have been destroyed during the wait, so self is tested before the map is
    // touched.
    if (!self) co_return;
    // A failed read is not stored, so a later Load tries that code again.
    if (sprite) _spriteSheets.emplace(entry.CharaCd, sprite);
  }
}

Sprite CharaImageManager::GetSpriteByName(int charaCd) const {
  const auto found = _spriteSheets.find(charaCd);
  return found == _spriteSheets.end() ? Sprite() : found->second;
}

}  // namespace meridian
