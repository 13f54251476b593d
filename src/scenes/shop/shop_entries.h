#pragma once

#include "core/screen.h"

namespace meridian {

/// The item shop.
class ItemShopEntry : public PlainEntry<"ItemShopScene"> {};

/// The shop of items that raise a parameter.
class FriendshipItemEntry : public PlainEntry<"FriendshipItemScene"> {};

/// The set sales.
class CombinedsaleEntry {
 public:
  struct SceneParam {
    std::string code;
  };

  static void ChangeScene(std::string code = {}) {
    EnterScene("CombinedsaleScene", SceneParam{std::move(code)});
  }
};

}  // namespace meridian
