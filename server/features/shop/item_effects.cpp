#include "server/features/shop/item_effects.h"

#include <algorithm>
#include <map>
#include <vector>

#include "server/core/wallet.h"
#include "server/features/friends_ranking.h"
#include "server/features/story/payment.h"

namespace meridian::server {
namespace {

constexpr char kEventParameter[] = "scenario_event_parameter";

enum class Target { Tickets, Stamina, MinigamePoint, LoveA, LoveB, EventParameter, Medals, Closet };

const std::map<std::string, std::vector<Target>>& GetTargets() {
  static const std::map<std::string, std::vector<Target>> kTargets{
      {"nml_001", {Target::Tickets}},        {"nml_002", {Target::Stamina}},
      {"nml_003", {Target::MinigamePoint}},  {"nml_005", {Target::LoveA}},
      {"nml_006", {Target::LoveB}},          {"nml_007", {Target::LoveA, Target::LoveB}},
      {"nml_008", {Target::EventParameter}}, {"nml_010", {Target::Medals}},
      {"cex_001", {Target::Closet}},
  };
  return kTargets;
}

const char* GetStatusKey(Target target) {
  switch (target) {
    case Target::LoveA:
      return "love_p_a";
    case Target::LoveB:
      return "love_p_b";
    case Target::MinigamePoint:
      return "minigame_point";
    case Target::EventParameter:
      return kEventParameter;
    case Target::Medals:
      return "gacha_point";
    case Target::Closet:
      return "room_avatar_max";
    case Target::Tickets:
    case Target::Stamina:
      break;
  }
  return "";
}

bool IsScenarioEventRunning(Call& call) {
  return !RunUserAction("user/eventstatus", call)["scenario"].Elements().empty();
}

/// Refuses before anything changes, so that a two-target item is applied whole or not at all.
void RequireRoom(Call& call, Target target, int64_t effect, int64_t amount, const Refusal& atCap,
                 AtCap rule) {
  switch (target) {
    case Target::Stamina: {
      // Stamina fills up to its cap. A use is refused when the stamina is full already, or when
      // it would fill up before its last item, so that no whole item is spent for nothing.
      const int64_t room = kMaxStamina - GetBalance(call, Currency::Stamina);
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
      if (!IsScenarioEventRunning(call)) throw Refusal("3001", "NotPeriodScenarioEventError");
      return;
    default:
      return;
  }
}

void Raise(Call& call, Target target, int64_t amount) {
  switch (target) {
    case Target::Tickets:
      return SetFreeTickets(call, CountFreeTickets(call) + amount);
    case Target::Stamina: {
      const int64_t room = kMaxStamina - GetBalance(call, Currency::Stamina);
      return Earn(call, Currency::Stamina, std::clamp<int64_t>(amount, 0, room));
    }
    case Target::LoveA:
    case Target::LoveB: {
      const int64_t held = call.player.GetNumber(GetStatusKey(target));
      return call.player.Set(GetStatusKey(target),
                             std::max(held, std::min(held + amount, kMaxLovePoints)));
    }
    case Target::MinigamePoint:
      return EarnFriendshipPoints(call, amount);
    default:
      return call.player.Add(GetStatusKey(target), amount);
  }
}

}  // namespace

bool HasEffect(const std::string& itemCategory) { return GetTargets().contains(itemCategory); }

void ApplyEffect(Call& call, const std::string& itemCategory, int64_t effect, int64_t count,
                 const Refusal& atCap, AtCap rule) {
  const auto found = GetTargets().find(itemCategory);
  if (found == GetTargets().end()) throw Refusal::BadParameters(itemCategory + " has no effect");
  const int64_t amount = effect * count;
  for (const Target target : found->second) RequireRoom(call, target, effect, amount, atCap, rule);
  for (const Target target : found->second) Raise(call, target, amount);
}

JsonObject GetEffectStatus(Call& call) {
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
          {kEventParameter, player.GetNumber(kEventParameter)}};
}

}  // namespace meridian::server
