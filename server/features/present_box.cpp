#include "server/core/presents.h"

#include <set>

#include "server/core/prepared_player.h"
#include "server/core/wallet.h"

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

/// The presents of the login bonus.
Json GetLoginHistory(Call& call) {
  return JsonObject{{"present_history_list", ListHistory(call, kLoginBonus)}};
}

Option<size_t> FindInBox(const JsonArray& box, const Json& id) {
  for (size_t index = 0; index < box.size(); ++index) {
    if (box[index]["user_present_id"] == id) return index;
  }
  return {};
}

bool WasInBox(const Call& call, const Json& id, const std::string& historyType) {
  const auto left = FindRowIn(present_box::GetHistory(call), "user_present_id", id);
  return left && left->GetAsString("history_type") == historyType;
}

int64_t CountClosetPlaces(const Call& call) {
  int64_t count = 0;
  for (const JsonMember& owned : GetOwned(call, Goods::Avatar)) {
    count += CountOwned(call, Goods::Avatar, owned.key);
  }
  return count;
}

/// One request's receiving. Failures do not refuse the request: they are answered as
/// "error_cds", beside what was received before them.
struct Receiving {
  explicit Receiving(Call& call) : call(call) {}

  /// The ids that the player chose, each checked.
  std::vector<Json> Choose(const JsonArray& chosen, PresentType type) {
    if (chosen.size() > kPresentsPerRequest) {
      errors.insert("1303");
      return {};
    }
    std::vector<Json> ids;
    for (const Json& entry : chosen) {
      const Json& id = entry["user_present_id"];
      const auto index = FindInBox(present_box::Open(call), id);
      if (!index) {
        errors.insert(WasInBox(call, id, "expire") ? "1305" : "1304");
      } else if (!IsOfType(call, present_box::Open(call)[*index], type)) {
        errors.insert("1302");
      } else {
        ids.push_back(id);
      }
    }
    return ids;
  }

  /// Every present of the type that the player has seen, at most `kPresentsPerRequest` of them.
  std::vector<Json> ChooseAll(PresentType type, bool onlyLimited, int64_t seenAt) {
    std::vector<Json> ids;
    for (const Json& row : present_box::Open(call)) {
      const JsonObject& present = row.Members();
      if (present.GetAsLong("add_present_time") > seenAt || !IsOfType(call, row, type)) continue;
      if (onlyLimited && present.GetAsLong("accept_limit") == 0) continue;
      if (ids.size() == kPresentsPerRequest) {
        status = 2;
        break;
      }
      ids.push_back(present.Get("user_present_id"));
    }
    return ids;
  }

  void Receive(const std::vector<Json>& ids) {
    for (const Json& id : ids) {
      JsonArray& box = present_box::Open(call);
      const auto index = FindInBox(box, id);
      if (!index) continue;
      const std::string code = box[*index]["present_item_cd"].AsString().GetOrElse("");
      const auto present = call.FindRow("present/mst", "present_cd", code);
      if (!present) {
        errors.insert("1301");
        continue;
      }
      if (present->GetAsString("type") == GetPresentTypeName(PresentType::Avatar) &&
          CountClosetPlaces(call) + present->GetAsLong("item_count", 1) >
              call.player.GetNumber("room_avatar_max")) {
        errors.insert("1020");
        return;
      }
      try {
        Grant(call, code);
      } catch (const Refusal& refusal) {
        if (refusal.code != "1301") throw;
        errors.insert("1301");
        continue;
      }
      present_box::Remove(call, *index, "get");
      counts[code] = counts[code].AsLong().GetOrElse(0) + 1;
    }
  }

  Json Answer() const {
    return JsonObject{{"status", status},
                      {"error_cds", JsonArray(errors.begin(), errors.end())},
                      {"receive_count", counts}};
  }

  Call& call;
  int status = 1;
  std::set<std::string> errors;
  JsonObject counts;
};

/// "select" the chosen ones, "all" of a type, or all that have a "limit". Those that the player had
/// not seen yet in the list of "present_list_acquired_at" stay.
Json ReceivePresents(Call& call) {
  const PresentType type = RequireType(call);
  const std::string how = call.GetText("receive_type");
  Receiving receiving(call);
  if (how == "select") {
    receiving.Receive(receiving.Choose(call.params.Get("present_list").Elements(), type));
  } else if (how == "all" || how == "limit") {
    const int64_t seenAt = call.GetNumber("present_list_acquired_at");
    receiving.Receive(receiving.ChooseAll(type, how == "limit", seenAt));
  } else {
    throw Refusal::BadParameters("no receive type " + how);
  }
  return receiving.Answer();
}

/// Presents that are no longer in the box are passed over, as after a lost reply.
Json DeletePresents(Call& call) {
  const JsonArray& chosen = call.params.Get("present_list").Elements();
  if (chosen.size() > kPresentsPerRequest) throw Refusal::BadParameters("too many presents");
  for (const Json& entry : chosen) {
    JsonArray& box = present_box::Open(call);
    if (const auto index = FindInBox(box, entry["user_present_id"])) {
      present_box::Remove(call, *index, "delete");
    }
  }
  return JsonObject();
}

/// A present that expired since the box was last opened no longer counts.
void LeaveOutExpired(Call& call, JsonObject& badges) {
  present_box::Open(call);
  badges.Set("present", call.player.Get("badges").Members().GetAsInt("present"));
}

const UserAction kList("present/list", ListPresents);
/// What every new player finds in the box.
void SendWelcome(Call& call) {
  for (const Json& row : call.ReadContent("data/presents/welcome.json").Elements()) {
    const JsonObject& present = row.Members();
    SendPresent(call, present.GetAsString("present_cd"),
                {.acceptLimit = present.GetAsLong("accept_limit"),
                 .message = present.GetAsString("message"),
                 .source = "welcome"});
  }
}

/// A box as full as a long-absent player's: every item, card and avatar item present in turn.
void FillBox(Call& call) {
  std::vector<std::string> codes;
  for (const JsonMember& present : call.Master("present/mst").Members())
    codes.push_back(present.key);
  for (size_t sent = 0; sent < 1000; ++sent) SendPresent(call, codes[sent % codes.size()]);
}

/// Room for two more avatar items in the closet, and six waiting in the box.
void FillCloset(Call& call) {
  RunUserAction("user/status", call);  // Hands out the avatar items that everyone starts with.
  call.player.Set("room_avatar_max", CountClosetPlaces(call) + 2);
  for (const char* code : {"avatar_mav_09_108", "avatar_mav_03_109", "avatar_mav_06_106",
                           "avatar_mav_07_107", "avatar_mav_10_104", "avatar_mav_11_105"}) {
    SendPresent(call, code, {.message = "祭典的禮物", .source = "test"});
  }
}

/// Every avatar item of the catalogue in a closet with no room left, and every card.
void FillClosetAndAlbum(Call& call) {
  RunUserAction("user/status", call);
  for (const Json& avatar : call.Master("avatar/mst").Elements()) {
    const std::string code = avatar["avatar_item_cd"].AsString().GetOrElse("");
    if (!code.empty() && CountOwned(call, Goods::Avatar, code) == 0)
      Give(call, Goods::Avatar, code);
  }
  call.player.Set("room_avatar_max", CountClosetPlaces(call));
  for (const Json& card : call.Master("card/mst").Elements()) {
    const std::string code = card["card_cd"].AsString().GetOrElse("");
    if (!code.empty() && CountOwned(call, Goods::Card, code) == 0) Give(call, Goods::Card, code);
  }
}

const PlayerStep kWelcome(kNewPlayer, SendWelcome);
const PreparedPlayer kFullCloset("closet_nearly_full", "after_tutorial", FillCloset);
const PreparedPlayer kOutfitted("closet_full", "after_tutorial", FillClosetAndAlbum);
const PreparedPlayer kHoarder("present_hoarder", "after_tutorial", FillBox);

const UserAction kReceive("present/receive", ReceivePresents);
const UserAction kDelete("present/delete", DeletePresents);
const UserAction kHistory("present/history", GetHistory);
const UserAction kLoginHistory("kelpa/loginhistory", GetLoginHistory);
const ReplyExtension kBadge("user/badge", LeaveOutExpired);

}  // namespace
}  // namespace meridian::server
