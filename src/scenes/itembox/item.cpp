/*
 * Copies one row of the item master into a plain record, column by column and without checking the
 * values. Without an argument the row is an empty object, so each field holds what its getter
 * gives for a missing key.
 */
#include "scenes/itembox/item.h"

namespace meridian::itembox {

Item::Item(const JsonObject& row)
    : ItemCd(row.GetAsString("item_cd")),
      ItemName(row.GetAsString("item_name")),
      CategoryCd(row.GetAsString("category_cd")),
      CategoryType(row.GetAsString("category_type")),
      CategoryName(row.GetAsString("category_name")),
      Description(row.GetAsString("description")),
      ItemTarget(row.GetAsString("item_target")),
      ItemEffect(row.GetAsFloat("item_effect")),
      UseLimit(row.GetAsLong("use_limit")),
      UseStart(row.GetAsLong("use_start")),
      UseEnd(row.GetAsLong("use_end")),
      EventCd(row.GetAsString("event_cd")) {}

}  // namespace meridian::itembox
