/*
 * Works out what the event's hub shows and plays from the master and the player's state: the
 * marks, ending names and lock of a route, the voice timing, and the bonuses to announce. The
 * functions keep no state and depend only on their arguments.
 */
#include "events/scenario/scenes/mypage_models.h"

#include <algorithm>

#include "events/scenario/partner/change_partner_models.h"

namespace meridian::scenario_event {

MypageRouteStatus MakeMypageRouteStatus(const ScenarioEvent& mst, std::string_view routeCode,
                                        std::string_view storyStatus,
                                        const std::array<bool, 3>& cleared, bool secretFlagSet,
                                        bool secretEndingOpen) {
  MypageRouteStatus status{.litMarks = LitChapterMarks(storyStatus), .cleared = cleared};
  constexpr std::array<std::string_view, 3> kEndings = {"a", "b", "c"};
  for (int ending = 0; ending < 3; ++ending) {
    status.endNames[ending] = RouteEndName(mst, routeCode, kEndings[ending]);
  }
  // The secret ending counts as present only if this same route has an end name of type "c"; one
  // on another route does not help.
  const bool hasSecretEnding = std::ranges::any_of(mst.end_name_list, [&](const Endname& name) {
    return name.event_route_cd == routeCode && name.route_type == "c";
  });
  if (!hasSecretEnding) {
    status.lock = MypageRouteStatus::Lock::Untouched;
  } else if (secretFlagSet) {
    // The flag outranks secretEndingOpen: with both true the lock is Hidden, not Opens.
    status.lock = MypageRouteStatus::Lock::Hidden;
  } else {
    status.lock =
        secretEndingOpen ? MypageRouteStatus::Lock::Opens : MypageRouteStatus::Lock::Shown;
  }
  return status;
}

const char* MypageVoiceTiming(int userStatus, std::string_view storyStatus) {
  // These two states win over the story: a userStatus of 4 with a storyStatus of "2" gives "end",
  // not "chp_2".
  if (userStatus == 0 || userStatus == 4) return "end";
  if (storyStatus == "0" || storyStatus == "1") return "chp_1";
  if (storyStatus == "2") return "chp_2";
  if (storyStatus == "3") return "chp_3";
  // Any other story status has no timing, so a caller must expect null.
  return nullptr;
}

std::vector<const Bonus*> BonusesToAnnounce(const ScenarioEvent& mst,
                                            const std::vector<std::string>& entryCodes,
                                            const std::vector<std::string>& visitCodes) {
  // The pointers lead into mst.bonus_list and are valid only as long as it lives unchanged. A code
  // given twice is announced twice.
  std::vector<const Bonus*> bonuses;
  const auto addOfType = [&](const std::string& code, std::string_view type) {
    for (const Bonus& bonus : mst.bonus_list) {
      if (bonus.bonus_type == type && bonus.event_bonus_cd == code) bonuses.push_back(&bonus);
    }
  };
  for (const std::string& code : entryCodes) {
    addOfType(code, Bonus::BonusType::BonusTypeEntry);
    addOfType(code, Bonus::BonusType::BonusTypeFirstEntry);
  }
  // Visit codes match a bonus of any type and follow all the entry bonuses.
  for (const std::string& code : visitCodes) {
    if (const Bonus* bonus = FindBy(mst.bonus_list, &Bonus::event_bonus_cd, code)) {
      bonuses.push_back(bonus);
    }
  }
  return bonuses;
}

}  // namespace meridian::scenario_event
