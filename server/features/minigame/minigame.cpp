/*
 * Plays a lesson on stamina, rewards gold and points, and trades collected crowns for a bonus
 * lesson. PlayLessons and PlayBonusLesson both work out their Gains from the player's charm, hand
 * them to Reward, and only then let DescribeChange read the new balances for the reply. The crown
 * count on the player's record links the two: an excellent lesson raises it, a full set blocks
 * further lessons, and the bonus lesson takes the set away again. The prepared players at the end
 * start from states around these limits.
 */
#include "server/core/prepared_player.h"
#include "server/core/wallet.h"
#include "server/features/friends_ranking.h"
#include "server/features/minigame/deck.h"

// The lesson: the player's deck against a rival's, for stamina. Each excellent lesson earns a
// crown, and five crowns open one bonus lesson.
namespace meridian::server {
namespace {

constexpr int64_t kStaminaPerLesson = 20;
constexpr int64_t kCrownsForBonus = 5;
constexpr size_t kHistoryLength = 30;
constexpr char kHistory[] = "minigame_history";
constexpr char kCrowns[] = "excellent_count";
constexpr char kBonusPlays[] = "minigame_bonus_plays";
/// The present that every bonus lesson brings: a tonic that refills a full meter.
constexpr char kBonusPresent[] = "stamina_tonic_1";
// The item code named in the reply, as distinct from the present code above, which is what Grant
// takes.
constexpr char kBonusItem[] = "stamina_tonic";
constexpr int64_t kSecondsPerMinute = 60;

// The numbers go out as "result_status" in the reply, so changing them changes what the game
// receives.
enum class Outcome { Draw = 0, Excellent = 1 };

struct Gains {
  int64_t gold = 0;
  int64_t points = 0;
};

/// A lesson is excellent when the player's charm is at least the rival's; a draw still teaches
/// something.
Gains GetLessonGains(int64_t charm, Outcome outcome) {
  // Integer division drops fractions. A charm of 1000 gives 350 gold and 35 points when excellent,
  // and 175 gold and 17 points for a draw.
  if (outcome == Outcome::Excellent) return {100 + charm / 4, 10 + charm / 40};
  return {50 + charm / 8, 5 + charm / 80};
}

JsonObject FindRival(const Call& call, const std::string& code) {
  // Tested before the search, so that the player's own code gets its own refusal and not the one
  // for an unknown rival.
  if (code == call.player.GetText("friend_search_code")) {
    throw Refusal("1115", "CanNotMinigameByOneself", "the player cannot be her own rival");
  }
  if (const auto rival = FindRowIn(ListRivals(call), "friend_search_code", code)) return *rival;
  throw Refusal("1112", "MinigameUserISUnknown", "no rival " + code);
}

void Remember(Call& call, JsonObject row) {
  // The newest row goes in front, so the cut to kHistoryLength drops the oldest.
  JsonArray& history = call.player.List(kHistory);
  history.insert(history.begin(), std::move(row));
  if (history.size() > kHistoryLength) history.resize(kHistoryLength);
}

// Call this after the rewards and any change to the crowns: the amounts gained come from `gains`,
// but the other values are read from the player as they stand now.
JsonObject DescribeChange(const Call& call, const Gains& gains) {
  return {{"add_gold", gains.gold},
          {"after_gold", GetBalance(call, Currency::Gold)},
          {"add_minigame_p", gains.points},
          {"after_minigame_p", call.player.GetNumber("minigame_point")},
          {"stamina_p", GetBalance(call, Currency::Stamina)},
          {kCrowns, call.player.GetNumber(kCrowns)}};
}

void Reward(Call& call, const Gains& gains) {
  Earn(call, Currency::Gold, gains.gold);
  EarnFriendshipPoints(call, gains.points);
}

/// A summary lesson plays as many lessons as the stamina pays for, and stops at the fifth crown.
Json PlayLessons(Call& call) {
  const bool isSummary = call.GetNumber("summary_flg") == 1;
  const JsonObject rival = FindRival(call, call.GetText("friend_search_code"));
  // With the crowns full, lessons are refused until PlayBonusLesson takes five away. This and the
  // deck check come before any payment, so these refusals cost no stamina.
  if (call.player.GetNumber(kCrowns) >= kCrownsForBonus) {
    throw Refusal("1113", "ExcellentCountIsOverflow", "the bonus lesson is waiting");
  }
  if (GetDeck(call, DeckType::Normal).partnerCard.empty()) {
    throw Refusal("1117", "MinigameDeckISUnknown", "the deck has no partner");
  }
  const int64_t charm = CountPlayerCharm(call);
  const int64_t rivalCharm = rival.GetAsLong("avatar_point") + rival.GetAsLong("deck_p");
  // Settled once for the whole request: every lesson of a summary has the same outcome and the
  // same gains. Equal charm counts as excellent.
  const Outcome outcome = charm >= rivalCharm ? Outcome::Excellent : Outcome::Draw;

  Gains total;
  int64_t consumed = 0;
  // The first lesson is tried even when stamina is short, so that Pay can refuse it with 1101.
  // Further rounds need a summary, a free crown place and enough stamina. With 3 crowns, 100
  // stamina and an excellent outcome, two lessons are played and 40 is consumed; a draw adds no
  // crown, so it goes on until the stamina runs short.
  do {
    Pay(call, Currency::Stamina, kStaminaPerLesson, {"1101", "NotEnoughStaminaError"});
    consumed += kStaminaPerLesson;
    const Gains gains = GetLessonGains(charm, outcome);
    Reward(call, gains);
    total = {total.gold + gains.gold, total.points + gains.points};
    if (outcome == Outcome::Excellent) call.player.Add(kCrowns, 1);
  } while (isSummary && call.player.GetNumber(kCrowns) < kCrownsForBonus &&
           GetBalance(call, Currency::Stamina) >= kStaminaPerLesson);

  JsonObject reply = DescribeChange(call, total);
  reply.Set("result_status", static_cast<int>(outcome));
  // The history row starts as a copy of the reply and then replaces the numeric "result_status"
  // with text for display; the reply keeps the number.
  JsonObject row = reply;
  row.Set("timestamp", call.now);
  row.Set("result_category", isSummary ? "總結修鐘課" : "修鐘課");
  row.Set("result_status", outcome == Outcome::Excellent ? "優秀" : "平手");
  row.Set("after_stamina_p", GetBalance(call, Currency::Stamina));
  row.Set("consumed_stamina_p", consumed);
  Remember(call, std::move(row));
  return reply;
}

Json PlayBonusLesson(Call& call) {
  if (call.player.GetNumber(kCrowns) < kCrownsForBonus) {
    throw Refusal("1118", "ExcellentCountIsShort", "fewer than five crowns");
  }
  // Chosen before the counter goes up, because ChooseBonusEffect expects the number of bonus
  // lessons played earlier: the first one passes 0.
  const std::string effect =
      ChooseBonusEffect(call, DeckType::Normal, call.player.GetNumber(kBonusPlays));
  call.player.Add(kCrowns, -kCrownsForBonus);
  call.player.Add(kBonusPlays, 1);
  const int64_t charm = CountPlayerCharm(call);
  // No rival is involved, so the gains depend on charm alone: 1000 gives 1000 gold and 100 points.
  const Gains gains{500 + charm / 2, 50 + charm / 20};
  Reward(call, gains);
  Grant(call, kBonusPresent);
  JsonObject reply = DescribeChange(call, gains);
  reply.Set("minigame_effect_bonus_cd", effect);
  reply.Set("present_item_cd", kBonusItem);
  return reply;
}

Json ListHistory(Call& call) { return JsonObject{{"histories", call.player.List(kHistory)}}; }

/// Owns both cards of every keeper, with Soren and Evander in the deck.
void SetUpLessonPlayer(Call& call) {
  JsonObject& cards = call.player.Table("cards");
  // Twenty-four cards follow, each a minute later than the one before, so the first was opened 23
  // minutes ago and the last at `call.now`.
  int64_t openedAt = call.now - 24 * kSecondsPerMinute;
  for (int keeper = 1; keeper <= 12; ++keeper) {
    for (const char* number : {"01", "11"}) {
      // A minute apart, so that the newest and oldest orders differ.
      openedAt += kSecondsPerMinute;
      // The card code is the keeper's number followed by "01" or "11", from "101" to "1211"; both
      // cards of the deck below are among them.
      cards.Set(std::to_string(keeper) + number, JsonObject{{"count", 1}, {"opened_at", openedAt}});
    }
  }
  call.player.Set("deck", JsonObject{{"partner_card_cd", "1201"}, {"sub_partner_card_cd", "101"}});
}

const UserAction kExec("minigame/exec", PlayLessons);
const UserAction kExecBonus("minigame/execbonus", PlayBonusLesson);
const UserAction kHistoryAction("minigame/history", ListHistory);

const PreparedPlayer kLessonPlayer("lesson_player", "after_tutorial", SetUpLessonPlayer);
// One excellent lesson away from the bonus, which also shows a summary lesson stopping after a
// single round.
const PreparedPlayer kFourCrowns("four_crowns", "lesson_player",
                                 [](Call& call) { call.player.Set(kCrowns, 4); });
const PreparedPlayer kBonusWaiting("bonus_waiting", "lesson_player",
                                   [](Call& call) { call.player.Set(kCrowns, kCrownsForBonus); });
// One stamina point short of the price of a lesson.
const PreparedPlayer kTired("tired", "lesson_player", [](Call& call) {
  call.player.Set("stamina_point", 19);
  call.player.Set("stamina_at", call.now);
});
const PreparedPlayer kTiredWithTonic("tired_with_tonic", "tired",
                                     [](Call& call) { Give(call, Goods::Item, kBonusItem); });

}  // namespace
}  // namespace meridian::server
