#pragma once

#include <string>

#include "core/user/story_kind.h"
#include "foundation/option.h"

namespace meridian {

/// Where the player is in a story, kept in the preferences so that reading can be resumed.
struct TicketProgression {
  /// Empty when no chapter or no ticket is stored.
  static Option<TicketProgression> Load();
  /// Written at the end of the frame, as the progress is.
  static void Remove();
  /// Only a reading of the partner's own stories counts.
  static bool IsStorySuspended();

  bool IsSuspended() const { return !TicketCode.empty(); }
  /// Moves on to the scene, which is saved at the end of the frame.
  void Progress(std::string sceneCode);
  void Save() const;
  /// At the end of the frame, on another thread, so that a reading does not wait for the disk.
  void SaveAtEndOfFrame() const;

  StoryKind Kind = StoryKind::Normal;
  std::string ChapterCode;
  std::string TicketCode;
  std::string SceneCode;
  int TicketNoInChapter = 0;

 private:
  void Set() const;
};

}  // namespace meridian
