#pragma once

#include "foundation/option.h"
#include "sound/voice.h"

// What goes into a play-confirm dialog, and what comes out of it.
namespace meridian::story {

struct UserStoryList;

enum class ConfirmDialogResult {
  Play,
  PlayByPoint,
  PlayByKey,
  Purchase,
  Cancel,
  ResumeFromTop,
  Resume,
  GotoTitle,
  ConfirmMission,
  /// A rewarded advert was watched to its end.
  FinishedKilnAds,
};

/// What the reader can pay with.
struct Holdings {
  static Holdings Of(const UserStoryList& storyList);

  int freeTicketQt = 0;
  int ticketQt = 0;
  int pointQt = 0;
  int keyQt = 0;
};

/// The letter that the chapter brings if the love points suffice.
struct DialogLetterInfo {
  int LovePointA = 0;
  int LovePointB = 0;
  int RequiredLovePoint = 0;
  Option<meridian::Voice> Voice;
  bool IsGaugeVisible = false;
};

}  // namespace meridian::story
