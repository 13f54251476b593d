/*
 * Gives an image its picture at once or after a load, and lets a newer request replace an older
 * one. A PictureClaim on the image's object holds the running load and the name of its source.
 * Both SetPicture and LoadPicture go through ClaimPicture, which resets that load before anything
 * new is shown.
 */
#include "ui/pictures.h"

#include "platform/graphics/image.h"
#include "resources/package_data_request.h"

namespace meridian {
namespace {

/// Added beside an image, so that its load ends with it.
class PictureClaim : public Component {
 public:
  Lifetime load;
  /// Empty unless a package's picture shows or is on its way.
  std::string source;
};

void Display(Image& image, const Sprite& sprite) {
  image.SetEnabled(static_cast<bool>(sprite));
  image.SetSprite(sprite);
}

Routine Load(Ref<Image> image, PackageDataRequest package, std::string path) {
  const auto sprite = co_await package.LoadSprite(std::move(path));
  // Forgetting the source after a failed read lets the same request be tried again instead of
  // being taken for a repeat.
  if (!sprite) image->GetComponent<PictureClaim>()->source.clear();
  Display(*image, sprite);
}

}  // namespace

Owner ClaimPicture(Ref<Image> image) {
  const Ref<PictureClaim> claim = image->Object().GetOrAddComponent<PictureClaim>();
  claim->load.Reset();
  claim->source.clear();
  return claim->load;
}

void SetPicture(Ref<Image> image, const Sprite& sprite) {
  ClaimPicture(image);
  Display(*image, sprite);
}

void LoadPicture(Ref<Image> image, const PackageDataRequest& package, std::string path) {
  const Ref<PictureClaim> claim = image->Object().GetOrAddComponent<PictureClaim>();
  const std::string source = package.Code() + ":" + path;
  if (claim->source == source) return;
  SetPicture(image, {});
  // Set after SetPicture, which clears the source, and before the routine starts, which clears it
  // on failure.
  claim->source = source;
  StartRoutine(claim->load, Load(image, package, std::move(path)));
}

}  // namespace meridian
