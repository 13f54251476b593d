/*
 * Holds the fixed tables of the avatar screens and builds those whose entries follow a pattern.
 * The category lookups go through one constant array, indexed by the enum's value. The other
 * tables are function-local statics: each is filled on the first call and then handed out by const
 * reference, so callers share one copy that lasts for the program. Codes for the closet's filters
 * and for the voices are generated from number ranges instead of being written out.
 */
#include "scenes/avatar/models/avatar_config.h"

#include <fmt/format.h>
#include <array>

namespace meridian {
namespace {

// Feeds both the offered characters and the voice codes: one keeper more adds one entry to
// SelectableCharaList and two codes to each of the three voice lists.
constexpr int kKeeperCount = 12;

// Both fields view string literals, so the views that getCd and getCsvKey return stay valid for
// the whole run.
struct CategoryRow {
  std::string_view code;
  std::string_view textKey;
};

// The row number is the enum's value, so the rows must stand in the enum's order. mav_04, for
// example, has the value 11 (None is 0, the seven rav codes are 1 to 7, mav_01 is 8) and finds the
// hair row. A row moved or inserted here alone would shift the codes and names of those after it.
constexpr std::array<CategoryRow, AvatarCategoryConfig::kCount> kCategories{{
    {"None", ""},
    {"rav_01", "ROOM_AVATAR_CATEGORY_NAME_BG"},
    {"rav_02", "ROOM_AVATAR_CATEGORY_NAME_WALL"},
    {"rav_03", "ROOM_AVATAR_CATEGORY_NAME_FLOOR"},
    {"rav_04", "ROOM_AVATAR_CATEGORY_NAME_CEILING"},
    {"rav_05", "ROOM_AVATAR_CATEGORY_NAME_ORNAMENT"},
    {"rav_06", "ROOM_AVATAR_CATEGORY_NAME_MINICHARA"},
    {"rav_07", "ROOM_AVATAR_CATEGORY_NAME_EFFECT"},
    {"mav_01", "ROOM_AVATAR_CATEGORY_NAME_MY_AVATAR"},
    {"mav_02", "MY_AVATAR_CATEGORY_NAME_SET"},
    {"mav_03", "MY_AVATAR_CATEGORY_NAME_MAKE"},
    {"mav_04", "MY_AVATAR_CATEGORY_NAME_HAIR"},
    {"mav_05", "MY_AVATAR_CATEGORY_NAME_ONEPIECE"},
    {"mav_06", "MY_AVATAR_CATEGORY_NAME_TOPS"},
    {"mav_07", "MY_AVATAR_CATEGORY_NAME_BOTTOMS"},
    {"mav_08", "MY_AVATAR_CATEGORY_NAME_OUTER"},
    {"mav_09", "MY_AVATAR_CATEGORY_NAME_FOOT"},
    {"mav_10", "MY_AVATAR_CATEGORY_NAME_ACCESSORY"},
    {"mav_11", "MY_AVATAR_CATEGORY_NAME_ITEM"},
    {"mav_12", "MY_AVATAR_CATEGORY_NAME_EFFECT"},
    {"pav_01", "ROOM_AVATAR_CATEGORY_NAME_PARTNER_AVATAR"},
    {"pav_02", "PARTNER_AVATAR_CATEGORY_NAME_SET"},
    {"pav_03", "PARTNER_AVATAR_CATEGORY_NAME_HAIR"},
    {"pav_04", "PARTNER_AVATAR_CATEGORY_NAME_CLOTHES"},
    {"pav_05", "PARTNER_AVATAR_CATEGORY_NAME_OUTER"},
    {"pav_06", "PARTNER_AVATAR_CATEGORY_NAME_FOOT"},
    {"pav_07", "PARTNER_AVATAR_CATEGORY_NAME_ACCESSORY"},
    {"pav_08", "PARTNER_AVATAR_CATEGORY_NAME_ITEM"},
    {"pav_09", "PARTNER_AVATAR_CATEGORY_NAME_PRIVATE"},
    {"pav_10", "PARTNER_AVATAR_CATEGORY_NAME_EFFECT"},
}};

// A cast can put any int into the enum, so both ends are checked: 29 gives the last row, while -1
// and 30 give null.
const CategoryRow* FindCategory(AvatarCategoryConfig::ItemCategory category) {
  const int index = static_cast<int>(category);
  if (index < 0 || index >= AvatarCategoryConfig::kCount) return nullptr;
  return &kCategories[index];
}

// Both ends are included, and numbers are padded to two digits to match the category codes: "mav",
// 2 and 12 give the eleven codes "mav_02" to "mav_12".
std::vector<std::string> CodeRange(std::string_view type, int first, int last) {
  std::vector<std::string> codes;
  for (int number = first; number <= last; ++number) {
    codes.push_back(fmt::format("{}_{:02}", type, number));
  }
  return codes;
}

// Lists two neighbouring cues keeper by keeper: for 122 that is "1122", "1123", "2122", "2123" and
// so on up to "12122", "12123", 24 codes in all.
std::vector<std::string> VoiceCodes(int firstCue) {
  std::vector<std::string> codes;
  for (int keeper = 1; keeper <= kKeeperCount; ++keeper) {
    codes.push_back(std::to_string(keeper * 1000 + firstCue));
    codes.push_back(std::to_string(keeper * 1000 + firstCue + 1));
  }
  return codes;
}

}  // namespace

const std::vector<std::string>& AvatarConfig::SelectableCharaList() {
  static const std::vector<std::string> kList = [] {
    std::vector<std::string> list;
    for (int keeper = 1; keeper <= kKeeperCount; ++keeper) list.push_back(std::to_string(keeper));
    return list;
  }();
  return kList;
}

const std::map<int, std::string>& AvatarConfig::AvatarSortCategory_Closet() {
  static const std::map<int, std::string> kTable{
      {0, "AVATAR_SORT_CATEGORY_OPENED_AT_DESC"},  {1, "AVATAR_SORT_CATEGORY_OPENED_AT_ASC"},
      {2, "AVATAR_SORT_CATEGORY_HAVE_POINT_DESC"}, {3, "AVATAR_SORT_CATEGORY_CHARM_DESC"},
      {4, "AVATAR_SORT_CATEGORY_CHARM_ASC"},       {5, "AVATAR_SORT_CATEGORY_EQUIP"},
      {6, "AVATAR_SORT_CATEGORY_NOT_EQUIP"},
  };
  return kTable;
}

// Starts from a copy of the closet's table, so a label changed there changes here too. The keys
// left are 0, 1, 3, 4, 5 and 6; the gap stays, so that a key means the same order in both tables.
// A key is therefore not a position in the list.
const std::map<int, std::string>& AvatarConfig::AvatarSortCategory_Foremost() {
  static const std::map<int, std::string> kTable = [] {
    std::map<int, std::string> table = AvatarSortCategory_Closet();
    table.erase(2);  // The count of copies is the closet's alone.
    return table;
  }();
  return kTable;
}

// These keys have their own meaning: charm descending is 2 here but 3 in the closet's table, so a
// stored key can't be carried from one to the other.
const std::map<int, std::string>& AvatarConfig::AvatarShopSortCategory() {
  static const std::map<int, std::string> kTable{
      {0, "NEW_SEQUENCE"},
      {1, "OLD_SEQUENCE"},
      {2, "AVATAR_SORT_CATEGORY_CHARM_DESC"},
      {3, "AVATAR_SORT_CATEGORY_CHARM_ASC"},
  };
  return kTable;
}

const std::map<std::string, int>& AvatarConfig::AvatarTypeTabNumber() {
  static const std::map<std::string, int> kTable{
      {MyAvatarType, 0}, {PartnerAvatarType, 1}, {RoomAvatarType, 2}};
  return kTable;
}

// The "mav" and "pav" lists start at 2 because number 01 is the body, which is not clothing.
// AvatarDataManager counts entries from the front of these lists, so their start and order matter
// to it as well.
const std::map<std::string, std::vector<std::string>>& AvatarConfig::ClosetFilterCategory() {
  static const std::map<std::string, std::vector<std::string>> kTable{
      {MyAvatarType, CodeRange("mav", 2, 12)},
      {PartnerAvatarType, CodeRange("pav", 2, 10)},
      {RoomAvatarType, CodeRange("rav", 1, 7)},
  };
  return kTable;
}

// Compares the squared distance, which saves a square root: 0.001 allows about 0.03 units around
// the removal point. An offset of 0.02 gives 0.0004 and counts as removed, 0.04 gives 0.0016 and
// does not.
bool AvatarConfig::IsPartnerAvatarRemovePosition(float x, float y, float /*z*/) {
  const float dx = x - removePartnerPosX;
  const float dy = y - removePartnerPosY;
  return dx * dx + dy * dy < 0.001f;
}

// None is a row of the table, so it gives the text "None" and not an empty view; only a value
// outside the table gives that.
std::string_view AvatarCategoryConfig::getCd(ItemCategory category) {
  const CategoryRow* row = FindCategory(category);
  return row ? row->code : std::string_view();
}

std::string_view AvatarCategoryConfig::getCsvKey(ItemCategory category) {
  const CategoryRow* row = FindCategory(category);
  return row ? row->textKey : std::string_view();
}

// A vector of pairs keeps the types in the order written here, which SetVoiceData follows when it
// fills the voice master. The three starting cues lie two apart, so no code belongs to two types.
const std::vector<std::pair<std::string, std::vector<std::string>>>&
AvatarVoiceConfig::AvatarVoiceLists() {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> kLists{
      {AvatarConfig::MyAvatarType, VoiceCodes(122)},
      {AvatarConfig::PartnerAvatarType, VoiceCodes(124)},
      {AvatarConfig::RoomAvatarType, VoiceCodes(126)},
  };
  return kLists;
}

}  // namespace meridian
