/*
 * Gives new players their starting values and answers the requests for status, game start and
 * compensation gifts. GetStoredStatus is the shared table: SetUpNewPlayer copies its values into
 * the player, and GetStatusMin uses its keys to decide what to report, so a key added there takes
 * part in both.
 */
#include <fmt/format.h>

#include "server/core/clock.h"
#include "server/core/prepared_player.h"
#include "server/core/wallet.h"

namespace meridian::server {
namespace {

// A player without a partner holds this code, not an empty one, so testing "chara_cd" for
// emptiness does not tell whether a partner was chosen.
constexpr char kNoPartner[] = "1000";
// Only its presence counts: StartGame tests for null, so even a stored false would mean that the
// player has started.
constexpr char kHasStarted[] = "has_started";

/// The status keys that are stored as they are sent, with a new player's values. Features change
/// them with `player.Set` and `player.Add`.
const JsonObject& GetStoredStatus() {
  static const JsonObject kStatus{
      {"nickname", ""},
      {"friend_search_code", ""},
      {"tutorial_id", 1},
      {"chara_cd", kNoPartner},
      {"avatar_chara_cd", kNoPartner},
      {"birthday", ""},
      {"introduction", ""},
      {"created_at", 0},
      {"gold", 3000},
      {"point_free", 300},
      {"point_purchased", 0},
      {"gacha_point", 0},
      {"remain_tickets", 5},
      {"story_status", 0},
      {"love_p_a", 0},
      {"love_p_b", 0},
      {"love_p_c", 0},
      {"minigame_point", 0},
      {"mission_minigame_p_base", 0},
      {"mission_list", JsonArray()},
      {"excellent_count", 0},
      {"avatar_point", 0},
      {"room_avatar_max", 250},
      {"friend_count", 0},
      {"card_cd", ""},
      {"card_list", JsonObject{{"left", ""}, {"center", ""}, {"right", ""}}},
  };
  return kStatus;
}

/// Nine digits that differ for every player without giving away how many there are.
std::string MakeFriendSearchCode(int64_t playerId) {
  // Codes run from 100,000,000 to 999,999,999, so they have nine digits and no leading zero.
  constexpr int64_t kFirst = 100'000'000;
  constexpr int64_t kCodeCount = 900'000'000;
  constexpr int64_t kStride = 282'475'249;  // Shares no factor with kCodeCount.
  // Because the stride and the count share no factor, ids give different codes until 900,000,000
  // of them are used. Id 1 becomes 382475249 and id 2 becomes 664950498; id 4 wraps around to
  // 329900996.
  return std::to_string(kFirst + playerId * kStride % kCodeCount);
}

void SetUpNewPlayer(Call& call) {
  // Must come first: the table holds an empty search code and a creation time of 0, which would
  // overwrite the real values set below.
  for (const auto& [key, value] : GetStoredStatus()) call.player.Set(key, value);
  call.player.Set("friend_search_code", MakeFriendSearchCode(call.player.GetId()));
  call.player.Set("created_at", call.now);
  // Stamina is kept out of the shared table because GetStatusMin reports its balance, not the
  // stored number.
  call.player.Set("stamina_point", kMaxStamina);
  call.player.Set("stamina_at", call.now);
}

void SetUpNamedPlayer(Call& call) {
  // With the mark set, this player's first StartGame already answers "init_user_flg" 0.
  call.player.Set(kHasStarted, true);
  call.player.Set("nickname", "艾琳");
}

void SetUpPlayerAfterTutorial(Call& call) {
  call.player.Set("tutorial_id", kTutorialFinished);
  call.player.Set("chara_cd", "12");
}

Json GetStatusMin(Call& call) {
  JsonObject status;
  for (const JsonMember& stored : GetStoredStatus()) {
    status.Set(stored.key, call.player.Get(stored.key));
  }
  status.Set("point", GetBalance(call, Currency::Gems));
  status.Set("stamina_point", GetBalance(call, Currency::Stamina));
  return status;
}

Json GetStatus(Call& call) {
  // Starts from the reply of the smaller status, so whatever that one reports appears here too.
  JsonObject status = RunUserAction("user/statusmin", call).Members();
  int64_t avatarCount = 0;
  for (const JsonMember& owned : GetOwned(call, Goods::Avatar)) {
    // Adds up the count of each avatar, not the number of different ones: two of one and one of
    // another make 3.
    avatarCount += CountOwned(call, Goods::Avatar, owned.key);
  }
  status.Set("avatar_count", avatarCount);
  status.Set("contactus_identity", "player-" + call.player.GetText("friend_search_code"));
  return status;
}

JsonObject GetBanNotice(const Call& call) {
  if (!call.IsSwitchOn("banned")) return {};
  return {{"notice_title", "帳號已停權"},
          {"notice_message", "此帳號因違反服務條款而暫停使用。\n如有疑問，請與客服中心聯絡。"}};
}

JsonArray GetLoginReminders() {
  const auto remind = [](int order, int days, const char* message) {
    // "notice_time" is a span in seconds, so 3 days are sent as 259200.
    return JsonObject{
        {"order_no", order}, {"message", message}, {"notice_time", days * kSecondsPerDay}};
  };
  return {remind(1, 1, "子午鐘塔的鐘聲響了，守時人們正等著妳。"),
          remind(2, 3, "鐘塔的齒輪慢了下來……修鐘師，該回來看看了。"),
          remind(3, 7, "子午港的時間，仍為妳停留著。")};
}

Json StartGame(Call& call) {
  // Has to be read before the next line sets the mark, or no start would ever count as the first.
  const bool isFirstStart = call.player.Get(kHasStarted).IsNull();
  call.player.Set(kHasStarted, true);
  return JsonObject{{"friend_search_code", call.player.Get("friend_search_code")},
                    {"init_user_flg", isFirstStart ? 1 : 0},
                    {"tutorial_id", call.player.Get("tutorial_id")},
                    {"banned", GetBanNotice(call)},
                    {"local_notice_list", GetLoginReminders()}};
}

/// Grants the operator's apology gifts, the present codes of "data/compensations.json", each only
/// once.
Json Compensate(Call& call) {
  JsonArray granted;
  for (const Json& code : call.ReadContent("data/compensations.json").Elements()) {
    JsonArray& received = call.player.List("compensations");
    // The list is looked at again for each code, so a code that stands twice in the file is still
    // granted once.
    if (std::ranges::count(received, code) > 0) continue;
    Grant(call, code.AsString().GetOrElse(""));
    // Recorded only after Grant has returned, so a grant that throws does not mark the gift as
    // received.
    received.push_back(code);
    granted.push_back(code);
  }
  // Holds only what this call granted; a repeated call with nothing new answers an empty list.
  return JsonObject{{"present_list", granted}};
}

const PreparedPlayer kNew(kNewPlayer, "", SetUpNewPlayer);
const PreparedPlayer kNamed("named", kNewPlayer, SetUpNamedPlayer);
const PreparedPlayer kAfterTutorial("after_tutorial", "named", SetUpPlayerAfterTutorial);

const UserAction kGameStart("user/gamestart", StartGame);
const UserAction kStatusMin("user/statusmin", GetStatusMin);
const UserAction kStatus("user/status", GetStatus);
const UserAction kCompensate("user/compensate", Compensate);

}  // namespace
}  // namespace meridian::server
