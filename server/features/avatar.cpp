#include "server/features/avatar.h"

#include <algorithm>

#include "server/core/wallet.h"
#include "server/core/world.h"
#include "server/features/friends_ranking.h"

namespace meridian::server {
namespace {

/// Each owned piece, by its own id: {"avatar_item_cd", "equip_flg", "created_at", "coordinate"}.
constexpr char kPieces[] = "avatar_pieces";
constexpr char kNextId[] = "avatar_next_id";
constexpr char kMyBody[] = "mav_01";
constexpr char kPartner[] = "pav";
constexpr char kPartnerBody[] = "pav_01";
constexpr char kRoom[] = "rav";
constexpr char kBackground[] = "rav_01";
/// What a room holds at most: the two figures count, the background does not.
constexpr int64_t kPlacementMax = 40;
/// Saved outfits: by id, {"selected_chara", "equip_avatar_list"}.
constexpr char kOutfits[] = "avatar_outfits";
constexpr char kNextOutfitId[] = "avatar_next_outfit_id";
constexpr int64_t kOutfitMax = 12;
/// The keeper of a player who has not chosen one.
constexpr char kNoPartner[] = "1000";
/// Half the height of her figure, so that she stands on the floor.
constexpr int64_t kBodyHeight = 500;

std::string ChosenKeeper(const Call& call) {
  const std::string chosen = call.player.GetText("avatar_chara_cd");
  return chosen.empty() ? kNoPartner : chosen;
}

JsonObject Coordinate(const Json& sent) {
  const JsonObject from = sent.AsObject().GetOrElse({});
  return {{"x", from.GetAsLong("x")},
          {"y", from.GetAsLong("y")},
          {"z", from.GetAsLong("z")},
          {"angle", from.GetAsLong("angle")},
          {"reverse_flg", from.GetAsLong("reverse_flg") == 1 ? 1 : 0}};
}

JsonObject& Pieces(Call& call) { return call.player.Table(kPieces); }

void AddPiece(Call& call, const JsonObject& master, bool equipped) {
  const int64_t id = call.player.GetNumber(kNextId) + 1;
  call.player.Set(kNextId, id);
  // The player first stands in the middle of her room, her partner beside her.
  const std::string category = master.GetAsString("item_category_cd");
  JsonObject place;
  if (category == kMyBody) place = JsonObject{{"x", 0}, {"y", kBodyHeight}};
  if (category == kPartnerBody) place = JsonObject{{"x", -175}, {"y", 600}};
  Pieces(call).Set(std::to_string(id),
                   JsonObject{{"avatar_item_cd", master.GetAsString("avatar_item_cd")},
                              {"equip_flg", equipped ? 1 : 0},
                              {"created_at", call.now + id},
                              {"coordinate", Coordinate(place)}});
}

/// A piece for each item that the wallet holds and no piece stands for yet, such as one that a
/// present brought. The defaults come once, worn.
void MatchPiecesToWallet(Call& call) {
  if (call.player.Get("avatar_started").IsNull()) {
    call.player.Set("avatar_started", true);
    for (const Json& code : call.ReadContent("data/avatar_starter.json").Elements()) {
      Give(call, Goods::Avatar, code.AsString().GetOrElse(""));
    }
  }
  std::map<std::string, int64_t> pieces;
  for (const JsonMember& piece : Pieces(call)) {
    ++pieces[piece.value.Members().GetAsString("avatar_item_cd")];
  }
  for (const JsonMember& owned : GetOwned(call, Goods::Avatar)) {
    const JsonObject master = call.FindRow("avatar/mst", "avatar_item_cd", owned.key).GetOrElse({});
    if (master.empty()) continue;
    // A keeper's own defaults are worn only by him.
    const std::string keeper = master.GetAsString("chara_cd");
    const bool isDefault =
        master.GetAsLong("init_equip_flg") == 1 && (keeper.empty() || keeper == ChosenKeeper(call));
    for (int64_t count = pieces[owned.key]; count < CountOwned(call, Goods::Avatar, owned.key);
         ++count) {
      AddPiece(call, master, isDefault);
    }
  }
}

JsonObject ListPieces(const Call& call, const Player& owner) {
  JsonArray list;
  for (const JsonMember& piece : owner.Get(kPieces).Members()) {
    JsonObject record = piece.value.Members();
    record.Set("user_item_id", std::stoll(piece.key));
    record.Set("animation_flg",
               call.FindRow("avatar/mst", "avatar_item_cd", record.GetAsString("avatar_item_cd"))
                   .GetOrElse({})
                   .GetAsLong("animation_flg"));
    list.push_back(std::move(record));
  }
  const std::string keeper = owner.GetText("avatar_chara_cd");
  return JsonObject{{"have_avatar_list", std::move(list)},
                    {"selected_chara", keeper.empty() ? kNoPartner : keeper}};
}

/// The player's own pieces, or, with a friend search code, what another player's room shows.
Json ListAvatars(Call& call) {
  const std::string code = call.params.GetAsString("friend_search_code");
  if (!code.empty() && code != call.player.GetText("friend_search_code")) {
    const auto other = call.world.database.LoadPlayerByCode(code);
    if (!other) throw Refusal("0115", "FriendSearchCodeError", "no player " + code);
    // A room that its owner has never opened shows as it will on her first look; only she makes
    // it so.
    Player shown = *other;
    if (shown.Get(kPieces).Members().empty()) {
      Call asShown(call.world, {}, shown);
      MatchPiecesToWallet(asShown);
    }
    return ListPieces(call, shown);
  }
  MatchPiecesToWallet(call);
  return ListPieces(call, call.player);
}

/// Wears what is sent, of every type, and nothing else. The photographs of the player's avatar
/// are kept unless new ones come.
Json SaveAvatar(Call& call) {
  MatchPiecesToWallet(call);
  if (!call.params.Get("equip_avatars").IsArray()) {
    throw Refusal::BadParameters("avatar/save needs equip_avatars");
  }
  const auto equipped = call.params.GetAsArray<JsonObject>("equip_avatars");
  std::string charaCd = call.params.GetAsString("chara_cd");
  if (charaCd.empty()) charaCd = ChosenKeeper(call);
  if (charaCd != kNoPartner && !call.FindRow("chara/mst", "chara_cd", charaCd)) {
    throw Refusal::BadParameters("no keeper " + charaCd);
  }
  JsonObject& pieces = Pieces(call);
  std::map<std::string, JsonObject> worn;
  int64_t placed = 0;
  for (const JsonObject& sent : equipped) {
    const std::string id = std::to_string(sent.GetAsLong("user_item_id"));
    const Json* piece = pieces.Find(id);
    if (!piece) throw Refusal::BadParameters("no avatar item " + id);
    const JsonObject master =
        call.FindRow("avatar/mst", "avatar_item_cd", piece->Members().GetAsString("avatar_item_cd"))
            .GetOrElse({});
    const std::string keeper = master.GetAsString("chara_cd");
    if (master.GetAsString("avatar_type") == kPartner && !keeper.empty() && keeper != charaCd) {
      throw Refusal::BadParameters("avatar item " + id + " is worn only by keeper " + keeper);
    }
    // A piece sent twice stands in the room once, where it was sent last.
    const bool isRepeated = worn.contains(id);
    worn[id] = Coordinate(sent.Get("coordinate"));
    const std::string category = master.GetAsString("item_category_cd");
    const bool standsInRoom =
        category == kMyBody || category == kPartnerBody ||
        (master.GetAsString("avatar_type") == kRoom && category != kBackground);
    if (standsInRoom && !isRepeated) ++placed;
  }
  if (placed > kPlacementMax) {
    throw Refusal::BadParameters("a room holds at most " + std::to_string(kPlacementMax));
  }
  JsonObject updated;
  for (const JsonMember& piece : pieces) {
    JsonObject record = piece.value.Members();
    const auto found = worn.find(piece.key);
    record.Set("equip_flg", found != worn.end() ? 1 : 0);
    if (found != worn.end()) record.Set("coordinate", found->second);
    updated.Set(piece.key, std::move(record));
  }
  pieces = std::move(updated);
  for (const char* key : {"thumbnail_image", "thumbnail_image_s"}) {
    const std::string picture = call.params.GetAsString(key);
    if (!picture.empty()) call.player.Set(std::string("avatar_") + key, picture);
  }
  call.player.Set("avatar_chara_cd", charaCd);
  return JsonObject();
}

/// Sells the pieces sent, for the sum of their charm in gold; a default stays.
Json DeleteAvatars(Call& call) {
  JsonObject& pieces = Pieces(call);
  int64_t charm = 0;
  for (const JsonObject& entry : call.params.GetAsArray<JsonObject>("user_item_ids")) {
    const std::string id = std::to_string(entry.GetAsLong("user_item_id"));
    const Json* piece = pieces.Find(id);
    if (!piece) throw Refusal::BadParameters("no avatar item " + id);
    const std::string code = piece->Members().GetAsString("avatar_item_cd");
    const JsonObject master = call.FindRow("avatar/mst", "avatar_item_cd", code).GetOrElse({});
    if (master.GetAsLong("init_equip_flg") == 1) {
      throw Refusal::BadParameters("a default avatar item cannot be given up");
    }
    charm += master.GetAsLong("charm_value");
    Take(call, Goods::Avatar, code, 1);
    JsonObject kept;
    for (const JsonMember& other : pieces) {
      if (other.key != id) kept.Set(other.key, other.value);
    }
    pieces = std::move(kept);
  }
  Earn(call, Currency::Gold, charm);
  return JsonObject();
}

/// The player's charm, so that a purchase raises it and a sale lowers it by the piece's charm;
/// and her photographs.
void AddAvatarStatus(Call& call, JsonObject& status) {
  MatchPiecesToWallet(call);
  const int64_t charm = CountCharm(call, call.player);
  status.Set("avatar_point", charm);
  RecordCharm(call, charm);
  status.Set("avatar_thumbnail_image", call.player.GetText("avatar_thumbnail_image"));
  status.Set("avatar_thumbnail_image_s", call.player.GetText("avatar_thumbnail_image_s"));
}

JsonObject& Outfits(Call& call) { return call.player.Table(kOutfits); }

/// Each outfit as it can still be put on: a piece given up since it was kept is left out of it.
Json ListOutfits(Call& call) {
  const JsonObject& pieces = Pieces(call);
  JsonArray list;
  for (const JsonMember& outfit : Outfits(call)) {
    JsonObject record = outfit.value.Members();
    JsonArray owned;
    for (const JsonObject& piece : record.GetAsArray<JsonObject>("equip_avatar_list")) {
      if (pieces.Find(std::to_string(piece.GetAsLong("user_item_id")))) owned.push_back(piece);
    }
    record.Set("equip_avatar_list", std::move(owned));
    record.Set("user_avatar_outfit_id", std::stoll(outfit.key));
    list.push_back(std::move(record));
  }
  const int64_t saved = static_cast<int64_t>(list.size());
  return JsonObject{{"outfit_max", kOutfitMax}, {"saved_count", saved}, {"outfit_list", list}};
}

/// Keeps a copy of the room as it was last saved: the keeper and everything worn or placed,
/// each where it stands, in the form that "avatar/save" takes back.
Json SaveOutfit(Call& call) {
  MatchPiecesToWallet(call);
  if (static_cast<int64_t>(Outfits(call).size()) >= kOutfitMax) {
    throw Refusal::BadParameters("every outfit slot is taken");
  }
  JsonArray equipped;
  for (const JsonMember& piece : Pieces(call)) {
    const JsonObject record = piece.value.Members();
    if (record.GetAsLong("equip_flg") != 1) continue;
    equipped.push_back(JsonObject{{"user_item_id", std::stoll(piece.key)},
                                  {"avatar_item_cd", record.GetAsString("avatar_item_cd")},
                                  {"coordinate", Coordinate(record.Get("coordinate"))}});
  }
  const int64_t id = call.player.GetNumber(kNextOutfitId) + 1;
  call.player.Set(kNextOutfitId, id);
  Outfits(call).Set(std::to_string(id), JsonObject{{"selected_chara", ChosenKeeper(call)},
                                                   {"equip_avatar_list", std::move(equipped)}});
  return JsonObject{{"user_avatar_outfit_id", id}};
}

Json DeleteOutfit(Call& call) {
  const std::string id = std::to_string(call.GetNumber("user_avatar_outfit_id"));
  JsonObject& outfits = Outfits(call);
  if (!outfits.Find(id)) throw Refusal::BadParameters("no outfit " + id);
  JsonObject kept;
  for (const JsonMember& outfit : outfits) {
    if (outfit.key != id) kept.Set(outfit.key, outfit.value);
  }
  outfits = std::move(kept);
  return JsonObject();
}

const UserAction kList("avatar/list", ListAvatars);
const UserAction kOutfitList("outfit/list", ListOutfits);
const UserAction kOutfitSave("outfit/save", SaveOutfit);
const UserAction kOutfitDelete("outfit/delete", DeleteOutfit);
const UserAction kSave("avatar/save", SaveAvatar);
const UserAction kDelete("avatar/delete", DeleteAvatars);
const ReplyExtension kStatus("user/status", AddAvatarStatus);

}  // namespace
int64_t CountCharm(const MasterCall& call, const Player& player) {
  if (player.GetNumber("sample_player") == 1) return player.GetNumber("avatar_point");
  int64_t charm = 0;
  for (const JsonMember& owned : player.Get("avatars").Members()) {
    const auto master = call.FindRow("avatar/mst", "avatar_item_cd", owned.key);
    if (!master || master->GetAsLong("init_equip_flg") == 1) continue;
    charm += master->GetAsLong("charm_value") * owned.value.Members().GetAsLong("count");
  }
  return charm;
}

}  // namespace meridian::server
