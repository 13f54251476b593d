/*
 * Copies the saved outfits of a reply into plain rows, in the order received, and finds one by its
 * id.
 */
#include "scenes/avatar/models/outfit_list.h"

#include <algorithm>

namespace meridian::avatar {

OutfitList::OutfitList(const JsonObject& data)
    : outfitMax(static_cast<int>(data.GetAsLong("outfit_max"))),
      savedCount(static_cast<int>(data.GetAsLong("saved_count"))) {
  for (const JsonObject& row : data.GetAsArray<JsonObject>("outfit_list")) {
    outfitList.push_back({static_cast<int>(row.GetAsLong("user_avatar_outfit_id")),
                          row.GetAsString("selected_chara"),
                          row.GetAsArray<JsonObject>("equip_avatar_list")});
  }
}

// The pointer leads into outfitList, so it holds only until that vector is changed or destroyed.
// Of duplicate ids the first is found.
const OutfitList::Outfit* OutfitList::Find(int userAvatarOutfitID) const {
  const auto found = std::ranges::find(outfitList, userAvatarOutfitID, &Outfit::userAvatarOutfitID);
  return found == outfitList.end() ? nullptr : &*found;
}

}  // namespace meridian::avatar
