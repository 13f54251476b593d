#pragma once

#include <optional>

#include "events/common/models/event_record.h"
#include "platform/scene/component.h"
#include "resources/package_data_request.h"

/// Reads an event's own folder in a loaded texture package. A `path` is relative to that folder.
namespace meridian::events::AssetsLoader {

// These start the load on `context` and return.
void LoadSprite(const PackageDataRequest& package, const EventRecord& mst, Ref<Image> image,
                std::string_view path, Component& context);
void LoadSprite(const PackageDataRequest& package, const EventRecord& mst,
                Callback<Sprite> loadedCallback, std::string_view path, Component& context);

Routine SyncLoadSprite(const PackageDataRequest& package, const EventRecord& mst, Ref<Image> image,
                       std::string_view path);
Task<Sprite> LoadSpriteSync(const PackageDataRequest& package, const EventRecord& mst,
                            std::string_view path);

/// A file's text, unparsed; nothing when it cannot be read.
using TextLoad = Task<std::optional<std::string>>;

TextLoad LoadStyle(const PackageDataRequest& package, const EventRecord& mst);
TextLoad LoadGuides(const PackageDataRequest& package, const EventRecord& mst);
TextLoad LoadChangedPartnerGuide(const PackageDataRequest& package, const EventRecord& mst);
TextLoad LoadSampleAvatarMetaData(const PackageDataRequest& package, const EventRecord& mst);
TextLoad LoadVoteModalMetaData(const PackageDataRequest& package, const EventRecord& mst);

}  // namespace meridian::events::AssetsLoader
