#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "platform/graphics/sprite.h"

namespace meridian::collection {

/// An illustration of the stories: its master row, joined with the player's row when it is held.
struct Still {
  Still() = default;
  Still(const JsonObject& masterStill, const std::vector<JsonObject>& userStills);

  /// Whether the last day on which it could be obtained has passed.
  bool ShortDeadline(std::int64_t now) const { return DeadlineAt > 0 && DeadlineAt < now; }

  const Sprite& GetTextureThumbnail() const { return _textureThumbnail; }
  void SetTextureThumbnail(Sprite thumbnail);

  std::string StillCode;
  /// "1000" and "1001" stand for the stills that every keeper shares.
  std::string CharaCode;
  std::string CardCode;
  std::string StillName;
  std::string StillImage1;
  std::string GetSituation;
  /// May hold "%NAME%" and "%name%".
  std::string Description;
  bool EventFlag = false;
  std::int64_t StartAt = 0;
  /// 0 for no end.
  std::int64_t EndAt = 0;
  /// 0 for no deadline.
  std::int64_t DeadlineAt = 0;
  /// The player holds it.
  bool ShowStillFlag = false;
  bool UnreadFlag = false;
  bool ThumbnailLoadFlag = false;
  /// Read again at every opening.
  Sprite TextureStill;

 private:
  Sprite _textureThumbnail;
};

}  // namespace meridian::collection
