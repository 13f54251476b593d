/*
 * Turns the server's JSON into typed records and into the rows that the lists show. BuildRows
 * joins three sources: a list element names a present, the PresentMap gives that present's type
 * and item code, and PresentMasters finds the item, card or avatar behind the code. Elements that
 * cannot be joined are logged and dropped, so a finished row has its present and one master
 * record.
 */
#include "scenes/gacha/present_box/present_models.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/log.h"
#include "foundation/text/date_time.h"
#include "foundation/text/game_formats.h"
#include "ui/localize.h"

namespace meridian::presents {
namespace {

/// Integers arrive as 64-bit values; a 32-bit field keeps the low bits.
int GetInt(const JsonObject& json, std::string_view key) {
  // The step through uint32_t drops the high bits first: 4294967297, which is 2^32 + 1, becomes 1.
  return static_cast<int>(static_cast<uint32_t>(json.GetAsLong(key)));
}

template <class T>
void Index(std::map<std::string, std::shared_ptr<const T>>& index, const std::string& code,
           T record, std::string_view master) {
  // emplace leaves an existing entry alone, so a later row with the same code is discarded with a
  // warning.
  if (!index.emplace(code, std::make_shared<const T>(std::move(record))).second) {
    LogWarning("{} repeats {}; its first row counts", master, code);
  }
}

// An unknown code gives null, which Create takes as no record.
template <class T>
std::shared_ptr<const T> Find(const std::map<std::string, std::shared_ptr<const T>>& index,
                              const std::string& code) {
  const auto found = index.find(code);
  return found == index.end() ? nullptr : found->second;
}

}  // namespace

// These names are compared with the type in present/mst and sent as present_type. Numbers outside
// 0 to 2 give an empty string.
std::string GetItemTypeName(int itemType) {
  switch (itemType) {
    case 0:
      return ItemTypeItem;
    case 1:
      return ItemTypeCard;
    case 2:
      return ItemTypeAvatar;
    default:
      return {};
  }
}

// Not the exact reverse of GetItemTypeName: a string other than the card and avatar names becomes
// item.
ItemType GetItemType(const std::string& typeString) {
  if (typeString == ItemTypeCard) return ItemType::card;
  if (typeString == ItemTypeAvatar) return ItemType::avatar;
  return ItemType::item;
}

// Localised for display, unlike GetItemTypeName, and empty outside 0 to 2.
std::string GetItemTypeJpString(int itemType) {
  constexpr const char* kKeys[] = {"ITEM", "CARD", "AVATAR"};
  return itemType >= 0 && itemType < 3 ? Localize(kKeys[itemType]) : std::string();
}

std::string FormatPresentTime(int64_t unixTime) {
  return UnixTime::ToDateTimePattern(UnixTime::FromUnixTime(unixTime));
}

// The values are positional, so their order has to follow Present's own. Shop and BuyItem are
// filled the same way.
Present Present::FromJson(const JsonObject& json) {
  return {json.GetAsString("present_cd"), json.GetAsString("item_cd"), json.GetAsLong("item_count"),
          json.GetAsString("type"), json.GetAsString("description")};
}

// The map's key is the present_cd inside each row, not the name of the JSON member that holds the
// row.
PresentMap BuildPresentMap(const Json& presentMaster) {
  PresentMap presents;
  for (const JsonMember& member : presentMaster.Members()) {
    auto present = std::make_shared<Present>(Present::FromJson(member.value.Members()));
    // Copied out first, because the pointer is moved into the map and the warning still needs the
    // code.
    const std::string code = present->Code;
    if (!presents.emplace(code, std::move(present)).second) {
      LogWarning("present/mst repeats {}; its first row counts", code);
    }
  }
  return presents;
}

// Some fields differ in name from their keys: UserLimit, UserStart and UserEnd read use_limit,
// use_start and use_end.
Item Item::FromJson(const JsonObject& json) {
  Item item;
  item.Code = json.GetAsString("item_cd");
  item.ItemName = json.GetAsString("item_name");
  item.CategoryId = json.GetAsString("category_cd");
  item.ParentCategoryCode = json.GetAsString("parent_category_cd");
  item.CategoryType = json.GetAsString("category_type");
  item.CategoryName = json.GetAsString("category_name");
  item.Description = json.GetAsString("description");
  item.ItemTarget = json.GetAsString("item_target");
  item.ItemEffect = json.GetAsString("item_effect");
  item.UserLimit = json.GetAsString("use_limit");
  item.Start = json.GetAsLong("start");
  item.End = json.GetAsLong("end");
  item.UserStart = json.GetAsLong("use_start");
  item.UserEnd = json.GetAsLong("use_end");
  return item;
}

// An avatar has two codes: Code is avatar_item_cd, while ItemCode is the item_cd by which
// PresentMasters finds it. Parameter holds charm_value.
Avatar Avatar::FromJson(const JsonObject& json) {
  Avatar avatar;
  avatar.Code = json.GetAsString("avatar_item_cd");
  avatar.ItemCode = json.GetAsString("item_cd");
  avatar.Name = json.GetAsString("item_name");
  avatar.Description = json.GetAsString("description");
  avatar.GetSituation = json.GetAsString("get_situation");
  avatar.Rarity = json.GetAsFloat("rarity");
  avatar.Parameter = json.GetAsFloat("charm_value");
  avatar.AvatarCategoryCode = json.GetAsString("avatar_category_cd");
  avatar.ItemCategoryCode = json.GetAsString("item_category_cd");
  return avatar;
}

Shop Shop::FromJson(const JsonObject& json) {
  return {json.GetAsString("shop_item_cd"),
          json.GetAsString("shop_item_name"),
          json.GetAsString("shop_item_description"),
          json.GetAsString("item_cd"),
          GetInt(json, "point_price"),
          GetInt(json, "one_time_limit_count")};
}

BuyItem BuyItem::FromJson(const JsonObject& json) {
  return {GetInt(json, "point"), json.GetAsString("item_cd"), GetInt(json, "room_avatar_max")};
}

// The status is read as a float and cut to an integer, so 2.0 becomes 2. Error codes that are not
// strings are left out, and a received count that is not a number counts as 0.
PresentReceive PresentReceive::FromJson(const JsonObject& json) {
  PresentReceive receive;
  receive.Status = static_cast<int>(json.GetAsFloat("status"));
  for (const Json& code : json.Get("error_cds").Elements()) {
    if (const auto text = code.AsString()) receive.ErrorCds.push_back(*text);
  }
  for (const JsonMember& count : json.Get("receive_count").Members()) {
    receive.ReceiveCds[count.key] = count.value.AsLong().GetOrElse(0);
  }
  return receive;
}

// Adds up the counts under all codes: 3 of one and 4 of another give 7. No entries give 0, which
// GetReceiveErrorMessage takes as nothing received.
int64_t PresentReceive::CountReceived() const {
  int64_t sum = 0;
  for (const auto& [code, count] : ReceiveCds) sum += count;
  return sum;
}

// Both times are formatted at once here, while a list row formats its own on first use.
PresentHistory PresentHistory::FromJson(const JsonObject& json) {
  PresentHistory history;
  history.PresentItemCode = json.GetAsString("present_item_cd");
  history.UserPresentId = json.GetAsLong("user_present_id");
  history.AddPresentTime = json.GetAsLong("add_present_time");
  history.GetPresentItTime = json.GetAsLong("get_present_time");
  history.PresentHistoryType = json.GetAsString("history_type");
  history.AddPresentTimeString = FormatPresentTime(history.AddPresentTime);
  history.GetPresentItTimeString = FormatPresentTime(history.GetPresentItTime);
  return history;
}

// `present` must not be null, as it is read without a test. The record has to match the present's
// type; if it is missing the result is null, not a half-filled row, and the caller must check.
// Code is the present's item code, while ItemCode is the found record's own code, which can differ
// for cards and avatars.
std::shared_ptr<PresentBoxListCellData> PresentBoxListCellData::Create(
    const JsonObject& row, std::shared_ptr<const presents::Present> present, const Record& record,
    bool isHistory, std::shared_ptr<const presents::PresentHistory> history) {
  auto data = std::make_shared<PresentBoxListCellData>();
  data->PresentItemCd = row.GetAsString("present_item_cd");
  data->AddPresentTime = row.GetAsLong("add_present_time");
  data->AcceptLimit = row.GetAsLong("accept_limit");
  data->UserPresentId = row.GetAsLong("user_present_id");
  data->Code = present->ItemCode;
  data->IsHistoryMode = isHistory;
  data->PresentHistory = std::move(history);
  data->Description = present->Description;
  data->master.Present = present;
  data->master.Data = row;
  if (present->Type == ItemTypeAvatar && record.avatar) {
    data->ItemName = record.avatar->Name;
    data->ItemCode = record.avatar->Code;
    data->Parameter =
        formats::Labelled(Localize("CHARM_VALUE"), formats::Decimal(record.avatar->Parameter));
    data->master.Avatar = record.avatar;
  } else if (present->Type == ItemTypeCard && record.card) {
    data->ItemName = record.card->CardName;
    data->ItemCode = record.card->CardCode;
    data->Parameter =
        formats::Labelled(Localize("LABEL_PARAMETER"), formats::Decimal(record.card->Parameter));
    data->master.Card = record.card;
  } else if (present->Type == ItemTypeItem && record.item) {
    data->ItemName = record.item->ItemName;
    data->ItemCode = record.item->Code;
    // For an item this is the number given, taken from the present; cards and avatars show a
    // labelled value from their master.
    data->Parameter = std::to_string(present->ItemCount);
    data->master.Item = record.item;
  } else {
    return nullptr;
  }
  data->Height = isHistory ? 200 : 220;
  return data;
}

// Formats on the first call and keeps the text, with empty meaning not yet made. A later change of
// AddPresentTime would not show. GetAcceptLimitString works the same way.
const std::string& PresentBoxListCellData::GetAddPresentTimeString() const {
  if (AddPresentTimeString.empty()) AddPresentTimeString = FormatPresentTime(AddPresentTime);
  return AddPresentTimeString;
}

const std::string& PresentBoxListCellData::GetAcceptLimitString() const {
  if (AcceptLimitString.empty()) AcceptLimitString = FormatPresentTime(AcceptLimit);
  return AcceptLimitString;
}

// Create sets just one of the master records, so the order of the tests does not matter. An item
// has neither of these two and yields 0.
float PresentBoxListCellData::GetRarity() const {
  if (master.Card) return master.Card->Rarity;
  if (master.Avatar) return master.Avatar->Rarity;
  return 0;
}

// All three indexes go by item code, since that is what a present carries. Each code is copied
// before its record is moved, because a reference into the record would be read after the move.
PresentMasters::PresentMasters(const Json& itemMaster, const Json& cardMaster,
                               const Json& avatarMaster) {
  for (const Json& row : itemMaster.Elements()) {
    Item item = Item::FromJson(row.Members());
    const std::string code = item.Code;
    Index(_items, code, std::move(item), "item/mst");
  }
  for (const Json& row : cardMaster.Elements()) {
    document::Card card(row.Members());
    const std::string code = card.ItemCode;
    Index(_cards, code, std::move(card), "card/mst");
  }
  for (const Json& row : avatarMaster.Elements()) {
    Avatar avatar = Avatar::FromJson(row.Members());
    const std::string code = avatar.ItemCode;
    Index(_avatars, code, std::move(avatar), "avatar/mst");
  }
}

// The member hides the free function of the same name, hence the qualified calls. At most the one
// pointer that belongs to `type` is set.
PresentBoxListCellData::Record PresentMasters::Find(ItemType type,
                                                    const std::string& itemCode) const {
  switch (type) {
    case ItemType::item:
      return {.item = presents::Find(_items, itemCode)};
    case ItemType::card:
      return {.card = presents::Find(_cards, itemCode)};
    case ItemType::avatar:
      return {.avatar = presents::Find(_avatars, itemCode)};
  }
  return {};
}

// Keeps the elements' order and returns the rows of one type. Of five elements with three items,
// one card and one avatar, the card type gives one row.
PresentRows BuildRows(const std::vector<JsonObject>& elements, ItemType type,
                      const PresentMap& presents, const PresentMasters& masters, bool isHistory,
                      const PackageDataRequest& package) {
  const std::string typeName = GetItemTypeName(static_cast<int>(type));
  PresentRows rows;
  for (const JsonObject& element : elements) {
    const std::string code = element.GetAsString("present_item_cd");
    const auto present = presents.find(code);
    if (present == presents.end()) {
      LogWarning("present/mst has no present {}", code);
      continue;
    }
    // Skipped without a warning, because other types are normal here: the box passes the same
    // mixed list for each tab.
    if (present->second->Type != typeName) continue;
    const auto record = masters.Find(type, present->second->ItemCode);
    auto history = isHistory
                       ? std::make_shared<const PresentHistory>(PresentHistory::FromJson(element))
                       : nullptr;
    auto row = PresentBoxListCellData::Create(element, present->second, record, isHistory,
                                              std::move(history));
    // Null means that this type's master has no record for the item code.
    if (!row) {
      LogWarning("no master explains the {} {}", typeName, present->second->ItemCode);
      continue;
    }
    row->packageRequest = package;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace meridian::presents
