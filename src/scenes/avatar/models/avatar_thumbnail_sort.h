#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/templates/schema.h"
#include "scenes/avatar/models/avatar_models.h"

namespace meridian::avatar {

/// Orders avatar items for a list by the key of a sort picker (the keys of
/// `AvatarConfig::AvatarSortCategory_Closet`). The one order of every avatar item list.
class AvatarThumbnailSortService : public Component {
 public:
  static void Describe(Schema<AvatarThumbnailSortService>& schema);

  /// A new list in that order; nothing for a key outside 0 to 6, which leaves the list as it is.
  /// Equal items keep their order.
  static std::optional<UserAvatarList> Sort(const UserAvatarList& avatars, int sortIndex);

  /// `avatars` itself for a key outside 0 to 6.
  UserAvatarList SortAvatarItem(const UserAvatarList& avatars, int sortIndex) const {
    return Sort(avatars, sortIndex).value_or(avatars);
  }
};

}  // namespace meridian::avatar
