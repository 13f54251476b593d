#include "server/core/present_box.h"

namespace meridian::server {
namespace {

/// The box, oldest first; the game shows the newest first.
Json ListPresents(Call& call) { return JsonObject{{"present_list", present_box::Open(call)}}; }

PresentType RequireType(const Call& call) {
  const auto type = ParsePresentType(call.GetText("present_type"));
  if (!type) throw Refusal::BadParameters("no present type " + call.GetText("present_type"));
  return *type;
}

bool IsOfType(const Call& call, const Json& row, PresentType type) {
  const auto present = call.FindRow("present/mst", "present_cd", row["present_item_cd"]);
  return present && present->GetAsString("type") == GetPresentTypeName(type);
}

/// The presents of one type that left the box, newest first; with `source`, only those that this
/// feature sent.
JsonArray ListHistory(Call& call, const std::string& source = {}) {
  const PresentType type = RequireType(call);
  present_box::Open(call);
  JsonArray list;
  for (const Json& row : present_box::GetHistory(call)) {
    if (!source.empty() && row["source"] != source) continue;
    if (IsOfType(call, row, type)) list.push_back(row);
  }
  return list;
}

Json GetHistory(Call& call) { return JsonObject{{"present_history_list", ListHistory(call)}}; }

/// A present that expired since the box was last opened no longer counts.
void LeaveOutExpired(Call& call, JsonObject& badges) {
  present_box::Open(call);
  badges.Set("present", call.player.Get("badges").Members().GetAsInt("present"));
}

const UserAction kList("present/list", ListPresents);
const UserAction kHistory("present/history", GetHistory);
const ReplyExtension kBadge("user/badge", LeaveOutExpired);

}  // namespace
}  // namespace meridian::server
