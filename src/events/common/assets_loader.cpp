/*
 * Turns a path relative to an event's folder into a path inside the package and starts the
 * matching load. Sprites, textures and texts all pass through `InFolderOf`, and a refused path
 * becomes a load that yields nothing, so callers await both cases alike. The loaders either hand
 * back a task to await or start it on a component.
 */
#include "events/common/assets_loader.h"

#include "foundation/files.h"
#include "foundation/log.h"
#include "foundation/text/format.h"
#include "platform/graphics/image.h"

namespace meridian::events::AssetsLoader {
namespace {

/// Codes and names come from the server: a path that could leave the event's folder reads nothing.
Option<std::string> InFolderOf(std::string_view eventCode, std::string_view path) {
  // Code and path are checked apart: joined first, a ".." in the path could cancel the code and
  // reach another event's folder while still staying under the root. The code must also be a
  // single folder name, hence no slash. "ev1" with "common/bg.png" gives "/ev1/common/bg.png".
  if (eventCode.empty() || eventCode.find('/') != std::string::npos || !SafeJoin("/", eventCode) ||
      !SafeJoin("/", path)) {
    LogWarning("An event's file \"{}\" of \"{}\" is not read: it could leave the event's folder",
               path, eventCode);
    return {};
  }
  return Format("/{0}/{1}", eventCode, path);
}

Option<std::string> InFolderOf(const EventRecord& mst, std::string_view path) {
  return InFolderOf(mst.event_cd, path);
}

// These stand in for a load when the path is refused, giving both branches of a caller's
// conditional the same awaitable type.
Task<Sprite> NoSprite() { co_return Sprite(); }
Routine NoLoad() { co_return; }
TextLoad NoText() { co_return std::nullopt; }

TextLoad LoadText(const PackageDataRequest& package, const EventRecord& mst,
                  std::string_view path) {
  const auto full = InFolderOf(mst, path);
  return full ? package.LoadString(*full) : NoText();
}

// The receiver is called for a refused path too, with an empty sprite.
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

// Not a coroutine itself: the full path is made during the call, so `mst` and `path` need not
// outlive it.
Routine SyncLoadSprite(const PackageDataRequest& package, const EventRecord& mst, Ref<Image> image,
                       std::string_view path) {
  const auto full = InFolderOf(mst, path);
  return full ? package.LoadSprite(image, *full) : NoLoad();
}

Task<Sprite> LoadSpriteSync(const PackageDataRequest& package, const EventRecord& mst,
                            std::string_view path) {
  const auto full = InFolderOf(mst, path);
  return full ? package.LoadSprite(*full) : NoSprite();
}

// A coroutine that takes references and a string view and reads them again after its first wait.
// The caller has to keep the package, record and style alive until it ends.
Routine LoadBackgroundAndLogo(const PackageDataRequest& package, const EventRecord& mst,
                              const Style& style, Ref<Image> background, Ref<Image> logo,
                              std::string_view screenBackground) {
  if (!style.isResourceOpt) {
    // Hidden before the wait, so that no logo stands there while the background loads.
    logo->Object().SetActive(false);
    co_await SyncLoadSprite(package, mst, background, screenBackground);
    co_return;
  }
  co_await SyncLoadSprite(package, mst, background, "common/bg.png");
  co_await SyncLoadSprite(package, mst, logo, "common/logo.png");
  // The logo may have been destroyed during the loads. It is placed and sized before it is
  // activated, so it never shows at its old position.
  if (!logo) co_return;
  logo->Object().SetAnchoredPosition(style.logo.normal.pos);
  logo->Object().SetSizeDelta(style.logo.normal.size);
  logo->Object().SetActive(true);
}

Task<std::shared_ptr<Texture>> LoadTexture(const PackageDataRequest& package,
                                           const EventRecord& mst, std::string_view path) {
  const auto full = InFolderOf(mst, path);
  if (full) return package.LoadTexture(*full);
  // The lambda captures nothing, so its coroutine does not depend on the temporary lambda object.
  return []() -> Task<std::shared_ptr<Texture>> { co_return nullptr; }();
}

std::optional<std::string> FullPath(const EventRecord& mst, std::string_view path) {
  const auto full = InFolderOf(mst, path);
  return full ? std::optional(*full) : std::nullopt;
}

std::optional<std::string> FullPath(std::string_view eventCode, std::string_view path) {
  const auto full = InFolderOf(eventCode, path);
  return full ? std::optional(*full) : std::nullopt;
}

TextLoad LoadStyle(const PackageDataRequest& package, const EventRecord& mst) {
  return LoadText(package, mst, "common/style.json");
}

TextLoad LoadGuides(const PackageDataRequest& package, const EventRecord& mst) {
  return LoadText(package, mst, "common/guides/meta.json");
}

TextLoad LoadChangedPartnerGuide(const PackageDataRequest& package, const EventRecord& mst) {
  return LoadText(package, mst, "common/changed_partner_guide/meta.json");
}

TextLoad LoadSampleAvatarMetaData(const PackageDataRequest& package, const EventRecord& mst) {
  return LoadText(package, mst, "common/sample_avatars/meta.json");
}

// This list lies directly in "common", while the other "meta.json" files have a folder of their
// own.
TextLoad LoadVoteModalMetaData(const PackageDataRequest& package, const EventRecord& mst) {
  return LoadText(package, mst, "common/meta.json");
}

}  // namespace meridian::events::AssetsLoader
