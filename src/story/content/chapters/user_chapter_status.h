/*
 * Defines a row of the chapter list and the standing it is built from. A ChapterStanding is filled
 * first and passed to the row's constructor, which stores the results, so a row doesn't follow
 * later changes in the reader's progress.
 */
#pragma once

#include "story/content/chapters/letter.h"
#include "story/content/chapters/user_story_list.h"

namespace meridian::story {

// Progression runs one further, to 6, for a chapter read to its end.
inline constexpr int LastTicketNoInChapter = 5;

// The two values for past ownership mean that the reader has the item while the chapter is not
// enabled.
enum class LetterStatus { None, Inactive, Locked, Readable, ReadableByPastReceived };
enum class PovStatus { None, Inactive, Locked, CanBuy, Readable, ReadableByPastPurchasement };

/// Where a chapter stands for the reader.
struct ChapterStanding {
  int progression = 0;
  bool isCurrent = false;
  bool isEnabled = false;
  bool isCleared = false;
  bool isNew = false;
  // Only a replay in the collection turns this off; it is what lets unreached chapters count as
  // read before.
  bool isMainModeOrFirstRoundCollection = true;
};

namespace GetLetterStatusService {
LetterStatus GetLetterStatus(const StoryChapter& chapter, const UserStoryList& storyList,
                             const LetterCollection& letters, const ChapterStanding& standing);
}

namespace GetPovStatusService {
PovStatus GetPovStatus(const StoryChapter& chapter, const UserStoryList& storyList,
                       const ChapterStanding& standing);
}

/// One row of the chapter list.
class UserChapterStatus {
 public:
  UserChapterStatus() = default;
  UserChapterStatus(const StoryChapter& master, const UserStoryList& storyList,
                    const LetterCollection& letters, const ChapterStanding& standing);

  const std::string& ChapterCode() const { return Master.main_chapter_cd; }
  int Number() const { return Master.story_num; }
  const std::string& PreviewText() const { return Master.preview; }
  const chapters::Cost& Cost() const { return Master.need; }
  const chapters::Mission& Mission() const { return Master.mission; }
  // Empty when the chapter shows no mission or the reader has not cleared it.
  const Option<ClearMission>& MissionStatus() const { return _clearMission; }
  // Compares the sum of both love values, and reaching the need exactly is enough.
  bool IsLetterAvailable() const { return _lovePoint >= Master.letter.need_param; }
  const std::string& RouteType() const { return Master.route_type; }
  bool IsChapterCompleted() const { return Progression == LastTicketNoInChapter; }
  bool ExistsPremiumStory() const { return Master.HasPremiumStory(); }

  StoryChapter Master;
  bool IsCurrent = false;
  bool IsEnabled = false;
  bool IsNew = false;
  bool IsCleared = false;
  /// The number of the ticket to read next: 0 before the chapter, 6 after it.
  int Progression = 0;
  PovStatus Pov = PovStatus::None;
  LetterStatus Letter = LetterStatus::None;
  bool IsMissionActive = false;
  // Tells whether the story has been earned, whereas ExistsPremiumStory only tells whether the
  // chapter has one.
  bool IsPremiumStoryAvailable = false;

 private:
  Option<ClearMission> _clearMission;
  std::int64_t _lovePoint = 0;
};

}  // namespace meridian::story
