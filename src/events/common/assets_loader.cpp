#include "events/common/assets_loader.h"

#include "foundation/text/format.h"
#include "platform/graphics/image.h"

namespace meridian::events::AssetsLoader {
namespace {

std::string InFolderOf(const EventRecord& mst, std::string_view path) {
  return Format("/{0}/{1}", mst.event_cd, path);
}

Routine Deliver(Task<Sprite> load, Callback<Sprite> receiver) { receiver(co_await load); }

}  // namespace

void LoadSprite(const PackageDataRequest& package, const EventRecord& mst, Ref<Image> image,
                std::string_view path, Component& context) {
  context.StartRoutine(SyncLoadSprite(package, mst, image, path));
}

void LoadSprite(const PackageDataRequest& package, const EventRecord& mst,
                Callback<Sprite> loadedCallback, std::string_view path, Component& context) {
  context.StartRoutine(Deliver(LoadSpriteSync(package, mst, path), std::move(loadedCallback)));
}

Routine SyncLoadSprite(const PackageDataRequest& package, const EventRecord& mst, Ref<Image> image,
                       std::string_view path) {
  return package.LoadSprite(image, InFolderOf(mst, path));
}

Task<Sprite> LoadSpriteSync(const PackageDataRequest& package, const EventRecord& mst,
                            std::string_view path) {
  return package.LoadSprite(InFolderOf(mst, path));
}

TextLoad LoadStyle(const PackageDataRequest& package, const EventRecord& mst) {
  return package.LoadString(InFolderOf(mst, "common/style.json"));
}

TextLoad LoadGuides(const PackageDataRequest& package, const EventRecord& mst) {
  return package.LoadString(InFolderOf(mst, "common/guides/meta.json"));
}

TextLoad LoadChangedPartnerGuide(const PackageDataRequest& package, const EventRecord& mst) {
  return package.LoadString(InFolderOf(mst, "common/changed_partner_guide/meta.json"));
}

TextLoad LoadSampleAvatarMetaData(const PackageDataRequest& package, const EventRecord& mst) {
  return package.LoadString(InFolderOf(mst, "common/sample_avatars/meta.json"));
}

TextLoad LoadVoteModalMetaData(const PackageDataRequest& package, const EventRecord& mst) {
  return package.LoadString(InFolderOf(mst, "common/meta.json"));
}

}  // namespace meridian::events::AssetsLoader
