#pragma once

#include "core/screen.h"

namespace meridian {

/// The menu of collections.
class CollectionEntry {
 public:
  struct SceneParam {};

  static void ChangeScene() {
    EnterScene("CollectionScene", SceneParam{}, {SandTimerOption::Disable});
  }
};

/// The cards that the player has gathered.
class CollectionCardEntry : public PlainEntry<"CollectionCardScene"> {};

/// The stills that the player has seen.
class CollectionStillEntry : public PlainEntry<"CollectionStillScene"> {};

/// The letters that the player has received.
class CollectionLetterEntry {
 public:
  struct SceneParam {
    /// The keeper to filter on at first; empty for all.
    std::string charaCd;
  };

  static void ChangeScene(std::string charaCd = {}) {
    EnterScene("CollectionLetterScene", SceneParam{std::move(charaCd)});
  }
};

/// The words of the city, explained.
class CollectionGlossaryEntry : public PlainEntry<"CollectionGlossaryScene"> {};

/// Each keeper's chapters, to read again.
class CollectionStrategyEntry : public PlainEntry<"CollectionStrategyScene"> {};

/// The stories that the player has kept.
class CollectionSavedStoryEntry {
 public:
  struct SceneParam {
    /// The keeper to filter on at first; empty for all.
    std::string charaCode;
    /// 0 for the main stories, 1 for the others.
    int tabIdx = 0;
  };

  static void ChangeScene(std::string charaCode = {}, int tabIdx = 0) {
    EnterScene("CollectionSavedStoryScene", SceneParam{std::move(charaCode), tabIdx});
  }
};

}  // namespace meridian
