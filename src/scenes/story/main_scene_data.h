#pragma once

#include <string>

#include "core/user/story_kind.h"
#include "foundation/option.h"

namespace meridian::story {

/// The argument of the play sub-screens.
struct MainSceneData {
  meridian::StoryKind StoryKind = meridian::StoryKind::Normal;
  std::string CharaCode;
  std::string ChapterCode;
  std::string TicketCode;
  /// The scene to resume from; without one the ticket plays from its first.
  Option<std::string> SceneCode;
  int TicketNoInChapter = 0;
  std::string Route;
  /// The answer already given in a resumed ticket.
  Option<int> SelectionId;
  bool IsJustPurchased = false;
};

}  // namespace meridian::story
