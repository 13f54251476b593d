#pragma once

#include <optional>

#include "events/common/models/event_record.h"
#include "events/common/models/style.h"
#include "platform/scene/component.h"
#include "resources/package_data_request.h"

/// Reads an event's own folder in a loaded texture package. A `path` is relative to that folder.
/// Event codes, route codes and picture names come from the server, so every path into the
/// package is made here, and one that could leave the folder ("..", a backslash) reads nothing.
namespace meridian::events::AssetsLoader {

/// "/code/path", or nothing for a path that could leave the event's folder.
std::optional<std::string> FullPath(const EventRecord& mst, std::string_view path);
/// The same, for a notice that knows only the event's code.
std::optional<std::string> FullPath(std::string_view eventCode, std::string_view path);

// These start the load on `context` and return.
void LoadSprite(const PackageDataRequest& package, const EventRecord& mst, Ref<Image> image,
                std::string_view path, Component& context);
void LoadSprite(const PackageDataRequest& package, const EventRecord& mst,
                Callback<Sprite> loadedCallback, std::string_view path, Component& context);

Routine SyncLoadSprite(const PackageDataRequest& package, const EventRecord& mst, Ref<Image> image,
                       std::string_view path);
Task<Sprite> LoadSpriteSync(const PackageDataRequest& package, const EventRecord& mst,
                            std::string_view path);

/// A screen's background and the event's logo. With a "chara" section in the style: the event's
/// "common/bg.png", and its "common/logo.png" shown where the style's normal logo stands. Otherwise
/// the screen's own background at `screenBackground`, and no logo. To be awaited at once.
Routine LoadBackgroundAndLogo(const PackageDataRequest& package, const EventRecord& mst,
                              const Style& style, Ref<Image> background, Ref<Image> logo,
                              std::string_view screenBackground);

/// A texture; null when it cannot be read.
Task<std::shared_ptr<Texture>> LoadTexture(const PackageDataRequest& package,
                                           const EventRecord& mst, std::string_view path);

/// A file's text, unparsed; nothing when it cannot be read.
using TextLoad = Task<std::optional<std::string>>;

TextLoad LoadStyle(const PackageDataRequest& package, const EventRecord& mst);
TextLoad LoadGuides(const PackageDataRequest& package, const EventRecord& mst);
TextLoad LoadChangedPartnerGuide(const PackageDataRequest& package, const EventRecord& mst);
TextLoad LoadSampleAvatarMetaData(const PackageDataRequest& package, const EventRecord& mst);
TextLoad LoadVoteModalMetaData(const PackageDataRequest& package, const EventRecord& mst);

}  // namespace meridian::events::AssetsLoader
