/*
 * Holds the reader's position, love values, means of payment and history as one plain value. The
 * queries read these public fields afresh at each call, so changing a field changes the answers at
 * once.
 */
#pragma once

#include <string>
#include <vector>

#include "story/content/chapters/story_chapter.h"

namespace meridian::story {

struct ClearMission {
  static Option<ClearMission> Create(const JsonObject& record);

  // A clear type other than "p" or "n", such as an empty one, is neither premium nor normal.
  bool IsClearPremium() const { return clear_type == "p"; }
  bool IsClearNormal() const { return clear_type == "n"; }

  std::string mission_cd;
  std::string type;
  std::string clear_type;
};

/// A route that was read to its end.
struct ClearChara {
  std::string chara_cd;
  std::string route;
};

struct UserStory {
  int Id = 0;
};

struct UserMissionStatus {
  UserMissionStatus() = default;
  UserMissionStatus(std::string code, bool isActive, bool isCompleted, std::string clearType);

  bool IsExist = false;
  std::string MissionCode;
  bool IsActive = false;
  bool IsCompleted = false;
  std::string ClearType;
};

/// Where the reader is in the partner's story, and what they can pay with.
struct UserStoryList {
  /// All or nothing.
  static Option<UserStoryList> Create(const JsonObject& reply);

  // One operand is widened first, so that the sum of two large counts cannot overflow an int.
  std::int64_t AnyTicketCount() const { return std::int64_t{ticket_free} + ticket; }
  bool ExistsMission() const { return !mission_cd.empty(); }
  bool IsCurrentChapter(const StoryChapter& chapter) const;
  Option<ClearMission> FindClearMission(const chapters::Mission& mission) const;
  bool IsClearedRoute(std::string_view routeType) const;
  bool IsClearedMission(std::string_view code) const;
  bool IsPurchased(const chapters::OtherStory& sub) const;

  std::string chara_cd;
  std::string chapter_cd;
  std::string ticket_cd;
  // Not limited here; the chapter list clamps it to 0 to 6 before use.
  int ticket_no = 0;
  std::string mission_cd;
  int love_p1 = 0;
  int need_love_p1 = 0;
  int love_p2 = 0;
  int need_love_p2 = 0;
  int clear_count = 0;
  // While this is empty, the main list keeps the chapters of both routes.
  std::string route;
  int selection_id = 0;
  int ticket_free = 0;
  int ticket = 0;
  int point = 0;
  int key = 0;
  std::vector<ClearMission> clear_mission_list;
  std::vector<std::string> buy_chapter_cd_list;
  std::vector<ClearChara> clear_chara_list;
};

}  // namespace meridian::story
