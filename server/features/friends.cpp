/*
 * Serves the hub's friend, blacklist and friend-message actions from tables kept in the players'
 * own records. The handlers first run EnsureRelations, which makes the sample players once and
 * gives a new player her standings, and then check the request and change the tables. Friendships,
 * applications and refusals are written in both players' records, while a block is written only in
 * the blocker's. A handler that loads the other player here saves her with SaveOther; the rest of
 * the friendship rules are left to the circle functions, which take HubFriends as their settings.
 * Messages are kept as a separate copy for each side.
 */
#include <algorithm>
#include <set>

#include "foundation/text/display_width.h"
#include "server/core/action.h"
#include "server/core/clock.h"
#include "server/core/prepared_player.h"
#include "server/core/wallet.h"
#include "server/core/world.h"
#include "server/features/avatar.h"
#include "server/features/friends.h"
#include "server/features/friends_ranking.h"

namespace meridian::server {

/// The hub's circle keeps each player's count of friends and the menu's badge of applications in
/// her record. As its withdrawal takes any open application, two players who apply to each other
/// stand in two applications until one of them accepts.
const FriendCircle& HubFriends() {
  // A local static is built on the first call, so kTables below, or an initialiser in another
  // file, can use the circle whatever order the files' statics run in.
  static const FriendCircle kHub{
      .tables = {.friends = "friends",
                 .sent = "friend_requests_out",
                 .received = "friend_requests_in",
                 .refused = "friend_refused",
                 .refusedBy = "friend_refused_by"},
      .maxFriends = 50,
      .maxApplications = 20,
      .friendCountKey = "friend_count",
      .badgeKey = "friend",
      .befriendsMutualApplicants = false,
  };
  return kHub;
}

const JsonArray& SamplePlayerRows(const MasterCall& call) {
  return call.ReadContent("data/friends/players.json").Elements();
}

namespace {

// Bound to the static inside HubFriends, which outlives every call, so the reference stays valid.
const FriendTables& kTables = HubFriends().tables;
constexpr char kGreeted[] = "friend_greeted";  // the day of the last greeting
constexpr char kMessages[] = "friend_messages";

// Recommended stops as soon as it has this many rows.
constexpr size_t kRecommendCount = 20;
constexpr size_t kMaxBlacklist = 100;
// Counted for each player's record; AddMessage drops the oldest copy beyond it.
constexpr size_t kMaxMessages = 200;
// Paid to the one who greets, once a day for each friend.
constexpr int64_t kGreetGold = 20;
constexpr int64_t kMessageGold = 10;

/// Held players of the sample, made once per database from data/friends/players.json, and their
/// rooms' pieces from data/friends/rooms.json: most of the sample's bytes, read only to make them.
constexpr char kSampleSetting[] = "sample_players";

// The setting holds the number of rows at the last run. When rows are added to the data, the
// counts differ and the function runs again, making only the players whose codes are not held yet.
void EnsureSamplePlayers(Call& call) {
  const JsonArray& rows = SamplePlayerRows(call);
  Database& database = call.world.database;
  if (database.GetSetting(kSampleSetting) == static_cast<int64_t>(rows.size())) return;
  const Json rooms = call.ReadContentUnkept("data/friends/rooms.json");
  for (const Json& row : rows) {
    const JsonObject sample = row.Members();
    const std::string code = sample.GetAsString("friend_search_code");
    // A player already held is left as she is, so a second run does not overwrite what has
    // happened to her since. A row without a code could not be found again and is passed over.
    if (code.empty() || database.LoadPlayerByCode(code)) continue;
    JsonObject state = sample;
    if (const Json& pieces = rooms.Members().Get(code); pieces.IsObject()) {
      state.Set("avatar_pieces", pieces);
    }
    // These three keys describe the sample and not the player. The age is still read from `sample`
    // below and becomes a moment: with 3600 in the data, last_login is one hour before now.
    state.Remove("relation");
    state.Remove("event_relation");
    state.Remove("last_login_ago");
    state.Set("last_login", call.now - sample.GetAsLong("last_login_ago"));
    state.Set("tutorial_id", kTutorialFinished);
    // The rankings read this mark: a player who has it keeps her stored points every day, with no
    // test of the day they were counted.
    state.Set("sample_player", 1);
    database.CreateHeldPlayer(code, state);
  }
  // Written last, so a run that throws half way leaves the old count and the next call takes up
  // the work again.
  database.SetSetting(kSampleSetting, static_cast<int64_t>(rows.size()));
}

void Apply(Player& from, Player& to, const std::string& message, int64_t now) {
  ApplyIn(HubFriends(), from, to, message, now);
}

void Befriend(Player& one, Player& two, int64_t now) { BefriendIn(HubFriends(), one, two, now); }

// Declared ahead because EnsureRelations uses it to leave the friends' notes.
void AddMessage(Player& owner, const std::string& with, int sender, const std::string& text,
                int64_t now, bool greeting);

}  // namespace

/// A new player finds the sample players in every standing towards her, and a few words from
/// some of her friends.
void EnsureRelations(Call& call) {
  // Must come before the loop below, which loads the sample players by their codes.
  EnsureSamplePlayers(call);
  Player& me = call.player;
  // Standings are kept under the player's code. A player without one is not marked as seeded, so
  // she gets her standings on a later call, once she has a code.
  if (me.GetNumber("friends_seeded") || CodeOf(me).empty()) return;
  // Handlers call this function on each request. Without the mark, a friend she has deleted or an
  // application she has refused would come back with the next one.
  me.Set("friends_seeded", 1);
  int64_t step = 0;
  for (const Json& row : SamplePlayerRows(call)) {
    const JsonObject sample = row.Members();
    const std::string relation = sample.GetAsString("relation");
    // Sample players without a relation stay strangers, which leaves them for Recommended to
    // offer.
    if (relation.empty() || relation == "none") continue;
    Player other = LoadOther(call, sample.GetAsString("friend_search_code"));
    // Spaces the standings seven hours apart, counting only the rows that have a relation: the
    // first is dated 25200 seconds ago, the second 50400. The dates therefore differ, and lists
    // sorted newest first follow the order of the data.
    const int64_t when = call.now - 3600 * (++step * 7);
    const std::string message = sample.GetAsString("message");
    if (relation == "friend") {
      Befriend(me, other, when);
      const std::string note = sample.GetAsString("note");
      // Sender 0 means that the other player wrote it. The note is dated ten minutes after the
      // friendship began and goes into the new player's record only.
      if (!note.empty()) AddMessage(me, CodeOf(other), 0, note, when + 600, false);
    } else if (relation == "applied_to_me") {
      Apply(other, me, message, when);
    } else if (relation == "i_applied") {
      Apply(me, other, "請多指教！", when);
    } else if (relation == "refused_me") {
      // A refusal has two halves: the refuser holds it in `refused` and the one refused holds it
      // in `refusedBy`. Both must be written, here and in the opposite case below.
      me.Table(kTables.refusedBy).Set(CodeOf(other), when);
      other.Table(kTables.refused).Set(CodeOf(me), when);
    } else if (relation == "i_refused") {
      me.Table(kTables.refused).Set(CodeOf(other), when);
      other.Table(kTables.refusedBy).Set(CodeOf(me), when);
    } else if (relation == "blocked") {
      // Only the blocker's record holds a block. To learn whether somebody has blocked this
      // player, the other's record has to be read, as GetStatus and Recommended do.
      me.Table(kBlacklist).Set(CodeOf(other), when);
    }
    // `other` is a record of its own beside call.player, so what was written to it above has to be
    // saved separately.
    SaveOther(call, other);
  }
}

namespace {

// A last login of 0 counts as none, and the time the player was created stands in for it.
int64_t LastLogin(const Player& player) {
  const int64_t last = player.GetNumber("last_login");
  return last ? last : player.GetNumber("created_at");
}

std::string PartnerCard(const Player& player) {
  const std::string sample = player.GetText("partner_card_cd");
  return sample.empty() ? player.GetText("card_cd") : sample;
}

}  // namespace

namespace {

/// The player's standing towards `other`, as "friend_status".
int StatusOf(const Player& me, const std::string& other) { return StatusIn(kTables, me, other); }

}  // namespace

// Describes `other`, except for "greeting_flg" and "friend_date", which come from the calling
// player's tables. "request_date" and "message" are blank here; FriendRowsOf fills them for the
// tables that have them.
JsonObject FriendRow(const Call& call, const Player& other) {
  const std::string code = CodeOf(other);
  const Player& me = call.player;
  return {
      {"nickname", other.GetText("nickname")},
      {"introduction", other.GetText("introduction")},
      {"friend_search_code", code},
      {"chara_cd", other.GetText("chara_cd")},
      {"minigame_point", other.GetNumber("minigame_point")},
      {"avatar_point", CountCharm(call, other)},
      {"friend_count", static_cast<int64_t>(CountIn(other, kTables.friends))},
      {"greeting_flg", me.Get(kGreeted).Members().GetAsLong(code) >= StartOfDay(call.now) ? 1 : 0},
      {"message_flg", 0},
      {"last_login", LastLogin(other)},
      {"friend_date", me.Get(kTables.friends).Members().GetAsLong(code)},
      {"request_date", 0},
      {"message", ""},
      {"partner_card_cd", PartnerCard(other)},
      {"sub_partner_card_cd", other.GetText("sub_partner_card_cd")},
  };
}

/// The rows of one table of the player's record, newest first.
JsonArray FriendRowsOf(Call& call, const std::string& table, const char* dateKey) {
  // The date is kept beside its row so that the sort need not look into the row again.
  std::vector<std::pair<int64_t, JsonObject>> rows;
  for (const auto& [code, value] : call.player.Get(table).Members()) {
    // A code that no longer leads to a player is left out of the list, though its entry stays in
    // the table.
    auto other = call.world.database.LoadPlayerByCode(code);
    if (!other) continue;
    JsonObject row = FriendRow(call, *other);
    // An entry is either a bare time, as the blacklist stores it, or an object that holds the time
    // under `dateKey` together with a message.
    const int64_t date = value.IsInteger() ? *value.AsLong() : value.Members().GetAsLong(dateKey);
    // Replaces the field of that name from FriendRow, or adds one that it lacks, such as
    // "blacklist_date".
    row.Set(dateKey, date);
    if (value.IsObject()) row.Set("message", value.Members().GetAsString("message"));
    rows.emplace_back(date, std::move(row));
  }
  // Only the dates are compared; rows of the same moment keep the table's order.
  std::ranges::stable_sort(rows, std::greater(), &std::pair<int64_t, JsonObject>::first);
  JsonArray list;
  for (auto& [date, row] : rows) list.push_back(std::move(row));
  return list;
}

namespace {

// Offers sample players only, in the order of the data.
JsonArray Recommended(Call& call) {
  JsonArray list;
  const Player& me = call.player;
  for (const Json& sample : SamplePlayerRows(call)) {
    const std::string code = sample.Members().GetAsString("friend_search_code");
    // Any standing but 0 rules a player out, and so does a block from either side. The caller's
    // own tables are asked first, so that a record is loaded only for those who pass.
    if (StatusOf(me, code) != 0 || HasIn(me, kBlacklist, code)) continue;
    auto other = call.world.database.LoadPlayerByCode(code);
    if (!other || HasIn(*other, kBlacklist, CodeOf(me))) continue;
    list.push_back(FriendRow(call, *other));
    if (list.size() == kRecommendCount) break;
  }
  return list;
}

Json ListFriends(Call& call) {
  EnsureRelations(call);
  // Keys 1 to 3 each read one table: friends, applications received and applications sent. Key 4
  // has no table and is worked out anew for each call.
  switch (call.GetNumber("friend_key")) {
    case 1:
      return JsonObject{{"friend_list", FriendRowsOf(call, kTables.friends, "friend_date")}};
    case 2:
      return JsonObject{{"friend_list", FriendRowsOf(call, kTables.received, "request_date")}};
    case 3:
      return JsonObject{{"friend_list", FriendRowsOf(call, kTables.sent, "request_date")}};
    case 4:
      return JsonObject{{"friend_list", Recommended(call)}};
    default:
      throw Refusal("0311", "FriendKeyError", "unknown friend_key");
  }
}

Json GetStatus(Call& call) {
  EnsureRelations(call);
  // Without a code, the player's own standing, as her profile and the rankings show it.
  const std::string asked = call.params.GetAsString("friend_search_code");
  if (asked.empty() || asked == CodeOf(call.player)) {
    return JsonObject{{"friend_search_code", CodeOf(call.player)},
                      {"ranking_data", RankingDataOf(call, CodeOf(call.player))}};
  }
  const std::string code = call.GetText("friend_search_code");
  // Nobody, and somebody who has blocked this player, look the same from here.
  auto found = call.world.database.LoadPlayerByCode(code);
  if (!found) {
    throw Refusal("0321", "UserFriendDataError", "no other player " + code);
  }
  const Player& other = *found;
  if (HasIn(other, kBlacklist, CodeOf(call.player))) {
    throw Refusal("0321", "UserFriendDataError", "that player has blocked this one");
  }
  JsonObject row = FriendRow(call, other);
  // Standing 1 is friendship, which "friend_flg" repeats as a plain yes or no.
  const int status = StatusOf(call.player, CodeOf(other));
  row.Set("friend_status", status);
  row.Set("friend_flg", status == 1 ? 1 : 0);
  row.Set("ranking_data", RankingDataOf(call, code));
  // What the player's room shows of her.
  row.Set("gold", other.GetNumber("gold"));
  row.Set("point", other.GetNumber("point"));
  row.Set("avatar_chara_cd", other.GetText("avatar_chara_cd"));
  return row;
}

Json Request(Call& call) {
  EnsureRelations(call);
  for (const JsonObject& target : NamedPlayers(call)) {
    // Each target brings its own message, so one call can apply to several players in different
    // words.
    RequestFriendship(call, HubFriends(), target.GetAsString("friend_search_code"),
                      target.GetAsString("message"));
  }
  return JsonObject();
}

Json Cancel(Call& call) {
  EnsureRelations(call);
  for (const JsonObject& target : NamedPlayers(call)) {
    WithdrawApplication(call, HubFriends(), target.GetAsString("friend_search_code"));
  }
  return JsonObject();
}

Json Approve(Call& call) {
  EnsureRelations(call);
  // The names go over as one list, unlike in the neighbouring handlers, so the circle sees all the
  // approvals of a call together.
  ApproveApplications(call, HubFriends(), NamedPlayers(call));
  return JsonObject();
}

Json Refuse(Call& call) {
  EnsureRelations(call);
  for (const JsonObject& target : NamedPlayers(call)) {
    RefuseApplication(call, HubFriends(), target.GetAsString("friend_search_code"));
  }
  return JsonObject();
}

/// Ends a friendship on both sides.
Json DeleteFriend(Call& call) {
  EnsureRelations(call);
  for (const JsonObject& target : NamedPlayers(call)) {
    EndFriendship(call, HubFriends(), target.GetAsString("friend_search_code"));
  }
  return JsonObject();
}

/// Blocks a player: any friendship or application between the two ends, and the blocked player
/// no longer finds this one.
Json AddBlacklist(Call& call) {
  EnsureRelations(call);
  for (const JsonObject& target : NamedPlayers(call)) {
    Player other = LoadOther(call, target.GetAsString("friend_search_code"));
    const std::string code = CodeOf(other);
    // Since each block is written before the next target is read, a player named twice in one call
    // is refused the second time.
    if (HasIn(call.player, kBlacklist, code)) {
      throw Refusal("0301", "BlacklistUserError", "on the blacklist already");
    }
    // Tested before the entry is added: with 99 blocked there is room for one more, with 100 there
    // is none.
    if (CountIn(call.player, kBlacklist) >= kMaxBlacklist) {
      throw Refusal("0303", "BlacklistMaxError");
    }
    // Runs the same removal twice with the sides exchanged, first on the caller's record and then
    // on the other's. The tables of refusals are left alone.
    for (auto [self, them] : {std::pair{&call.player, &other}, std::pair{&other, &call.player}}) {
      const std::string theirs = CodeOf(*them);
      for (const std::string* table : {&kTables.friends, &kTables.sent, &kTables.received}) {
        self->Table(*table).Remove(theirs);
      }
      // The count of friends and the badge are stored in the record, so they have to be brought up
      // to date after the tables change, on both sides.
      KeepCounts(HubFriends(), *self);
    }
    // The time stored here becomes the row's "blacklist_date" in ListBlacklist.
    call.player.Table(kBlacklist).Set(code, call.now);
    SaveOther(call, other);
  }
  return JsonObject();
}

Json ListBlacklist(Call& call) {
  EnsureRelations(call);
  JsonArray rows;
  for (const Json& entry : FriendRowsOf(call, kBlacklist, "blacklist_date")) {
    JsonObject row = entry.Members();
    // The blacklist carries both points under these shorter names too; the fields from FriendRow
    // stay in the row.
    row.Set("minigame_p", row.GetAsLong("minigame_point"));
    row.Set("avatar_p", row.GetAsLong("avatar_point"));
    rows.push_back(std::move(row));
  }
  return JsonObject{{"black_list", std::move(rows)}};
}

Json DeleteBlacklist(Call& call) {
  EnsureRelations(call);
  for (const JsonObject& target : NamedPlayers(call)) {
    const std::string code = target.GetAsString("friend_search_code");
    // Remove tells whether there was an entry, so one call both tests and deletes. The other
    // player is not loaded, so an entry can be lifted even if she is no longer held. A friendship
    // that the block ended does not come back.
    if (!call.player.Table(kBlacklist).Remove(code)) {
      throw Refusal("0309", "NotMatchFriendStatusError", "not on the blacklist");
    }
  }
  return JsonObject();
}

// Adds one copy to the record of `owner`, with `with` as the other party. `sender` is 1 when the
// owner wrote the message and 0 when she received it. Saving the record is left to the caller.
void AddMessage(Player& owner, const std::string& with, int sender, const std::string& text,
                int64_t now, bool greeting) {
  JsonArray& messages = owner.List(kMessages);
  // The serial is stored apart from the list, so deleting or dropping messages never frees an id:
  // after message 8 is deleted, the next is still 9. Each owner counts for herself, so the two
  // copies of one message may have different ids.
  const int64_t id = owner.GetNumber("friend_message_serial") + 1;
  owner.Set("friend_message_serial", id);
  messages.push_back(JsonObject{{"message_id", id},
                                {"friend_search_code", with},
                                {"sender_type", sender},
                                {"message_text", text},
                                {"send_date", now},
                                {"greeting_flg", greeting ? 1 : 0}});
  // Each call adds one message, so dropping one is enough: the 201st pushes out the copy written
  // first.
  if (messages.size() > kMaxMessages) messages.erase(messages.begin());
}

Json Greet(Call& call) {
  EnsureRelations(call);
  const int64_t today = StartOfDay(call.now);
  // Read before the loop, so the reply shows the gold of all greetings together: three friends
  // greeted make a difference of 60.
  const int64_t before = call.player.GetNumber("gold");
  for (const JsonObject& target : NamedPlayers(call)) {
    Player other = LoadOther(call, target.GetAsString("friend_search_code"));
    const std::string code = CodeOf(other);
    if (!HasIn(call.player, kTables.friends, code)) throw Refusal("0305", "NotFriendError");
    // The table holds the moment of the last greeting. One from 23:59 yesterday lies before
    // today's start and allows a new one; one from this morning does not, nor does the same friend
    // named twice in a call.
    if (call.player.Get(kGreeted).Members().GetAsLong(code) >= today) {
      throw Refusal("0306", "TodaySocialError", "greeted today already");
    }
    call.player.Table(kGreeted).Set(code, call.now);
    Earn(call, Currency::Gold, kGreetGold);
    // Only the friend gets a copy. It is marked as a greeting so that ListMessages can leave it
    // out on request.
    AddMessage(other, CodeOf(call.player), 0, "今天也請多多指教！", call.now, true);
    SaveOther(call, other);
  }
  return JsonObject{{"before_gold", before}, {"after_gold", call.player.GetNumber("gold")}};
}

Json SendMessage(Call& call) {
  EnsureRelations(call);
  Player other = LoadOther(call, call.GetText("friend_search_code"));
  const std::string code = CodeOf(other);
  CheckNotBlocked(call.player, other);
  if (!HasIn(call.player, kTables.friends, code)) throw Refusal("0305", "NotFriendError");
  const std::string text = call.GetText("message");
  // Measures the width shown and not the length, so a text that takes up no room is refused as if
  // nothing had been typed.
  if (CountDisplayWidth(text) == 0) throw Refusal("0207", "TextNotInput");
  CheckFriendText(text);
  const int64_t before = call.player.GetNumber("gold");
  // Gold for the first message of the day to each friend.
  const JsonObject& written = call.player.Get("friend_messaged").Members();
  // Has to come before the time is stored below, which would make each message look like a later
  // one of the day. After a last message yesterday, the first today earns 10 gold and the second
  // none.
  if (written.GetAsLong(code) < StartOfDay(call.now)) Earn(call, Currency::Gold, kMessageGold);
  call.player.Table("friend_messaged").Set(code, call.now);
  // Each side gets its own copy, marked 1 for the writer and 0 for the reader, so that either can
  // delete hers alone.
  AddMessage(call.player, code, 1, text, call.now, false);
  AddMessage(other, CodeOf(call.player), 0, text, call.now, false);
  SaveOther(call, other);
  return JsonObject{{"before_gold", before}, {"after_gold", call.player.GetNumber("gold")}};
}

Json ListMessages(Call& call) {
  EnsureRelations(call);
  // With key 1 the player's own messages are listed too; with any other key only those she
  // received.
  const bool all = call.GetNumber("message_key") == 1;
  const bool maskGreetings = call.params.GetAsInt("greeting_mask_flg") == 1;
  JsonArray list;
  const JsonArray& messages = call.player.Get(kMessages).Elements();
  // Walks from the latest written to the first, which is the order that the stable sort below
  // keeps among equal dates.
  for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
    // A copy, so the fields added for the client do not get into the stored message.
    JsonObject message = it->Members();
    if (!all && message.GetAsInt("sender_type") == 1) continue;
    if (maskGreetings && message.GetAsInt("greeting_flg") == 1) continue;
    const std::string code = message.GetAsString("friend_search_code");
    // A message outlasts its other party: if she is no longer held, it is listed with an empty
    // name and character.
    const auto other = call.world.database.LoadPlayerByCode(code);
    // The client names a message by this field when it asks DeleteMessages to remove it.
    message.Set("user_social_id", message.GetAsLong("message_id"));
    message.Set("nickname", other ? other->GetText("nickname") : "");
    message.Set("chara_cd", other ? other->GetText("chara_cd") : "");
    list.push_back(std::move(message));
  }
  // Newest first; those of one moment keep the order they were written in, latest first.
  std::ranges::stable_sort(list, std::greater(), [](const Json& message) {
    return message.Members().GetAsLong("send_date");
  });
  return JsonObject{{"message_list", std::move(list)}};
}

/// Deletes the player's own copies of the messages named; the other player keeps hers.
Json DeleteMessages(Call& call) {
  EnsureRelations(call);
  const auto named = call.params.GetAsArray<JsonObject>("message_list");
  if (named.empty()) throw Refusal::BadParameters("message_list names no message");
  std::set<int64_t> ids;
  // A set, so an id named twice does no harm.
  for (const JsonObject& entry : named) ids.insert(entry.GetAsLong("user_social_id"));
  JsonArray& messages = call.player.List(kMessages);
  const size_t before = messages.size();
  std::erase_if(messages, [&](const Json& message) {
    return ids.contains(message.Members().GetAsLong("message_id"));
  });
  // Refuses only when nothing was deleted. If ids 4 and 9 are named and only 4 is held, 4 goes and
  // the call succeeds.
  if (messages.size() == before) throw Refusal("0106", "MessageNotFound", "no such message");
  return JsonObject();
}

/// Every new player finds the sample players in their standings, and the applications on the
/// menu's badge.
const PlayerStep kSeed("new", EnsureRelations);
const UserAction kList("friend/list", ListFriends);
const UserAction kStatus("friend/status", GetStatus);
const UserAction kRequest("friend/request", Request);
const UserAction kCancel("friend/cancel", Cancel);
const UserAction kApprove("friend/approval", Approve);
const UserAction kRefuse("friend/refuse", Refuse);
const UserAction kBlacklistList("blacklist/list", ListBlacklist);
const UserAction kBlacklistDelete("blacklist/delete", DeleteBlacklist);
const UserAction kGreet("friend/greet", Greet);
const UserAction kSend("friendmessage/send", SendMessage);
const UserAction kListMessages("friendmessage/list", ListMessages);
const UserAction kDeleteMessages("friendmessage/delete", DeleteMessages);
const UserAction kDelete("friend/delete", DeleteFriend);
const UserAction kBlacklistAdd("blacklist/add", AddBlacklist);

}  // namespace
}  // namespace meridian::server
