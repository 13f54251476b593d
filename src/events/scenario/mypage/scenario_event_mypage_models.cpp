/*
 * Works out what the my page shows from the event's master data and the player's state: the
 * route's progress with its secret ending's lock, the voice group for the chapter being read, and
 * the bonuses to announce. The functions do not call one another and keep no state; drawing,
 * playing and storing are left to the caller.
 */
#include "events/scenario/mypage/scenario_event_mypage_models.h"

#include <algorithm>

#include "events/scenario/common/utility.h"

namespace meridian::scenario_event {

MypageRouteStatus MakeMypageRouteStatus(const ScenarioEvent& mst, const UserStatus& player,
                                        const StoryList& storylist, bool secretFlagSet) {
  MypageRouteStatus status{
      MakeRouteProgress(mst, player.event_route_cd, &player.story_status,
                        {storylist.clear_a1_flg, storylist.clear_b1_flg, storylist.clear_c1_flg})};
  // The my page goes by the master's list of endings: a secret ending listed without a name still
  // has its lock, though the panel shows no entry for it.
  const bool hasSecretEnding = std::ranges::any_of(mst.end_name_list, [&](const Endname& name) {
    return name.event_route_cd == player.event_route_cd &&
           name.route_type == UserStatus::RouteTypeC;
  });
  if (!hasSecretEnding) {
    status.lock = MypageRouteStatus::Lock::Untouched;
  } else if (secretFlagSet) {
    // The stored flag is tested before `IsOpenRouteEndC`, so a route already marked gets Hidden
    // and does not play its opening effect again.
    status.lock = MypageRouteStatus::Lock::Hidden;
  } else {
    status.lock = Utility::IsOpenRouteEndC(mst, player, storylist) ? MypageRouteStatus::Lock::Opens
                                                                   : MypageRouteStatus::Lock::Shown;
  }
  return status;
}

const char* MypageVoiceTiming(const UserStatus& status) {
  // The partner is tested first, so without one the chapters do not count. Null is left for a
  // player who has a partner but is reading none of chapters 1 to 3.
  if (!status.DidSelectPartner()) return "end";
  if (status.IsReadingChapter(1)) return "chp_1";
  if (status.IsReadingChapter(2)) return "chp_2";
  if (status.IsReadingChapter(3)) return "chp_3";
  return nullptr;
}

std::vector<const Bonus*> BonusesToAnnounce(const ScenarioEvent& mst,
                                            const std::vector<std::string>& entryCodes,
                                            const std::vector<std::string>& visitCodes) {
  std::vector<const Bonus*> bonuses;
  const std::vector<const Bonus*> entry = BonusFinder::FindEntryBonus(mst);
  const std::vector<const Bonus*> firstEntry = BonusFinder::FindFirstEntryBonus(mst);
  for (const std::string& code : entryCodes) {
    for (const auto* list : {&entry, &firstEntry}) {
      for (const Bonus* bonus : *list) {
        // The order follows the codes, not the master: for codes A and B, where A is in both
        // lists, the result is A's entry bonus, A's first-entry bonus, then B's. Repeats are kept,
        // so a code given twice announces twice.
        if (bonus->event_bonus_cd == code) bonuses.push_back(bonus);
      }
    }
  }
  for (const std::string& code : visitCodes) {
    if (const Bonus* bonus = BonusFinder::EventParameterBonus(mst, code)) bonuses.push_back(bonus);
  }
  return bonuses;
}

}  // namespace meridian::scenario_event
