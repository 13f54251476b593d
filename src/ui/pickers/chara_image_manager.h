#pragma once

#include <map>
#include <vector>

#include "platform/graphics/sprite.h"
#include "resources/package_catalogue.h"
#include "ui/pickers/chara_picker_controller.h"
#include "ui/singleton_component.h"

namespace meridian {

/// The scene's character thumbnails, by character code.
class CharaImageManager : public SingletonMonoBehaviour<CharaImageManager> {
 public:
  static Ref<CharaImageManager> FindOrCreate();

  /// Reads the thumbnails that it does not hold yet from a loaded package.
  Routine Load(PackageTextureChara package, std::vector<CharaPickerData> entries);
  /// Empty when there is none.
  Sprite GetSpriteByName(int charaCd) const;
  void Dispose() { _spriteSheets.clear(); }

 private:
  std::map<int, Sprite> _spriteSheets;
};

}  // namespace meridian
