#pragma once

#include <string>

#include "server/core/action.h"

namespace meridian::server {

/// The love points of route a and of route b.
struct Love {
  int64_t a = 0;
  int64_t b = 0;
};

/// Where a ticket stands in its story and what it grants, as the story compiler tells it.
struct TicketRule {
  static Option<TicketRule> Find(const MasterCall& call, const std::string& code);
  /// Refuses an unknown code.
  static TicketRule Get(const MasterCall& call, const std::string& code);

  bool IsLastOfChapter() const { return number == lastNumber; }
  /// Empty unless the ticket's choice has an answer of this number.
  Option<Love> GetLove(int64_t selection) const;

  std::string code;
  /// "prologue", "chapter", "pov", "premium" or "outline".
  std::string kind;
  std::string charaCode;
  std::string chapterCode;
  int chapterNumber = 0;
  int number = 0;
  int lastNumber = 0;
  /// Empty before the route choice and at the end of a story.
  std::string next;
  /// The rest: "title", "choice", "still_cd", and at the end of a chapter "gifts", "notice",
  /// "routes", "ending", "both_endings" and "appeal".
  JsonObject details;
};

/// The row of the master "story/list"; an empty one for a story that is not listed.
JsonObject GetChapter(const MasterCall& call, const std::string& chapterCode);
/// The listed chapter to which a point-of-view or premium ticket belongs. Refuses any other.
JsonObject GetChapterOfSideStory(const MasterCall& call, const std::string& ticketCode);
/// The route mission of a keeper's story; an empty row when it has no routes.
JsonObject GetRouteMission(const MasterCall& call, const std::string& charaCode);
Love GetLoveNeeded(const JsonObject& routeMission);

}  // namespace meridian::server
