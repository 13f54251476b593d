/*
 * Turns the use of an item into changes of the player's status. The item's category picks one or
 * two targets from a fixed table; ApplyEffect finds the event if a target needs one, checks every
 * target and only then raises them. GetEffectStatus reads the numbers as they stand at that
 * moment, so a reply must be built after the effect is applied.
 */
#include "server/features/shop/item_effects.h"

#include <algorithm>
#include <map>
#include <vector>

#include "server/core/wallet.h"
#include "server/features/events/scenario_state.h"
#include "server/features/friends_ranking.h"
#include "server/features/story/payment.h"

namespace meridian::server {
namespace {

constexpr char kEventParameter[] = "scenario_event_parameter";
const Refusal kEventNotRunning{"3001", "NotPeriodScenarioEventError"};

enum class Target { Tickets, Stamina, MinigamePoint, LoveA, LoveB, EventParameter, Medals, Closet };

const std::map<std::string, std::vector<Target>>& GetTargets() {
  // Built on first use, so it does not depend on the order in which the static objects of
  // different files are set up.
  static const std::map<std::string, std::vector<Target>> kTargets{
      {"nml_001", {Target::Tickets}},        {"nml_002", {Target::Stamina}},
      {"nml_003", {Target::MinigamePoint}},  {"nml_005", {Target::LoveA}},
      {"nml_006", {Target::LoveB}},          {"nml_007", {Target::LoveA, Target::LoveB}},
      {"nml_008", {Target::EventParameter}}, {"nml_010", {Target::Medals}},
      {"cex_001", {Target::Closet}},
  };
  return kTargets;
}

// Raise adds to this key for a target that has no case of its own there, so a new target needs a
// case there or a key here; otherwise its amount would go to the empty key.
const char* GetStatusKey(Target target) {
  switch (target) {
    case Target::LoveA:
      return "love_p_a";
    case Target::LoveB:
      return "love_p_b";
    case Target::MinigamePoint:
      return "minigame_point";
    case Target::Medals:
      return "gacha_point";
    case Target::Closet:
      return "room_avatar_max";
    case Target::Tickets:
    case Target::Stamina:
    case Target::EventParameter:
      break;
  }
  return "";
}

/// The codes of the scenario events that run, in the order of the hub's view.
std::vector<std::string> ListRunningScenarioEvents(Call& call) {
  std::vector<std::string> codes;
  const Json status = RunUserAction("user/eventstatus", call);
  for (const Json& event : status["scenario"].Elements()) {
    codes.push_back(event["event_cd"].AsString().GetOrElse(""));
  }
  return codes;
}

/// Refuses before anything changes, so that a two-target item is applied whole or not at all.
void RequireRoom(Call& call, Target target, const std::string& eventCode, int64_t effect,
                 int64_t amount, const Refusal& atCap, AtCap rule) {
  switch (target) {
    case Target::Stamina: {
      // Stamina fills up to its cap. A use is refused when the stamina is full already, or when
      // it would fill up before its last item, so that no whole item is spent for nothing.
      const int64_t room = kMaxStamina - GetBalance(call, Currency::Stamina);
      // With room for 30 and an effect of 20, two items pass, since the first leaves 10 for the
      // second to fill; three are refused, since 60 - 20 is past 30.
      if (room <= 0 || amount - effect >= room) throw atCap;
      return;
    }
    case Target::LoveA:
    case Target::LoveB: {
      // To fill up, any room is enough.
      const int64_t needed = rule == AtCap::Fill ? std::min<int64_t>(amount, 1) : amount;
      if (call.player.GetNumber(GetStatusKey(target)) + needed > kMaxLovePoints) throw atCap;
      return;
    }
    case Target::EventParameter:
      if (std::ranges::count(ListRunningScenarioEvents(call), eventCode) == 0) {
        throw kEventNotRunning;
      }
      return;
    default:
      return;
  }
}

void Raise(Call& call, Target target, const std::string& eventCode, int64_t amount) {
  switch (target) {
    case Target::Tickets:
      return SetFreeTickets(call, CountFreeTickets(call) + amount);
    case Target::Stamina: {
      const int64_t room = kMaxStamina - GetBalance(call, Currency::Stamina);
      // RequireRoom has already refused a room of 0 or less, which matters because std::clamp
      // needs an upper bound that is not below the lower one.
      return Earn(call, Currency::Stamina, std::clamp<int64_t>(amount, 0, room));
    }
    case Target::LoveA:
    case Target::LoveB: {
      const int64_t held = call.player.GetNumber(GetStatusKey(target));
      // The outer max keeps points already above the cap from being lowered.
      return call.player.Set(GetStatusKey(target),
                             std::max(held, std::min(held + amount, kMaxLovePoints)));
    }
    case Target::MinigamePoint:
      return EarnFriendshipPoints(call, amount);
    case Target::EventParameter:
      return events::AddEventParameter(call, eventCode, amount);
    default:
      return call.player.Add(GetStatusKey(target), amount);
  }
}

}  // namespace

bool HasEffect(const std::string& itemCategory) { return GetTargets().contains(itemCategory); }

std::string FindGoodsEvent(Call& call, const JsonObject& row) {
  // The row's own code wins even when its event is not running; RequireRoom then refuses the item
  // instead of another event being credited.
  if (std::string code = row.GetAsString("event_cd"); !code.empty()) return code;
  const auto running = ListRunningScenarioEvents(call);
  return running.empty() ? "" : running.front();
}

void ApplyEffect(Call& call, const JsonObject& item, int64_t effect, int64_t count,
                 const Refusal& atCap, AtCap rule) {
  const std::string category = item.GetAsString("category_cd");
  const auto found = GetTargets().find(category);
  if (found == GetTargets().end()) throw Refusal::BadParameters(category + " has no effect");
  const int64_t amount = effect * count;
  const bool raisesEvent = std::ranges::count(found->second, Target::EventParameter) > 0;
  // Looked up once, so that the check and the raise mean the same event, and skipped for other
  // items, as the lookup may run a whole user action.
  const std::string event = raisesEvent ? FindGoodsEvent(call, item) : "";
  // For nml_007 with an amount of 10, 40 held in love_p_a and 95 in love_p_b, Refuse throws on the
  // second before the first is raised to 50.
  for (const Target target : found->second) {
    RequireRoom(call, target, event, effect, amount, atCap, rule);
  }
  for (const Target target : found->second) Raise(call, target, event, amount);
}

JsonObject GetEffectStatus(Call& call, const std::string& eventCode) {
  const Player& player = call.player;
  return {{"point", GetBalance(call, Currency::Gems)},
          {"gold", GetBalance(call, Currency::Gold)},
          {"stamina_point", GetBalance(call, Currency::Stamina)},
          {"minigame_point", player.GetNumber("minigame_point")},
          {"love_p_a", player.GetNumber("love_p_a")},
          {"love_p_b", player.GetNumber("love_p_b")},
          {"gacha_point", player.GetNumber("gacha_point")},
          {"room_avatar_max", player.GetNumber("room_avatar_max")},
          {"remaining_ticket_count", CountFreeTickets(call)},
          {kEventParameter, events::GetEventParameter(player, eventCode)}};
}

}  // namespace meridian::server
