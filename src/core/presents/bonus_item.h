#pragma once

#include <string>

#include "foundation/json/json.h"

namespace meridian {

enum class BonusItemKind { Item, Card, Avatar, Unknown };

BonusItemKind KindFromString(std::string_view type);

/// Something that the player is given: so many of an item, a card or an avatar item.
struct BonusItem {
  BonusItem() = default;
  /// Keeps the one code that suits the kind.
  BonusItem(BonusItemKind kind, std::string itemCode, std::string avatarCode, std::string cardCode,
            int qt);
  /// Empty when the record has no "item_cd". The name is left empty.
  static Option<BonusItem> Create(const JsonObject& record);

  BonusItemKind Kind = BonusItemKind::Unknown;
  /// The code of the item, card or avatar item, which also names its picture.
  std::string TargetCode;
  int Qt = 0;
  std::string Name;
};

/// A row of the present master.
struct PresentItem {
  enum class PresentType { Card, Avatar, Item };

  static PresentItem Create(const JsonObject& row);
  /// `Item` for a text that names no type.
  static PresentType TypeFromString(std::string_view type);

  std::string Code;
  std::string ItemCode;
  int ItemCount = 0;
  std::string Description;
  PresentType Type = PresentType::Item;
};

}  // namespace meridian
