#include <algorithm>
#include <cstdio>
#include <optional>

#include "server/core/clock.h"
#include "server/core/prepared_player.h"
#include "server/core/wallet.h"
#include "server/core/world.h"
#include "server/features/avatar.h"
#include "server/features/events/event_friends.h"
#include "server/features/events/sample_events.h"
#include "server/features/events/scenario_state.h"
#include "server/features/minigame/deck.h"

// The scenario event's lesson: the event deck against a rival's, for stamina, with event friends
// who lend their partner's charm until the master's "minigame_reset_at". It earns gold and the
// event parameter, both raised by the event's fevers; five excellent lessons open one secret date.
// Each event's rules and rivals are in "data/events/minigame.json" under its code; the helpers are
// the player's friends in the event, and her crowns, history and helpers' rests are kept in her
// record of the event.
namespace meridian::server {
namespace {

constexpr int64_t kStaminaPerLesson = 20;
constexpr int64_t kCrownsForBonus = 5;
constexpr size_t kHistoryLength = 30;
constexpr char kCrowns[] = "excellent_count";
constexpr char kBonusPlays[] = "minigame_bonus_plays";
constexpr char kHelped[] = "minigame_helped";
constexpr char kHistory[] = "minigame_history";
constexpr char kDefaultReset[] = "05:00";

enum class Outcome { Draw = 0, Excellent = 1 };

struct Gains {
  int64_t gold = 0;
  int64_t parameter = 0;
  int64_t fromFriends = 0;
  int64_t fromGainCards = 0;

  Gains& operator+=(const Gains& other) {
    gold += other.gold;
    parameter += other.parameter;
    fromFriends += other.fromFriends;
    fromGainCards += other.fromGainCards;
    return *this;
  }
};

struct Event {
  JsonObject master;
  JsonObject rules;

  std::string Code() const { return master.GetAsString("event_cd"); }
};

Event RequireEvent(const Call& call) {
  Event event{.master = events::RequireScenarioEvent(call)};
  event.rules = events::ReadEventData(call, "minigame").Members().GetAsDictionary(event.Code());
  return event;
}

/// The player's record of the event, which she must have entered.
JsonObject& GetEntry(Call& call, const Event& event) {
  return events::GetEntry(call, event.Code());
}

/// The event's fever that runs now; empty when none does.
JsonObject FindFever(const Call& call, const Event& event) {
  const auto fevers = events::FindRunning(call, event.master.GetAsArray("fever_list"),
                                          "fever_started_at", "fever_ended_at");
  return fevers.empty() ? JsonObject() : fevers.front();
}

/// The multiplier of a fever key ("fever_grant_gold", "fever_grant_parameter"); 1 without one.
int64_t GetFeverRate(const Call& call, const Event& event, const char* key) {
  return std::max<int64_t>(1, FindFever(call, event).GetAsLong(key, 1));
}

Gains Multiply(const Call& call, const Event& event, Gains gains) {
  const int64_t gold = GetFeverRate(call, event, "fever_grant_gold");
  const int64_t parameter = GetFeverRate(call, event, "fever_grant_parameter");
  return {gains.gold * gold, gains.parameter * parameter, gains.fromFriends * parameter,
          gains.fromGainCards * parameter};
}

int64_t CountCardCharm(const MasterCall& call, const std::string& card) {
  if (card.empty()) return 0;
  const auto row = call.FindRow("card/mst", "card_cd", card);
  return row ? row->GetAsLong("parameter") : 0;
}

bool IsGainCard(const Event& event, const std::string& card) {
  const auto cards = event.rules.GetAsArray<JsonObject>("gain_card_list");
  return !card.empty() && std::ranges::any_of(cards, [&](const JsonObject& row) {
    return row.GetAsString("card_cd") == card;
  });
}

int64_t GetCrowns(const Call& call, const Event& event) {
  return events::FindEntry(call, event.Code()).GetAsLong(kCrowns);
}

void SetCrowns(Call& call, const Event& event, int64_t crowns) {
  GetEntry(call, event).Set(kCrowns, crowns);
}

// The help friends.

/// One of the player's friends in the event, with the time when she last lent her partner.
struct Helper {
  std::string code;
  std::string partnerCard;
  int64_t usedDate = 0;
};

/// The first of the master's daily resets ("05:00") after `time`. A time that is no clock
/// reads as the default.
int64_t GetNextReset(const Event& event, int64_t time) {
  const std::string clock = event.master.GetAsString("minigame_reset_at", kDefaultReset);
  int hours = 5;
  int minutes = 0;
  if (std::sscanf(clock.c_str(), "%d:%d", &hours, &minutes) != 2 || hours < 0 || hours > 23 ||
      minutes < 0 || minutes > 59) {
    hours = 5;
    minutes = 0;
  }
  int64_t reset = StartOfDay(time) + hours * 3600 + minutes * 60;
  if (reset <= time) reset += kSecondsPerDay;
  return reset;
}

/// When the friend last helped; never reads as 0. The sample's friends that the rules name as
/// resting lent their partners just before the player first asks.
int64_t GetUsedDate(Call& call, const Event& event, const std::string& code) {
  JsonObject& helped = GetEntry(call, event)[kHelped].MakeObject();
  if (!helped.Contains(code)) {
    const auto resting = event.rules.GetAsArray<std::string>("resting_helpers");
    helped.Set(code, std::ranges::find(resting, code) != resting.end() ? call.now : 0);
  }
  return helped.GetAsLong(code);
}

/// The friend of the event that `code` names, or none.
std::optional<Helper> FindHelper(Call& call, const Event& event, const std::string& code) {
  if (!HasIn(call.player, events::EventFriendTables(event.Code()).friends, code)) return {};
  const auto other = call.world.database.LoadPlayerByCode(code);
  if (!other) return {};
  return Helper{code, other->GetText("partner_card_cd"), GetUsedDate(call, event, code)};
}

int64_t GetNextResetLimit(const Call& call, const Event& event, const Helper& helper) {
  if (helper.usedDate == 0) return 0;
  return std::max<int64_t>(0, GetNextReset(event, helper.usedDate) - call.now);
}

/// The event parameter that a helper's partner adds to a lesson; none without a partner.
int64_t GetFriendCardParameter(const MasterCall& call, const Event& event, const Helper& helper) {
  const int64_t rate = std::max<int64_t>(1, event.rules.GetAsLong("friend_card_rate", 5));
  return CountCardCharm(call, helper.partnerCard) / rate;
}

/// The list of the event's friends ("friend_key" 1, as the help list asks) says of each what she
/// adds and how long she rests, and how many one lesson may take.
void DescribeHelpers(Call& call, JsonObject& data) {
  if (call.params.GetAsInt("friend_key", 1) != 1) return;
  const Event event = RequireEvent(call);
  data.Set("friend_minigame_enable_count",
           event.rules.GetAsLong("friend_minigame_enable_count", 3));
  for (Json& entry : data["friend_list"].MakeArray()) {
    JsonObject& row = entry.MakeObject();
    const auto helper = FindHelper(call, event, row.GetAsString("friend_search_code"));
    if (!helper) continue;
    row.Set("used_date", helper->usedDate);
    row.Set("friend_card_parameter", GetFriendCardParameter(call, event, *helper));
    row.Set("next_reset_limit", GetNextResetLimit(call, event, *helper));
  }
}

/// The helpers that the lesson names, each a friend of the event who may help now.
std::vector<Helper> TakeHelpers(Call& call, const Event& event) {
  const auto asked = call.params.GetAsArray<JsonObject>("help_friend_list");
  if (std::ssize(asked) > event.rules.GetAsLong("friend_minigame_enable_count", 3)) {
    throw Refusal::BadParameters("more help friends than one lesson takes");
  }
  std::vector<Helper> taken;
  for (const JsonObject& entry : asked) {
    const std::string code = entry.GetAsString("friend_search_code");
    const auto found = FindHelper(call, event, code);
    if (!found) throw Refusal("0321", "UserFriendDataError", "no event friend " + code);
    if (std::ranges::any_of(taken, [&](const Helper& helper) { return helper.code == code; })) {
      throw Refusal::BadParameters("a help friend named twice");
    }
    if (GetNextResetLimit(call, event, *found) > 0) {
      throw Refusal("1119", "MinigameHelpFriendIsResting", code + " helped a while ago");
    }
    taken.push_back(*found);
  }
  return taken;
}

// The decks and the lessons.

/// The event's rivals, with their decks' charm and the keys of "event/deck/rival".
JsonArray ListEventRivals(const Call& call, const Event& event) {
  JsonArray rivals;
  for (JsonObject rival : event.rules.GetAsArray<JsonObject>("rivals")) {
    const Deck deck{rival.GetAsString("partner_card_cd"), rival.GetAsString("sub_partner_card_cd")};
    rival.Set("deck_p", CountDeckCharm(call, deck));
    rival.Set("gain_card_list", event.rules.GetAsArray<Json>("gain_card_list"));
    rivals.push_back(std::move(rival));
  }
  return rivals;
}

JsonObject FindEventRival(const Call& call, const Event& event, const std::string& code) {
  if (code == call.player.GetText("friend_search_code")) {
    throw Refusal("1115", "CanNotMinigameByOneself", "the player cannot be her own rival");
  }
  const auto rival = FindRowIn(ListEventRivals(call, event), "friend_search_code", code);
  if (!rival) throw Refusal("1112", "MinigameUserISUnknown", "no event rival " + code);
  return *rival;
}

/// The player's own charm as her status gives it, with the avatar items that it counts.
int64_t CountOwnCharm(Call& call) {
  return RunUserAction("user/status", call)["avatar_point"].AsLong().GetOrElse(0);
}

int64_t CountEventCharm(Call& call) {
  return CountOwnCharm(call) + CountDeckCharm(call, GetDeck(call, DeckType::Event));
}

Gains GetLessonGains(const Call& call, const Event& event, int64_t charm, Outcome outcome,
                     const Helper* helper) {
  Gains gains = outcome == Outcome::Excellent ? Gains{100 + charm / 4, 40 + charm / 50}
                                              : Gains{50 + charm / 8, 20 + charm / 100};
  if (helper) gains.fromFriends = GetFriendCardParameter(call, event, *helper);
  const Deck deck = GetDeck(call, DeckType::Event);
  for (const std::string& card : {deck.partnerCard, deck.subPartnerCard}) {
    if (IsGainCard(event, card))
      gains.fromGainCards += event.rules.GetAsLong("gain_card_parameter");
  }
  gains.parameter += gains.fromFriends + gains.fromGainCards;
  return Multiply(call, event, gains);
}

void Reward(Call& call, const Event& event, const Gains& gains) {
  Earn(call, Currency::Gold, gains.gold);
  events::AddEventParameter(call, event.Code(), gains.parameter);
}

JsonObject DescribeChange(const Call& call, const Event& event, const Gains& gains) {
  return {{"add_gold", gains.gold},
          {"after_gold", GetBalance(call, Currency::Gold)},
          {"add_event_parameter", gains.parameter},
          {"after_event_parameter", events::GetEventParameter(call.player, event.Code())},
          {"stamina_p", GetBalance(call, Currency::Stamina)},
          {"excellent_count", GetCrowns(call, event)}};
}

void Remember(Call& call, const Event& event, JsonObject row) {
  JsonArray& history = GetEntry(call, event)[kHistory].MakeArray();
  history.insert(history.begin(), std::move(row));
  if (history.size() > kHistoryLength) history.resize(kHistoryLength);
}

/// One lesson, or with "summary_flg" 1 as many as the stamina pays for up to the fifth crown. A
/// lesson with helpers plays once for each, each lending her partner to one.
Json PlayEventLessons(Call& call) {
  const Event event = RequireEvent(call);
  const bool isSummary = call.GetNumber("summary_flg") == 1;
  const JsonObject rival = FindEventRival(call, event, call.GetText("friend_search_code"));
  const std::vector<Helper> helpers = TakeHelpers(call, event);
  if (GetCrowns(call, event) >= kCrownsForBonus) {
    throw Refusal("1113", "ExcellentCountIsOverflow", "the secret date is waiting");
  }
  if (GetDeck(call, DeckType::Event).partnerCard.empty()) {
    throw Refusal("1117", "MinigameDeckISUnknown", "the event deck has no partner");
  }
  const int64_t charm = CountEventCharm(call);
  const int64_t rivalCharm = rival.GetAsLong("avatar_p") + rival.GetAsLong("deck_p");
  const Outcome outcome = charm >= rivalCharm ? Outcome::Excellent : Outcome::Draw;

  Gains total;
  int64_t consumed = 0;
  size_t played = 0;
  for (;;) {
    Pay(call, Currency::Stamina, kStaminaPerLesson, {"1101", "NotEnoughStaminaError"});
    consumed += kStaminaPerLesson;
    const Helper* helper = played < helpers.size() ? &helpers[played] : nullptr;
    const Gains gains = GetLessonGains(call, event, charm, outcome, helper);
    Reward(call, event, gains);
    total += gains;
    if (outcome == Outcome::Excellent) SetCrowns(call, event, GetCrowns(call, event) + 1);
    ++played;
    const bool more = helpers.empty() ? isSummary : played < helpers.size();
    if (!more || GetCrowns(call, event) >= kCrownsForBonus ||
        GetBalance(call, Currency::Stamina) < kStaminaPerLesson) {
      break;
    }
  }
  // Only the helpers who came along rest.
  JsonObject& helped = GetEntry(call, event)[kHelped].MakeObject();
  for (size_t index = 0; index < played && index < helpers.size(); ++index) {
    helped.Set(helpers[index].code, call.now);
  }

  JsonObject reply = DescribeChange(call, event, total);
  reply.Set("result_status", static_cast<int>(outcome));
  JsonObject row = reply;
  row.Set("timestamp", call.now);
  row.Set("result_category", !helpers.empty() ? "好友助陣"
                             : isSummary      ? "連續修鐘課"
                                              : "活動修鐘課");
  row.Set("result_status", outcome == Outcome::Excellent ? "優秀" : "平手");
  row.Set("friend_add_parameter", total.fromFriends);
  row.Set("gain_add_parameter", total.fromGainCards);
  row.Set("after_stamina_p", GetBalance(call, Currency::Stamina));
  row.Set("consumed_stamina_p", consumed);
  Remember(call, event, std::move(row));
  return reply;
}

Json ListEventHistory(Call& call) {
  const Event event = RequireEvent(call);
  return JsonObject{{"histories", events::FindEntry(call, event.Code())[kHistory].Elements()}};
}

Json PlayEventDate(Call& call) {
  const Event event = RequireEvent(call);
  if (GetCrowns(call, event) < kCrownsForBonus) {
    throw Refusal("1118", "ExcellentCountIsShort", "fewer than five crowns");
  }
  const std::string effect = ChooseBonusEffect(
      call, DeckType::Event, events::FindEntry(call, event.Code()).GetAsLong(kBonusPlays));
  SetCrowns(call, event, GetCrowns(call, event) - kCrownsForBonus);
  JsonObject& entry = GetEntry(call, event);
  entry.Set(kBonusPlays, entry.GetAsLong(kBonusPlays) + 1);
  const int64_t charm = CountEventCharm(call);
  const Gains gains = Multiply(call, event, {500 + charm / 2, 200 + charm / 10});
  Reward(call, event, gains);
  const std::string present = event.rules.GetAsString("bonus_present_cd");
  if (!present.empty()) Grant(call, present);
  JsonObject reply = DescribeChange(call, event, gains);
  reply.Set("minigame_effect_bonus_cd", effect);
  reply.Set("present_item_cd", event.rules.GetAsString("bonus_item_cd"));
  return reply;
}

/// What the event's lesson reads beside the deck: the player, her stamina, gems and crowns, the
/// fever that runs, and the cards that earn more. The deck scene asks without an event, for the
/// deck alone.
void DescribeEventPlayer(Call& call, JsonObject& data) {
  if (!call.params.Contains("event_cd")) return;
  const Event event = RequireEvent(call);
  data.Set("friend_search_code", call.player.GetText("friend_search_code"));
  data.Set("nickname", call.player.GetText("nickname"));
  // Her own charm, which a lesson adds to the deck's.
  data.Set("avatar_p", CountOwnCharm(call));
  data.Set("event_parameter", events::GetEventParameter(call.player, event.Code()));
  data.Set("excellent_count", GetCrowns(call, event));
  data.Set("stamina_point", GetBalance(call, Currency::Stamina));
  data.Set("point", GetBalance(call, Currency::Gems));
  data.Set("fever_cd", FindFever(call, event).GetAsString("event_fever_cd"));
  data.Set("is_clear_parameter_mission", events::IsLoveMissionReady(call, event.master) ? 1 : 0);
  data.Set("gain_card_list", event.rules.GetAsArray<Json>("gain_card_list"));
  const Deck deck = GetDeck(call, DeckType::Event);
  const bool hasGainCard =
      IsGainCard(event, deck.partnerCard) || IsGainCard(event, deck.subPartnerCard);
  data.Set("gain_add_message", hasGainCard ? event.rules.GetAsString("gain_add_message") : "");
}

/// The sample's scenario event, for the prepared players.
std::string GetSampleEventCode(const Call& call) {
  const auto events =
      call.ReadContent("data/events/scenario.json").Members().GetAsArray<JsonObject>("event_list");
  return events.empty() ? "" : events.front().GetAsString("event_cd");
}

void SetSampleCrowns(Call& call, int64_t crowns) {
  events::GetEntry(call, GetSampleEventCode(call)).Set(kCrowns, crowns);
}

void SetStamina(Call& call, int64_t stamina) {
  call.player.Set("stamina_point", stamina);
  call.player.Set("stamina_at", call.now);
}

/// Has entered the sample's event and chosen its first route.
const PreparedPlayer kEventPlayer("event_lesson_player", "lesson_player", [](Call& call) {
  const std::string code = GetSampleEventCode(call);
  JsonObject& entry = events::Enter(call, code);
  entry.Set("event_route_cd", code + "_1");
  entry.Set("user_status", static_cast<int>(events::UserStatus::Normal));
  call.player.Set("event_deck",
                  JsonObject{{"partner_card_cd", "1201"}, {"sub_partner_card_cd", "101"}});
  SetStamina(call, 45);
});
const PreparedPlayer kEventFourCrowns("event_four_crowns", "event_lesson_player",
                                      [](Call& call) { SetSampleCrowns(call, 4); });
const PreparedPlayer kEventFiveCrowns("event_five_crowns", "event_lesson_player",
                                      [](Call& call) { SetSampleCrowns(call, kCrownsForBonus); });
const PreparedPlayer kEventTired("event_tired", "event_lesson_player",
                                 [](Call& call) { SetStamina(call, 19); });
const PreparedPlayer kEventTiredWithTonic("event_tired_with_tonic", "event_tired", [](Call& call) {
  Give(call, Goods::Item, GetSampleEventCode(call) + "_tonic");
});
/// Ten gems: too few for any refill.
const PreparedPlayer kEventTiredPenniless("event_tired_penniless", "event_tired", [](Call& call) {
  Pay(call, Currency::Gems, std::max<int64_t>(0, GetBalance(call, Currency::Gems) - 10));
});

const UserAction kRivals("event/deck/rival", [](Call& call) -> Json {
  return JsonObject{{"rivals", ListEventRivals(call, RequireEvent(call))}};
});
const ReplyExtension kDeck("event/deck/get", DescribeEventPlayer);
const UserAction kExec("event/minigame/exec", PlayEventLessons);
const UserAction kHistoryAction("event/minigame/history", ListEventHistory);
const UserAction kExecBonus("event/minigame/execbonus", PlayEventDate);
const ReplyExtension kFriends("event/friend/list", DescribeHelpers);

}  // namespace
}  // namespace meridian::server
