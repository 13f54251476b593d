#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/screen.h"
#include "net/response.h"

namespace meridian {

namespace presents {
struct Present;
}

/// The presents that wait: items (0), cards (1) and avatar items (2).
class PresentBoxEntry {
 public:
  struct SceneParam {
    int itemType;
  };

  static void ChangeScene(int itemType) { EnterScene("PresentBoxScene", SceneParam{itemType}); }
  static void ChangeSceneAndSwitchCard() { ChangeScene(1); }
  static void ChangeSceneAndSwitchAvatar() { ChangeScene(2); }
};

/// The presents that were received.
class PresentBoxHistoryEntry {
 public:
  struct SceneParam {
    Response MasterApiResponse;
    /// By present code.
    std::map<std::string, std::shared_ptr<presents::Present>> Presents;
    int ItemType;
  };

  static void ChangeScene(SceneParam param) {
    EnterScene("PresentBoxHistoryScene", std::move(param));
  }
};

/// The stamp exchange: cards (0), avatar items (1), items (2) and stories (3).
class BarterstampEntry {
 public:
  struct SceneParam {
    int tabIndex;
  };

  static void ChangeScene(int tabIndex) { EnterScene("BarterstampScene", SceneParam{tabIndex}); }
};

/// The stamps gained and spent.
class BarterstampHistoryEntry : public PlainEntry<"BarterstampHistoryScene"> {};

}  // namespace meridian
