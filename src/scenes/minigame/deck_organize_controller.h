#pragma once

#include "core/screen.h"

namespace meridian {

/// The deck of cards: the event's when `isLoveBattle`, else the usual one.
class DeckOrganizeController {
 public:
  struct SceneParam {
    bool isLoveBattle;
  };

  static void ChangeScene(bool isLoveBattle = false) {
    EnterScene("DeckOrganizeScene", SceneParam{isLoveBattle});
  }
};

}  // namespace meridian
