#pragma once

#include <vector>

#include "core/presents/bonus_item.h"
#include "resources/package_catalogue.h"

namespace meridian {

/// The thumbnails of items, cards and avatar items. Like a package request, it is a handle.
class PresentPictures {
 public:
  static std::string GetPath(const BonusItem& item);

  /// To be given to `LoadPackage` before anything is shown.
  std::vector<PackageDataRequest> GetPackages() const { return {_items, _cards, _avatars}; }
  /// That of items for an unknown kind.
  const PackageDataRequest& GetPackage(BonusItemKind kind) const;
  /// The image stays hidden when there is no such picture. Safe for a recycled row.
  void Show(Ref<Image> image, const BonusItem& item) const;

 private:
  PackageTextureItem _items;
  PackageTextureCard _cards;
  PackageTextureAvatar _avatars;
};

}  // namespace meridian
