/*
 * Gives the reply models their display texts and keeps one finished ticket in the preferences.
 * Save turns the model back into JSON under the keys it was read from and files it with a
 * signature of route and mission; Load compares that signature first and then builds the same
 * model from the text.
 */
#include "events/scenario/common/replies.h"

#include "core/user/user_config.h"
#include "events/common/kit.h"
#include "events/scenario/common/scenario_kit.h"
#include "foundation/text/format.h"
#include "ui/localize.h"

namespace meridian::scenario_event {

std::string UserStatus::DisplayRank() const {
  return events::DescribeRank(events::kScenarioKit, ranking, rankin_flg, ranking_tally_flg);
}

// Groups the digits by thousands: 1234567 becomes "1,234,567", and 0 stays "0".
std::string UserStatus::DisplayEventParameter() const { return Format("{0:#,0}", event_p); }

bool UserStatus::IsReadingChapter(int num) const {
  switch (num) {
    case 1:
      return story_status == "0" || story_status == "1";
    case 2:
      return story_status == "2";
    case 3:
      return story_status == "3";
    default:
      return false;
  }
}

std::string StoryCompleteticket::GetSignature(std::string_view eventRouteCode,
                                              std::string_view missionCode) {
  // Route "r1" and mission "m2" give "r1/m2"; a ticket that opens no mission gives "r1/".
  return std::string(eventRouteCode) + "/" + std::string(missionCode);
}

void StoryCompleteticket::Save(std::string_view eventRouteCode) const {
  JsonArray bonuses;
  for (const std::string& code : route_clear_bonus) bonuses.push_back(code);
  // The keys have to stay those that the struct's fields read, or a loaded result loses the value.
  const JsonObject saved{
      {"chapter_order_no", chapter_order_no},
      {"ticket_order_no", ticket_order_no},
      {"last_ticket_order_no", last_ticket_order_no},
      {"mission_cd", mission_cd},
      {"mission_group_cd", mission_group_cd},
      {"next_ticket_cd", next_ticket_cd},
      {"route_end", route_end ? 1 : 0},
      {"route_clear_bonus", std::move(bonuses)},
      {"first_chara_clear_flg", first_chara_clear_flg ? 1 : 0},
  };
  // Load judges the text by the signature alone, so the two have to change as a pair.
  UserConfig::SaveTogether([&] {
    UserConfig::SetScenarioEventCompleteTicketResultSignature(
        GetSignature(eventRouteCode, mission_cd));
    UserConfig::SetScenarioEventCompleteTicketResult(saved.Serialize());
  });
}

Option<StoryCompleteticket> StoryCompleteticket::Load(std::string_view eventRouteCode,
                                                      std::string_view missionCode) {
  if (UserConfig::GetScenarioEventCompleteTicketResultSignature() !=
      GetSignature(eventRouteCode, missionCode)) {
    return {};
  }
  // Text that does not parse counts as no kept result, the same answer as for a foreign signature.
  const auto saved = Json::TryParseObject(UserConfig::GetScenarioEventCompleteTicketResult());
  if (!saved) return {};
  return StoryCompleteticket(*saved);
}

std::string MinigameHistory::DispDateTime() const {
  const DateTime time = UnixTime::FromUnixTime(Timestamp);
  return Localize("MINIGAME_HISTORY_DATE_TIME", time.Year(), time.Month(), time.Day(),
                  time.ToString("HH"), time.ToString("mm"));
}

}  // namespace meridian::scenario_event
