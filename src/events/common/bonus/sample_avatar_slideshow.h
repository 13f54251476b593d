#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/common/models/event_record.h"
#include "foundation/option.h"
#include "platform/tween/tween.h"
#include "resources/package_data_request.h"

namespace meridian {
class Image;
}

namespace meridian::events {

/// The pictures that the slides show: each of the event's `imageCount` sample avatars, then the
/// first again, so that the loop closes without a jump. None without the list's file.
std::vector<int> SampleAvatarSlides(Option<int> imageCount);
/// The count that the list's file gives: 0 from a file that is no JSON object or names none, so
/// that the first picture still shows; none without the file.
Option<int> SampleAvatarCount(const std::optional<std::string>& meta);

/// The bonus list's page of sample avatars: each in turn fades in over the one before, for ever,
/// and only while `area` shows.
/// The slides are copies of `clone` under `area`; "common/sample_avatars/meta.json" counts them.
class SampleAvatarSlideshow {
 public:
  /// The loop runs on `owner`, and ends with it.
  Routine Start(Component& owner, PackageDataRequest package,
                std::shared_ptr<const EventRecord> mst, Ref<Image> clone, Ref<GameObject> area);

 private:
  Sequence _sequence;
};

}  // namespace meridian::events
