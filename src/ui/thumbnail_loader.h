#pragma once

#include <map>
#include <string>

#include "platform/graphics/sprite.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

class Image;

/// Shows other players' avatar pictures, and remembers them for as long as it lives.
class ThumbnailLoader : public Component {
 public:
  enum class ThumbnailType { Small, Large };

  static void Describe(Schema<ThumbnailLoader>& schema);

  /// Shows the player's picture, or the dummy until it arrives and when it cannot be had, and then
  /// calls back. A newer picture for the same image wins over this one.
  Routine LoadSprite(std::string friendSearchCode, Ref<Image> image, Callback<> callback = {});

 private:
  Sprite GetDummy() const;
  std::string MakeURL(const std::string& friendSearchCode) const;

  std::map<std::string, Sprite> _memoryCache;
  /// The theme's silhouette when unset.
  Sprite _dummyImage;
  ThumbnailType _thumbnailType = ThumbnailType::Small;
};

inline EnumNames<ThumbnailLoader::ThumbnailType> NamesOf(ThumbnailLoader::ThumbnailType) {
  using enum ThumbnailLoader::ThumbnailType;
  return {{"Small", Small}, {"Large", Large}};
}

}  // namespace meridian
