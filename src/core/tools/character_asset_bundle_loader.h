#pragma once

#include <string>

#include "platform/scene/templates/schema.h"

namespace meridian {

namespace story {
class CharacterImageLoaderFactory;
class INovelImage;
}  // namespace story

/// Shows one story character in the middle of a rectangle. Its routines run on whoever awaits
/// them, so its own object may be hidden meanwhile.
class CharacterAssetBundleLoader : public Component {
 public:
  static void Describe(Schema<CharacterAssetBundleLoader>& schema);

  /// Binds the package of characters. False as for `LoadPackage`.
  Task<bool> Prepare();
  /// A character that the package lacks leaves the rectangle empty.
  Routine ShowCharacter(std::string chara, std::string expression);
  Ref<story::INovelImage> GetShownImage() const { return _shown; }

 private:
  Ref<story::CharacterImageLoaderFactory> GetFactory() const;
  void SetupCharacter(Ref<story::INovelImage> image, const std::string& expression);

  Ref<GameObject> _imageRect;
  Ref<story::INovelImage> _shown;
};

}  // namespace meridian
