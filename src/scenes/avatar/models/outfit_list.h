#pragma once

#include <string>
#include <vector>

#include "foundation/json/json.h"

namespace meridian::avatar {

/// The saved looks of the room, as "outfit/list" gives them. A value of the wrong type counts as
/// absent.
struct OutfitList {
  struct Outfit {
    int userAvatarOutfitID = 0;
    std::string selectedChara;
    /// The placed things as received, to be sent back unchanged when the outfit is put on.
    std::vector<JsonObject> equipAvatarDictList;
  };

  OutfitList() = default;
  explicit OutfitList(const JsonObject& data);

  /// The outfit of that id, or none.
  const Outfit* Find(int userAvatarOutfitID) const;

  int outfitMax = 0;
  int savedCount = 0;
  std::vector<Outfit> outfitList;
};

}  // namespace meridian::avatar
