#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "platform/graphics/sprite.h"

namespace meridian::collection {

/// One keeper of the strategy grid.
class StrategyChara {
 public:
  enum class Type { Selected, NotSelected, NotDerivered };

  /// `selected` holds the keepers once chosen as partner; `now` is the server's time.
  StrategyChara(const JsonObject& row, const std::vector<std::string>& selected, int64_t now);

  /// The rows that may be chosen, in the master's order.
  static std::vector<StrategyChara> List(const std::vector<JsonObject>& master,
                                         const std::vector<std::string>& selected, int64_t now);

  void SetSprite(Sprite sprite) { SpriteChara = std::move(sprite); }

  std::string CharaCode;
  std::string CharaName;
  Type ShowType = Type::NotSelected;
  /// The selection picture; empty until loaded.
  Sprite SpriteChara;
};

}  // namespace meridian::collection
