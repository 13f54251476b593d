#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "scenes/profile/my_profile/profile_model.h"

namespace meridian {

/// Another player's public profile, as "friend/status" gives it. Its cards and its ranking places
/// are those of the player's own profile.
struct FriendProfileData {
  static constexpr int StatStranger = 0;
  static constexpr int StatFriend = 1;
  static constexpr int StatApproval = 2;
  static constexpr int StatApplying = 3;
  static constexpr int StatRejected = 4;
  static constexpr int StatWasRejected = 5;

  FriendProfileData() = default;
  /// `cards` and `charactors` are the rows of "card/mst" and "chara/mst". A "chara_cd" that is no
  /// number leaves `CharaCode` at -1 and is logged; the partner then shows no name.
  FriendProfileData(const JsonObject& friends, const std::vector<JsonObject>& cards,
                    const std::vector<JsonObject>& charactors);

  std::string Nickname;
  std::string FriendSearchCode;
  int64_t FriendCount = 0;
  int64_t MinigamePoint = 0;
  int64_t AvatarPoint = 0;
  /// Unix seconds of the last login.
  int64_t TodayDayCount = 0;
  int CharaCode = -1;
  std::string LovePartnerName;
  int FriendStatus = StatStranger;
  std::string Introduction;
  bool IsFriend = false;
  document::Card MainCard;
  document::Card SubCard;
  /// The "rank" of each ranking that lists the player.
  std::vector<int64_t> ranks;

  /// The best place over every ranking; -1 without any.
  int GetHighestRank() const;
  bool IsRankIn() const;
};

/// What the relation button of a profile offers: 0 apply, 1 applying, 2 awaiting this player's
/// answer, 3 release.
int FriendSituationOf(int friendStatus);

}  // namespace meridian
