#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "events/collect/collect_mst.h"
#include "events/collect/user_collect_event.h"

namespace meridian::collect_event {

/// The line that the partner says on the my page, and its sound ("SHEET/CUE", empty for none).
struct MypageVoice {
  std::string messageText;
  std::string soundName;
};

/// The greeting of the stage the player stands at, of the chosen route; without such a stage, the
/// row of `voices` (the data of "voice/mst", by voice code) that the status names.
MypageVoice ChooseMypageVoice(const CollectEvent& mst, const UserStatus& status,
                              const JsonObject& voices);

/// The counts of the my page, with `use_unit_count` items to a touch (none at 0).
struct MypageCounts {
  int64_t have = 0;
  int64_t totalTouches = 0;
  int64_t touchesToNextBonus = 0;
};
MypageCounts CountsOf(const CollectEvent& mst, const UserStatus& status);

/// The first reward of the next collection bonus, by display priority; none when no bonus is next.
/// Of any event whose item is collected: a vote's too.
std::optional<events::BonusItem> NextCollectionBonusItem(const events::ItemEvent& mst,
                                                         std::string_view collectBonusCd);
inline std::optional<events::BonusItem> NextCollectionBonusItem(const CollectEvent& mst,
                                                                const UserStatus& status) {
  return NextCollectionBonusItem(mst, status.collect_bonus_cd);
}

}  // namespace meridian::collect_event
