#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/document_models.h"
#include "foundation/json/json.h"
#include "platform/graphics/sprite.h"

namespace meridian::collection {

/// A card of the collection: its master row, joined with what the player holds.
struct Card : document::Card {
  Card() = default;
  Card(const JsonObject& masterCard, const std::vector<JsonObject>& userCards);

  /// Whether the last day on which it could be obtained has passed.
  bool ShortDeadline(std::int64_t now) const { return DeadlineAt > 0 && DeadlineAt < now; }

  const Sprite& GetTextureThumbnail() const { return _textureThumbnail; }
  void SetTextureThumbnail(Sprite thumbnail);

  /// 0 for no deadline.
  std::int64_t DeadlineAt = 0;
  /// The player owns it.
  bool ShowCardFlag = false;
  bool UnreadFlag = false;
  bool ThumbnailLoadFlag = false;
  /// Empty until a screen has loaded it, and for an animated card.
  Sprite TextureCard;

 private:
  Sprite _textureThumbnail;
};

}  // namespace meridian::collection
