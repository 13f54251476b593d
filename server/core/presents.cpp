/*
 * Moves presents from a box to a history, both lists in the player's state. Sending clears out
 * expired rows, then appends a new one; `Remove` takes a row out and puts it at the front of the
 * history. Both finish by recounting the badge.
 */
#include "server/core/presents.h"

#include <algorithm>

namespace meridian::server {
namespace {

constexpr char kBox[] = "present_box";
constexpr char kHistory[] = "present_history";
constexpr char kLastId[] = "present_last_id";
/// The oldest entries of the history make room for new ones beyond this.
constexpr size_t kHistoryLength = 1000;

Refusal NoPresent(const std::string& what) {
  return {"1301", "PresentItemMstDataError", "present/mst has no " + what};
}

/// The home screen's badge counts what waits.
void CountForBadge(Call& call) {
  // Expired rows count too until `Open` has moved them, so before that the badge can exceed
  // `CountPresents`.
  call.player.Table("badges").Set("present", static_cast<int64_t>(call.player.List(kBox).size()));
}

}  // namespace

const char* GetPresentTypeName(PresentType type) {
  // The enum value is the index, so the names must keep the order of `PresentType`.
  constexpr const char* kNames[] = {"item", "card", "avatar"};
  return kNames[static_cast<int>(type)];
}

Option<PresentType> ParsePresentType(const std::string& name) {
  for (PresentType type : {PresentType::Item, PresentType::Card, PresentType::Avatar}) {
    if (name == GetPresentTypeName(type)) return type;
  }
  return {};
}

int64_t SendPresent(Call& call, const std::string& presentCode, const PresentOptions& options) {
  if (!call.FindRow("present/mst", "present_cd", presentCode)) throw NoPresent(presentCode);
  present_box::Open(call);
  // A counter rather than the box's size gives the id, so none is reused: after present 7 has been
  // removed, the next is still 8.
  call.player.Add(kLastId, 1);
  const int64_t id = call.player.GetNumber(kLastId);
  call.player.List(kBox).push_back(JsonObject{{"user_present_id", id},
                                              {"present_item_cd", presentCode},
                                              {"add_present_time", call.now},
                                              {"accept_limit", options.acceptLimit},
                                              {"message", options.message},
                                              {"source", options.source}});
  CountForBadge(call);
  return id;
}

int64_t SendPresent(Call& call, PresentType type, const std::string& itemCode, int64_t count,
                    const PresentOptions& options) {
  const std::string typeName = GetPresentTypeName(type);
  for (const JsonMember& present : call.Master("present/mst").Members()) {
    const JsonObject& row = present.value.Members();
    // The count must match exactly: 300 is not made up of three presents of 100. A row without
    // "item_count" stands for 1.
    if (row.GetAsString("type") == typeName && row.GetAsString("item_cd") == itemCode &&
        row.GetAsLong("item_count", 1) == count) {
      return SendPresent(call, row.GetAsString("present_cd"), options);
    }
  }
  throw NoPresent(std::to_string(count) + " of the " + typeName + " " + itemCode);
}

int64_t CountPresents(const Call& call) {
  const JsonArray& box = call.player.Get(kBox).Elements();
  // Skips expired rows without moving them, as the call is const here.
  return std::ranges::count_if(
      box, [&](const Json& row) { return !present_box::HasExpired(call, row); });
}

namespace present_box {

bool HasExpired(const Call& call, const Json& row) {
  const int64_t limit = row.Members().GetAsLong("accept_limit");
  // The limit itself is still in time: with a limit of 1000, the present is there at 1000 and
  // expired at 1001.
  return limit != 0 && limit < call.now;
}

JsonArray& Open(Call& call) {
  JsonArray& box = call.player.List(kBox);
  // Runs backwards because `Remove` erases from this same list, which shifts only rows already
  // checked. Three rows are visited as 2, 1, 0, and an empty box not at all.
  for (size_t index = box.size(); index-- > 0;) {
    if (HasExpired(call, box[index])) Remove(call, index, "expire");
  }
  return box;
}

void Remove(Call& call, size_t index, const std::string& historyType, int64_t receivedAt) {
  JsonArray& box = call.player.List(kBox);
  // Copied first, since the erase destroys the row.
  JsonObject row = box.at(index).Members();
  box.erase(box.begin() + static_cast<ptrdiff_t>(index));
  if (receivedAt != 0) row.Set("add_present_time", receivedAt);
  const int64_t now = receivedAt != 0 ? receivedAt : call.now;
  // An expired present is dated by its limit, not by the moment it was noticed: a limit of 1000
  // found at 5000 records 1000.
  row.Set("get_present_time", historyType == "expire" ? row.GetAsLong("accept_limit") : now);
  row.Set("history_type", historyType);
  JsonArray& history = call.player.List(kHistory);
  history.insert(history.begin(), std::move(row));
  // New rows enter at the front, so the cut drops the oldest.
  if (history.size() > kHistoryLength) history.resize(kHistoryLength);
  CountForBadge(call);
}

const JsonArray& GetHistory(const Call& call) { return call.player.Get(kHistory).Elements(); }

}  // namespace present_box
}  // namespace meridian::server
