/*
 * Turns the status reply and the card and character masters into one profile record, then answers
 * small questions about it. The constructor reads everything once. A partner or card it cannot
 * find is logged and left blank rather than failing, so the rest of the profile can still be
 * shown. The relation status is kept as the server sent it, and FriendSituationOf maps it to the
 * button's state.
 */
#include "scenes/friend/profile/friend_profile_data.h"

#include <algorithm>
#include <charconv>

#include "foundation/log.h"

namespace meridian {

FriendProfileData::FriendProfileData(const JsonObject& friends,
                                     const std::vector<JsonObject>& cards,
                                     const std::vector<JsonObject>& charactors) {
  Nickname = friends.GetAsString("nickname");
  // An event's status names her "friend_nickname".
  if (Nickname.empty()) Nickname = friends.GetAsString("friend_nickname");
  FriendSearchCode = friends.GetAsString("friend_search_code");
  FriendCount = friends.GetAsLong("friend_count");
  MinigamePoint = friends.GetAsLong("minigame_point");
  AvatarPoint = friends.GetAsLong("avatar_point");
  TodayDayCount = friends.GetAsLong("last_login");
  const std::string chara = friends.GetAsString("chara_cd");
  int parsed = 0;
  // The whole text must be a number: "12a" parses as 12 but stops before its end, so it is refused
  // like an empty code.
  const auto [end, error] = std::from_chars(chara.data(), chara.data() + chara.size(), parsed);
  if (chara.empty() || error != std::errc() || end != chara.data() + chara.size()) {
    LogWarning("The profile of {} names the partner \"{}\", which is no number", FriendSearchCode,
               chara);
  } else {
    CharaCode = parsed;
  }
  // Matched on the text rather than on the parsed number, so the two lookups can fail
  // independently.
  const auto row = std::ranges::find_if(charactors, [&](const JsonObject& record) {
    return record.GetAsString("chara_cd") == chara;
  });
  if (row != charactors.end()) {
    LovePartnerName = row->GetAsString("chara_name");
  } else if (!chara.empty()) {
    LogWarning("no character {} in chara/mst; the partner's name stays blank", chara);
  }
  FriendStatus = friends.GetAsInt("friend_status");
  Introduction = friends.GetAsString("introduction");
  IsFriend = friends.GetAsInt("friend_flg") == 1;
  for (const auto& [card, key] :
       {std::pair{&MainCard, "partner_card_cd"}, std::pair{&SubCard, "sub_partner_card_cd"}}) {
    const std::string code = friends.GetAsString(key);
    *card = profile::FindCard(code, cards);
    if (!code.empty() && card->CardCode.empty()) {
      LogWarning("no card {} in card/mst; the profile shows an empty place", code);
    }
  }
  for (const JsonObject& entry : friends.GetAsArray<JsonObject>("ranking_data")) {
    ranks.push_back(entry.GetAsLong("rank"));
  }
}

int FriendProfileData::GetHighestRank() const {
  if (ranks.empty()) return -1;
  // The smallest number is the best place: ranks 12, 3 and 40 give 3.
  return static_cast<int>(std::ranges::min(ranks));
}

bool FriendProfileData::IsRankIn() const {
  // Without a ranking this is -1, which the lower bound rejects.
  const int rank = GetHighestRank();
  return rank >= 1 && rank <= 3;
}

int FriendSituationOf(int friendStatus) {
  switch (friendStatus) {
    case FriendProfileData::StatApplying:
      return 1;
    case FriendProfileData::StatApproval:
      return 2;
    case FriendProfileData::StatFriend:
      return 3;
    default:
      // Strangers and both kinds of rejection land here, so she can be applied to again.
      return 0;
  }
}

}  // namespace meridian
