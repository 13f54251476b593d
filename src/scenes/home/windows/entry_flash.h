#pragma once

#include "scenes/home/banners/banner.h"

namespace meridian::home {

/// A short story that plays once, on coming home, and may lead on to another screen.
struct EntryFlash {
  explicit EntryFlash(const JsonObject& data)
      : EntryFlashCd(data.GetAsString("entryflash_cd")),
        StoryTicketCd(data.GetAsString("story_ticket_cd")),
        Scene(ReadSceneData(data)) {}

  bool IsEmpty() const { return EntryFlashCd.empty(); }

  std::string EntryFlashCd;
  std::string StoryTicketCd;
  ActionRunner::Parameter Scene;
};

}  // namespace meridian::home
