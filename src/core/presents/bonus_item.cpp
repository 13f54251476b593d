/*
 * Reads bonus and present records from JSON. The type text decides which code a bonus keeps, and
 * the two parsers differ on a text they do not know: a bonus becomes Unknown, a present becomes an
 * Item.
 */
#include "core/presents/bonus_item.h"

namespace meridian {

BonusItemKind KindFromString(std::string_view type) {
  if (type == "item") return BonusItemKind::Item;
  if (type == "card") return BonusItemKind::Card;
  if (type == "avatar") return BonusItemKind::Avatar;
  return BonusItemKind::Unknown;
}

BonusItem::BonusItem(BonusItemKind kind, std::string itemCode, std::string avatarCode,
                     std::string cardCode, int qt)
    : Kind(kind), Qt(qt) {
  // At most one branch runs. A Card made with the codes "i1", "a1" and "c1" keeps "c1"; an Unknown
  // kind keeps none, so TargetCode stays empty.
  if (kind == BonusItemKind::Item) TargetCode = std::move(itemCode);
  if (kind == BonusItemKind::Avatar) TargetCode = std::move(avatarCode);
  if (kind == BonusItemKind::Card) TargetCode = std::move(cardCode);
}

Option<BonusItem> BonusItem::Create(const JsonObject& record) {
  const std::string itemCode = record.GetAsString("item_cd");
  // The item code is required of cards and avatars too, although theirs is not the code that is
  // kept.
  if (itemCode.empty()) return {};
  return BonusItem(KindFromString(record.GetAsString("type")), itemCode,
                   record.GetAsString("avatar_item_cd"), record.GetAsString("card_cd"),
                   record.GetAsInt("item_count"));
}

PresentItem PresentItem::Create(const JsonObject& row) {
  return {row.GetAsString("present_cd"), row.GetAsString("item_cd"), row.GetAsInt("item_count"),
          row.GetAsString("description"), TypeFromString(row.GetAsString("type"))};
}

PresentItem::PresentType PresentItem::TypeFromString(std::string_view type) {
  if (type == "card") return PresentType::Card;
  if (type == "avatar") return PresentType::Avatar;
  return PresentType::Item;
}

}  // namespace meridian
