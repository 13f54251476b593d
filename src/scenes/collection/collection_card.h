#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "platform/graphics/sprite.h"

namespace meridian::collection {

/// A card of the collection: its master row, joined with what the player holds.
struct CollectionCard {
  CollectionCard() = default;
  CollectionCard(const JsonObject& masterCard, const std::vector<JsonObject>& userCards);

  /// Whether the last day on which it could be obtained has passed.
  bool ShortDeadline(std::int64_t now) const { return DeadlineAt > 0 && DeadlineAt < now; }

  const Sprite& GetTextureThumbnail() const { return _textureThumbnail; }
  void SetTextureThumbnail(Sprite thumbnail);

  std::string CardCode;
  std::string CardName;
  std::string GetSituation;
  /// "nml" for a card of the main story, "evt" for one of an event.
  std::string FilterType;
  std::int64_t Rarity = 0;
  std::int64_t Parameter = 0;
  std::string CharaCode;
  std::int64_t StartAt = 0;
  /// 0 for no end.
  std::int64_t EndAt = 0;
  /// 0 for no deadline.
  std::int64_t DeadlineAt = 0;
  /// The player owns it.
  bool ShowCardFlag = false;
  bool UnreadFlag = false;
  bool ThumbnailLoadFlag = false;
  /// Empty until a screen has loaded it, and for an animated card.
  Sprite TextureCard;
  bool AnimationFlg = false;

 private:
  Sprite _textureThumbnail;
};

}  // namespace meridian::collection
