/*
 * Works out how each chapter stands for the reader, how a story can be paid for and whether a
 * letter mission is pending. The chapter list is first filtered by route, then the current
 * chapter's number is found in what remains, and each chapter is compared with that number to get
 * its standing. The functions keep no state; their answers depend on the arguments alone.
 */
#include "story/content/chapters/chapter_services.h"

#include "foundation/log.h"
#include "scenes/mission/mission.h"

namespace meridian::story {
namespace {

using Chapters = std::vector<StoryChapter>;
using Missions = std::vector<models::Mission>;

// One past the last ticket, 5 + 1 = 6, marks a chapter with nothing left to read.
constexpr int kReadToTheEnd = LastTicketNoInChapter + 1;

// A mission code that is not in the list counts as no match for any type.
bool IsCurrentMission(const UserStoryList& state, const Missions& missions, MissionType type) {
  const auto mission = models::Mission::Find(missions, state.mission_cd);
  return mission && mission->Type == type;
}

/// 0 when the reader is in none of them.
int FindCurrentNumber(const Chapters& chapters, const UserStoryList& state) {
  for (const StoryChapter& chapter : chapters) {
    if (state.IsCurrentChapter(chapter)) return chapter.story_num;
  }
  return 0;
}

int CurrentTicketNo(const UserStoryList& state) {
  // A ticket number outside 0 to 6 is pulled to the nearer end and logged: 8 becomes 6, -1 becomes
  // 0.
  const int number = std::clamp(state.ticket_no, 0, kReadToTheEnd);
  if (number != state.ticket_no) LogWarning("No chapter has a ticket {}", state.ticket_no);
  return number;
}

// Before a route is chosen state.route is empty, so only common chapters pass.
bool IsOnTheWay(const StoryChapter& chapter, const UserStoryList& state) {
  return RouteType::IsCommon(chapter.route_type) || chapter.route_type == state.route;
}

// With current at 4 on the reader's way, chapter 3 is enabled, cleared and at 6, chapter 4 takes
// the reader's ticket number, and chapter 5 is disabled at 0.
ChapterStanding MainChapterStatus(const StoryChapter& chapter, const UserStoryList& state,
                                  int current, bool isChoosingRoute) {
  const bool isCurrent = state.IsCurrentChapter(chapter);
  const bool isReached = IsOnTheWay(chapter, state) && chapter.story_num <= current;
  ChapterStanding standing{.progression = isReached ? kReadToTheEnd : 0,
                           .isCurrent = isCurrent,
                           .isEnabled = isReached,
                           .isCleared = chapter.story_num < current,
                           .isNew = isCurrent};
  if (isCurrent) standing.progression = CurrentTicketNo(state);
  // Has to come after the comparison by number: while the route is being chosen, the chapters of
  // both routes are opened at ticket 1, whatever was set above.
  if (isChoosingRoute && !RouteType::IsCommon(chapter.route_type)) {
    standing.isEnabled = true;
    standing.progression = 1;
  }
  return standing;
}

// Starts from a fully readable chapter and takes back only what an unfinished route requires.
// Chapters of a route not yet cleared are enabled only if the reader is on it now, and show 0
// unless current.
ChapterStanding CollectionChapterStatus(const StoryChapter& chapter, const UserStoryList& state,
                                        int current) {
  ChapterStanding standing{
      .progression = kReadToTheEnd,
      .isCurrent = (current == 0 && chapter.story_num == 1) || state.IsCurrentChapter(chapter),
      .isEnabled = true,
      .isMainModeOrFirstRoundCollection = false};
  if (RouteType::IsCommon(chapter.route_type)) {
    standing.isCleared = chapter.story_num < current;
  } else if (state.IsClearedRoute(chapter.route_type)) {
    standing.isCleared = true;
  } else {
    standing.isEnabled = chapter.route_type == state.route;
    standing.progression = standing.isCurrent ? CurrentTicketNo(state) : 0;
  }
  return standing;
}

}  // namespace

std::vector<UserChapterStatus> CreateUserChapterStatusListService::CreateList(
    const Chapters& chapters, const UserStoryList& userStoryList, const LetterCollection& letters,
    const Missions& missions, bool isCollectionMode) {
  const UserStoryList& state = userStoryList;
  Chapters listed = chapters;
  if (!isCollectionMode && !state.route.empty()) {
    // Filtering precedes the search for the current number, so a chapter of the other route can't
    // supply it.
    std::erase_if(listed, [&](const StoryChapter& chapter) { return !IsOnTheWay(chapter, state); });
  }
  const int current = FindCurrentNumber(listed, state);
  // A first round viewed in collection mode still gets the main story's standings, though both
  // routes stay listed.
  const bool isReplay = isCollectionMode && state.clear_count > 0;
  const bool isChoosingRoute = IsCurrentMission(state, missions, MissionType::RouteSelect);

  std::vector<UserChapterStatus> rows;
  for (const StoryChapter& chapter : listed) {
    rows.emplace_back(chapter, state, letters,
                      isReplay ? CollectionChapterStatus(chapter, state, current)
                               : MainChapterStatus(chapter, state, current, isChoosingRoute));
  }
  return rows;
}

VerifyStoryCostService::Result VerifyStoryCostService::VerifyForNormalStory(
    const chapters::Cost& cost, int freeTicketQt, int ticketQt, int pointQt) {
  // The two kinds of ticket are not added up: at a price of 2, one free and one ordinary ticket
  // satisfy neither check, and points are tried next.
  if (freeTicketQt >= cost.ticket.count) return Result::FreeTicket;
  if (ticketQt >= cost.ticket.count) return Result::Ticket;
  // Unlike that of keys, this price is for all of the tickets together.
  if (pointQt >= cost.ticket.point) return Result::Point;
  return Result::NotEnough;
}

VerifyStoryCostService::Result VerifyStoryCostService::VerifyForPovStory(
    const StoryChapter& chapter, const UserStoryList& userStoryList) {
  // Asked before visibility, so a purchased story can be replayed even when the chapter no longer
  // shows it.
  if (userStoryList.IsPurchased(chapter.sub)) return Result::ReplayPov;
  if (!chapter.pov.IsVisible()) return Result::NotEnoughPointForPov;
  if (userStoryList.key >= chapter.need.key.count) return Result::Key;
  // Points replace the whole price in keys, not just the shortfall: 3 keys at 10 points need 30
  // points even from a reader who holds 2 keys.
  if (userStoryList.point >= chapter.need.key.RequiredPoint()) {
    return Result::PointSubstitutionForKey;
  }
  return Result::NotEnoughPointForPov;
}

bool DetectLetterMissionService::IsMissionOccured(const UserStoryList& storyList,
                                                  const StoryChapter& chapter,
                                                  const Missions& missions) {
  return chapter.letter.IsVisible() && storyList.ExistsMission() &&
         IsCurrentMission(storyList, missions, MissionType::LetterAnnouncement);
}

}  // namespace meridian::story
