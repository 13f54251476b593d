/*
 * Picks the thumbnail's path from the goods' code and its package from the kind, then loads it
 * into an image.
 */
#include "core/presents/present_pictures.h"

#include "platform/graphics/image.h"
#include "resources/picture_paths.h"
#include "ui/pictures.h"

namespace meridian {

std::string PresentPictures::GetPath(const BonusItem& item) {
  return GetThumbnailPath(item.TargetCode);
}

const PackageDataRequest& PresentPictures::GetPackage(BonusItemKind kind) const {
  if (kind == BonusItemKind::Card) return _cards;
  if (kind == BonusItemKind::Avatar) return _avatars;
  return _items;
}

void PresentPictures::Show(Ref<Image> image, const BonusItem& item) const {
  // An item of unknown kind can have no code. Clearing the image here keeps a reused row from
  // showing its former picture.
  if (item.TargetCode.empty()) {
    SetPicture(image, {});
    return;
  }
  LoadPicture(image, GetPackage(item.Kind), GetPath(item));
}

}  // namespace meridian
