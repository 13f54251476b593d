/*
 * Gives one present per campaign and day for logging in. Progress is a count and the time of the
 * last stamp, kept by campaign code; CanStamp decides from both, for the list that the player sees
 * as well as for the saving itself. SaveStamp sends the present of the panel that the old count
 * points to and then stores the count plus one. The prepared players write the same progress
 * directly.
 */
#include "server/core/clock.h"
#include "server/core/prepared_player.h"
#include "server/core/presents.h"
#include "server/core/wallet.h"

namespace meridian::server {
namespace {

/// By campaign: {"count", "stamped_at"}.
constexpr char kStamps[] = "login_stamps";

const Json& GetCampaigns(const Call& call) { return call.ReadContent("data/login_stamps.json"); }

JsonObject GetProgress(const Call& call, const JsonObject& campaign) {
  return call.player.Get(kStamps).Members().GetAsDictionary(campaign.GetAsString("cd"));
}

void SetProgress(Call& call, const JsonObject& campaign, int64_t count, int64_t stampedAt) {
  call.player.Table(kStamps).Set(campaign.GetAsString("cd"),
                                 JsonObject{{"count", count}, {"stamped_at", stampedAt}});
}

bool CanStamp(const Call& call, const JsonObject& campaign) {
  const JsonObject progress = GetProgress(call, campaign);
  const int64_t panelCount = std::ssize(campaign.Get("panels").Elements());
  // A campaign without panels must stop here, because SaveStamp divides by the number of panels.
  // The day is the calendar day of StartOfDay, not 24 hours since the last stamp.
  if (panelCount == 0 || progress.GetAsLong("stamped_at") >= StartOfDay(call.now)) return false;
  // With 7 panels and a count of 7, a looping campaign goes on and any other is finished.
  return campaign.GetAsInt("loop_flg") == 1 || progress.GetAsLong("count") < panelCount;
}

Json ListStamps(Call& call) {
  JsonArray list;
  for (const Json& row : GetCampaigns(call).Elements()) {
    // A copy, so that the player's own fields do not end up in the shared content.
    JsonObject campaign = row.Members();
    campaign.Set("login_count", GetProgress(call, campaign).GetAsLong("count"));
    campaign.Set("is_enable_login", CanStamp(call, campaign) ? 1 : 0);
    list.push_back(campaign);
  }
  return JsonObject{{"loginstamp_mst_list", list}};
}

/// A repeated call on one day, as after a lost reply, changes nothing.
Json SaveStamp(Call& call) {
  const std::string code = call.GetText("loginstamp_cd");
  const auto campaign = FindRowIn(GetCampaigns(call), "cd", code);
  if (!campaign) throw Refusal::BadParameters("no login stamp " + code);
  if (!CanStamp(call, *campaign)) return JsonObject();
  const JsonArray& panels = campaign->Get("panels").Elements();
  const int64_t count = GetProgress(call, *campaign).GetAsLong("count");
  // The count is never wound back, so the remainder finds the panel: with 7 panels, a count of 7
  // gives the first one again.
  SendPresent(call, panels[count % panels.size()].Members().GetAsString("present_item_cd"),
              {.message = "登入獎勵", .source = kLoginBonus});
  SetProgress(call, *campaign, count + 1, call.now);
  return JsonObject();
}

void StampAll(Call& call, int64_t count, int64_t stampedAt) {
  for (const Json& row : GetCampaigns(call).Elements()) {
    SetProgress(call, row.Members(), count, stampedAt);
  }
}

// Sets the count without sending a present, and blocks another stamp until the next day starts.
const PlayerStep kStampedToday("after_tutorial", [](Call& call) { StampAll(call, 1, call.now); });
/// Two days stamped, the last yesterday, and their presents received on those days.
const PlayerStep kStampedYesterday("returning", [](Call& call) {
  constexpr int64_t kDays = 2;
  for (const Json& row : GetCampaigns(call).Elements()) {
    const JsonArray& panels = row["panels"].Elements();
    for (int64_t day = 0; day < kDays && !panels.empty(); ++day) {
      SendPresent(call, panels[day % panels.size()].Members().GetAsString("present_item_cd"),
                  {.message = "登入獎勵", .source = kLoginBonus});
      // Takes the last entry of the box as the present just sent, so this has to follow each
      // SendPresent directly. Day 0 is dated two days back and day 1 one day back.
      present_box::Remove(call, present_box::Open(call).size() - 1, "get",
                          call.now - (kDays - day) * kSecondsPerDay);
    }
  }
  // A full day back is always before today's start, so the next stamp is open at once, and a count
  // of 2 points it to the third panel.
  StampAll(call, kDays, call.now - kSecondsPerDay);
});

const UserAction kList("loginstamp/get", ListStamps);
const UserAction kSave("loginstamp/save", SaveStamp);

}  // namespace
}  // namespace meridian::server
