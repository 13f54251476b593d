#include "server/features/friend_circle.h"

#include <regex>

#include "foundation/text/display_width.h"
#include "server/core/world.h"

namespace meridian::server {
namespace {

constexpr int kMaxTextWidth = 100;

/// Keeps the badge of the applications she has received, in a circle that keeps one.
void KeepBadge(const FriendCircle& c, Player& player) {
  if (c.badgeKey.empty()) return;
  player.Table("badges").Set(c.badgeKey, static_cast<int64_t>(CountIn(player, c.tables.received)));
}

void KeepFriendCount(const FriendCircle& c, Player& player) {
  if (c.friendCountKey.empty()) return;
  player.Set(c.friendCountKey, static_cast<int64_t>(CountIn(player, c.tables.friends)));
}

}  // namespace

std::string CodeOf(const Player& player) { return player.GetText("friend_search_code"); }

bool HasIn(const Player& player, const std::string& table, const std::string& code) {
  return player.Get(table).Members().Contains(code);
}

size_t CountIn(const Player& player, const std::string& table) {
  return player.Get(table).Members().size();
}

Player LoadOther(Call& call, const std::string& code) {
  if (code.empty() || code == CodeOf(call.player)) {
    throw Refusal("0115", "FriendSearchCodeError", "no other player " + code);
  }
  auto other = call.world.database.LoadPlayerByCode(code);
  if (!other) throw Refusal("0115", "FriendSearchCodeError", "no player " + code);
  return std::move(*other);
}

void SaveOther(Call& call, const Player& other) { call.world.database.SaveOtherPlayer(other); }

void CheckFriendText(const std::string& text) {
  static const std::regex email(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})");
  static const std::regex phone(R"(\d[\d -]{8,}\d)");
  static const std::regex url(R"((https?://|www\.)\S+)", std::regex::icase);
  if (std::regex_search(text, email)) throw Refusal("0201", "TextContainsEmailAddr");
  if (std::regex_search(text, phone)) throw Refusal("0202", "TextContainsPhoneNumber");
  if (std::regex_search(text, url)) throw Refusal("0205", "TextContainsURL");
  if (CountDisplayWidth(text) > kMaxTextWidth) throw Refusal("0208", "TextLengthIsOutOfRange");
}

void CheckNotBlocked(const Player& me, const Player& other) {
  if (HasIn(me, kBlacklist, CodeOf(other)) || HasIn(other, kBlacklist, CodeOf(me))) {
    throw Refusal("0301", "BlacklistUserError", "one of the two has blocked the other");
  }
}

std::vector<JsonObject> NamedPlayers(const Call& call) {
  const auto targets = call.params.GetAsArray<JsonObject>("friend_list");
  if (targets.empty()) throw Refusal::BadParameters("friend_list names nobody");
  return targets;
}

int StatusIn(const FriendTables& t, const Player& me, const std::string& other) {
  if (HasIn(me, t.friends, other)) return 1;
  if (HasIn(me, t.received, other)) return 2;
  if (HasIn(me, t.sent, other)) return 3;
  if (HasIn(me, t.refused, other)) return 4;
  if (HasIn(me, t.refusedBy, other)) return 5;
  return 0;
}

void ApplyIn(const FriendCircle& c, Player& from, Player& to, const std::string& message,
             int64_t now) {
  const JsonObject application{{"message", message}, {"request_date", now}};
  from.Table(c.tables.sent).Set(CodeOf(to), application);
  to.Table(c.tables.received).Set(CodeOf(from), application);
  KeepBadge(c, to);
}

void BefriendIn(const FriendCircle& c, Player& one, Player& two, int64_t now) {
  for (auto [self, other] : {std::pair{&one, &two}, std::pair{&two, &one}}) {
    const std::string code = CodeOf(*other);
    self->Table(c.tables.sent).Remove(code);
    self->Table(c.tables.received).Remove(code);
    self->Table(c.tables.friends).Set(code, now);
    KeepCounts(c, *self);
  }
}

void KeepCounts(const FriendCircle& c, Player& player) {
  KeepFriendCount(c, player);
  KeepBadge(c, player);
}

void RequestFriendship(Call& call, const FriendCircle& c, const std::string& code,
                       const std::string& message) {
  const FriendTables& t = c.tables;
  Player& me = call.player;
  Player other = LoadOther(call, code);
  const std::string theirs = CodeOf(other);
  if (c.takesPart && !c.takesPart(other)) throw Refusal("0115", "FriendSearchCodeError");
  CheckNotBlocked(me, other);
  CheckFriendText(message);
  if (HasIn(me, t.friends, theirs)) throw Refusal("0320", "ApplyErrorByFriendAlready");
  if (HasIn(me, t.sent, theirs)) return;  // A lost reply's retry.
  if (CountIn(me, t.friends) >= c.maxFriends) throw Refusal("0312", "UsesrFriendMaxMeError");
  if (CountIn(other, t.friends) >= c.maxFriends) throw Refusal("0304", "UsesrFriendMaxError");
  if (CountIn(me, t.sent) >= c.maxApplications) throw Refusal("0315", "UsesrFriendApplyMaxError");
  if (CountIn(other, t.received) >= c.maxApplications) {
    throw Refusal("0316", "UsesrFriendInviteMaxError");
  }
  me.Table(t.refusedBy).Remove(theirs);
  other.Table(t.refused).Remove(CodeOf(me));
  if (c.befriendsMutualApplicants && HasIn(me, t.received, theirs)) {
    BefriendIn(c, me, other, call.now);
  } else {
    ApplyIn(c, me, other, message, call.now);
  }
  SaveOther(call, other);
}

void WithdrawApplication(Call& call, const FriendCircle& c, const std::string& code,
                         const std::optional<Standings>& expected) {
  const FriendTables& t = c.tables;
  Player& me = call.player;
  Player other = LoadOther(call, code);
  const std::string theirs = CodeOf(other);
  if (HasIn(me, t.friends, theirs)) {
    throw Refusal("0323", "CancelErrorByFriendAlready", "the application was accepted already");
  }
  if (expected) {
    const int mine = StatusIn(t, me, theirs);
    if (mine != expected->mine || StatusIn(t, other, CodeOf(me)) != expected->theirs) {
      if (mine == 0) throw Refusal("0308", "NotFriendApplyError");
      throw Refusal("0309", "NotMatchFriendStatusError",
                    "the standing is no longer an application");
    }
  } else if (!HasIn(me, t.sent, theirs)) {
    throw Refusal("0308", "NotFriendApplyError");
  }
  me.Table(t.sent).Remove(theirs);
  other.Table(t.received).Remove(CodeOf(me));
  KeepBadge(c, other);
  SaveOther(call, other);
}

void ApproveApplications(Call& call, const FriendCircle& c,
                         const std::vector<JsonObject>& applicants) {
  const FriendTables& t = c.tables;
  for (const JsonObject& applicant : applicants) {
    if (!HasIn(call.player, t.received, applicant.GetAsString("friend_search_code"))) {
      throw Refusal("0307", "NotFriendInviteError", "no application from that player");
    }
  }
  if (CountIn(call.player, t.friends) + applicants.size() > c.maxFriends) {
    if (applicants.size() > 1) throw Refusal("0313", "UsesrFriendMaxMeAllError");
    throw Refusal("0314", "UsesrFriendMaxMeSingleError");
  }
  for (const JsonObject& applicant : applicants) {
    Player other = LoadOther(call, applicant.GetAsString("friend_search_code"));
    if (CountIn(other, t.friends) >= c.maxFriends) throw Refusal("0304", "UsesrFriendMaxError");
    BefriendIn(c, call.player, other, call.now);
    SaveOther(call, other);
  }
}

void RefuseApplication(Call& call, const FriendCircle& c, const std::string& code) {
  const FriendTables& t = c.tables;
  Player& me = call.player;
  Player other = LoadOther(call, code);
  const std::string theirs = CodeOf(other);
  if (!HasIn(me, t.received, theirs)) throw Refusal("0307", "NotFriendInviteError");
  me.Table(t.received).Remove(theirs);
  me.Table(t.refused).Set(theirs, call.now);
  other.Table(t.sent).Remove(CodeOf(me));
  other.Table(t.refusedBy).Set(CodeOf(me), call.now);
  KeepBadge(c, me);
  SaveOther(call, other);
}

void EndFriendship(Call& call, const FriendCircle& c, const std::string& code) {
  Player& me = call.player;
  Player other = LoadOther(call, code);
  const std::string theirs = CodeOf(other);
  if (!HasIn(me, c.tables.friends, theirs)) throw Refusal("0305", "NotFriendError");
  me.Table(c.tables.friends).Remove(theirs);
  other.Table(c.tables.friends).Remove(CodeOf(me));
  KeepFriendCount(c, me);
  KeepFriendCount(c, other);
  SaveOther(call, other);
}

}  // namespace meridian::server
