#pragma once

#include <vector>

#include "story/content/chapters/user_chapter_status.h"

namespace meridian::models {
struct Mission;
}

namespace meridian::story {

namespace CreateUserChapterStatusListService {
/// The rows of the chapter list. The main story leaves out the route that was not taken.
std::vector<UserChapterStatus> CreateList(const std::vector<StoryChapter>& chapters,
                                          const UserStoryList& userStoryList,
                                          const LetterCollection& letters,
                                          const std::vector<models::Mission>& missions,
                                          bool isCollectionMode);
}  // namespace CreateUserChapterStatusListService

/// How a story would be paid for.
namespace VerifyStoryCostService {
enum class Result {
  NotEnough,
  FreeTicket,
  Ticket,
  Key,
  Point,
  PointSubstitutionForKey,
  NotEnoughPointForPov,
  ReplayPov,
};

Result VerifyForNormalStory(const chapters::Cost& cost, int freeTicketQt, int ticketQt,
                            int pointQt);
Result VerifyForPovStory(const StoryChapter& chapter, const UserStoryList& userStoryList);
}  // namespace VerifyStoryCostService

namespace DetectLetterMissionService {
bool IsMissionOccured(const UserStoryList& storyList, const StoryChapter& chapter,
                      const std::vector<models::Mission>& missions);
}

}  // namespace meridian::story
