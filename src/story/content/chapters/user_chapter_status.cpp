/*
 * Derives the display state of one chapter row from the master chapter, the reader's progress and
 * a standing computed beforehand. The constructor takes the plain flags from the standing and asks
 * the letter and point-of-view services for the rest. Both services test ownership before
 * progress, so what the reader already has stays readable.
 */
#include "story/content/chapters/user_chapter_status.h"

#include <algorithm>

namespace meridian::story {
namespace {

/// Whether the collection shows the chapter as one that has been read before.
bool IsReplay(const StoryChapter& chapter, const UserStoryList& storyList,
              const ChapterStanding& standing) {
  // Standings of the main story and of a first round keep this flag set, so they never count as a
  // replay.
  if (standing.isMainModeOrFirstRoundCollection) return false;
  return RouteType::IsCommon(chapter.route_type) || storyList.IsClearedRoute(chapter.route_type);
}

bool HasEarnedPremiumStory(const StoryChapter& chapter, const UserStoryList& storyList) {
  if (!chapter.HasPremiumStory()) return false;
  return std::ranges::any_of(storyList.clear_mission_list, [&](const ClearMission& cleared) {
    // The mission has to be cleared in the premium way; a normal clear doesn't earn the story.
    return cleared.mission_cd == chapter.mission.mission_cd && cleared.IsClearPremium();
  });
}

}  // namespace

LetterStatus GetLetterStatusService::GetLetterStatus(const StoryChapter& chapter,
                                                     const UserStoryList& storyList,
                                                     const LetterCollection& letters,
                                                     const ChapterStanding& standing) {
  if (!chapter.letter.IsVisible()) return LetterStatus::None;
  if (letters.IsOwn(chapter.letter.letter_cd)) {
    // An owned letter of a chapter that is not enabled stays readable, under a status of its own.
    return standing.isEnabled ? LetterStatus::Readable : LetterStatus::ReadableByPastReceived;
  }
  if (standing.isCleared || IsReplay(chapter, storyList, standing)) return LetterStatus::Locked;
  return LetterStatus::Inactive;
}

PovStatus GetPovStatusService::GetPovStatus(const StoryChapter& chapter,
                                            const UserStoryList& storyList,
                                            const ChapterStanding& standing) {
  if (!chapter.pov.IsVisible()) return PovStatus::None;
  if (std::ranges::count(storyList.buy_chapter_cd_list, chapter.sub.chapter_cd) > 0) {
    return standing.isEnabled ? PovStatus::Readable : PovStatus::ReadableByPastPurchasement;
  }
  // Widened before subtracting, so that the difference cannot overflow an int.
  const std::int64_t missingClears = std::int64_t{chapter.pov.need_count} - storyList.clear_count;
  if (missingClears > 1) return PovStatus::Locked;

  // The ticket number has to be past the opening ticket: with open_ticket_num at 3, ticket 3 is
  // not enough and ticket 4 is.
  const bool isReached = standing.isCleared ||
                         (standing.isEnabled && storyList.ticket_no > chapter.pov.open_ticket_num);
  if (!isReached && !IsReplay(chapter, storyList, standing)) return PovStatus::Inactive;
  // A cleared chapter may lack one clear. With 3 needed and 2 done, it can be bought if cleared
  // and is locked otherwise; with 3 done it can be bought either way.
  return missingClears <= (standing.isCleared ? 1 : 0) ? PovStatus::CanBuy : PovStatus::Locked;
}

UserChapterStatus::UserChapterStatus(const StoryChapter& master, const UserStoryList& storyList,
                                     const LetterCollection& letters,
                                     const ChapterStanding& standing)
    : Master(master),
      IsCurrent(standing.isCurrent),
      IsEnabled(standing.isEnabled),
      IsNew(standing.isNew),
      IsCleared(standing.isCleared),
      Progression(standing.progression),
      Pov(GetPovStatusService::GetPovStatus(master, storyList, standing)),
      Letter(GetLetterStatusService::GetLetterStatus(master, storyList, letters, standing)),
      IsMissionActive(master.mission.EqualsTo(storyList.mission_cd)),
      IsPremiumStoryAvailable(HasEarnedPremiumStory(master, storyList)),
      _clearMission(storyList.FindClearMission(master.mission)),
      _lovePoint(std::int64_t{storyList.love_p1} + storyList.love_p2) {}

}  // namespace meridian::story
