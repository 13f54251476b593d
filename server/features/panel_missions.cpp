#include "server/core/presents.h"

namespace meridian::server {
namespace {

/// By panel code: the time its present was received.
constexpr char kReceived[] = "panelmission_received";

/// Written by content/panel_missions/recipe.py: each board's panels with the present that each
/// gives and what the player must have done, as a key of her record and the least it holds.
const Json& GetRules(const Call& call) { return call.ReadContent("data/panel_missions.json"); }

JsonObject RequireBoard(const Call& call, const std::string& code) {
  const auto board = FindRowIn(GetRules(call), "panelmission_cd", code);
  if (!board) throw Refusal::BadParameters("no panel mission " + code);
  return *board;
}

/// A number counts as it is, a list or a table by its length.
int64_t Measure(const Json& value) {
  if (value.IsArray()) return std::ssize(value.Elements());
  if (value.IsObject()) return std::ssize(value.Members());
  return value.AsLong().GetOrElse(0);
}

bool IsCleared(const Call& call, const JsonObject& panel) {
  return Measure(call.player.Get(panel.GetAsString("key"))) >= panel.GetAsLong("least");
}

bool IsReceived(const Call& call, const JsonObject& panel) {
  return call.player.HasMarked(kReceived, panel.GetAsString("panelmission_panel_cd"));
}

bool IsAllReceived(const Call& call, const JsonObject& board) {
  const JsonArray& panels = board.Get("panels").Elements();
  return !panels.empty() && std::ranges::all_of(panels, [&call](const Json& panel) {
    return IsReceived(call, panel.Members());
  });
}

/// Panels cleared whose present waits, over every board: the menu's badge, as of the player's last
/// look at a board.
int64_t CountWaiting(const Call& call) {
  int64_t count = 0;
  for (const Json& board : GetRules(call).Elements()) {
    for (const Json& panel : board["panels"].Elements()) {
      count += IsCleared(call, panel.Members()) && !IsReceived(call, panel.Members());
    }
  }
  return count;
}

void UpdateBadge(Call& call) {
  call.player.Table("badges").Set("panelmission_present", CountWaiting(call));
}

Json GetBoard(Call& call) {
  JsonArray panels;
  const JsonObject board = RequireBoard(call, call.GetText("panelmission_cd"));
  for (const Json& row : board["panels"].Elements()) {
    const JsonObject& panel = row.Members();
    panels.push_back(
        JsonObject{{"panelmission_panel_cd", panel.GetAsString("panelmission_panel_cd")},
                   {"clear_flg", IsCleared(call, panel) ? 1 : 0},
                   {"receive_flg", IsReceived(call, panel) ? 1 : 0}});
  }
  UpdateBadge(call);
  return JsonObject{{"panels", panels}};
}

Option<std::pair<JsonObject, JsonObject>> FindPanel(const Call& call, const std::string& code) {
  for (const Json& board : GetRules(call).Elements()) {
    if (const auto panel = FindRowIn(board["panels"], "panelmission_panel_cd", code)) {
      return std::pair(board.Members(), *panel);
    }
  }
  return {};
}

/// A panel not yet done is refused. Asking again for one received, as after a lost reply, sends
/// nothing more.
Json ReceivePresent(Call& call) {
  const std::string code = call.GetText("panelmission_panel_cd");
  const auto found = FindPanel(call, code);
  if (!found) throw Refusal::BadParameters("no panel " + code);
  const auto& [board, panel] = *found;
  if (!IsCleared(call, panel)) throw Refusal::BadParameters("the panel " + code + " is not done");
  if (!IsReceived(call, panel)) {
    SendPresent(call, panel.GetAsString("present_cd"), {.message = "任務面板的獎勵"});
    call.player.Mark(kReceived, code, call.now);
    if (IsAllReceived(call, board)) {
      SendPresent(call, board.GetAsString("comp_present_cd"), {.message = "任務面板全數達成"});
    }
  }
  UpdateBadge(call);
  return JsonObject{{"all_clear_flg", IsAllReceived(call, board) ? 1 : 0}};
}

const UserAction kGet("panelmission/get", GetBoard);
const UserAction kReceivePresent("panelmission/receivepresent", ReceivePresent);

}  // namespace
}  // namespace meridian::server
