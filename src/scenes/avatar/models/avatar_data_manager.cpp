/*
 * Keeps the avatar data of a screen and answers queries on it by filtering its lists.
 * SetAvatarData joins the owned records with the master and fills the owned and the working list
 * with the same item objects; resetTempAvatarList then replaces the working ones with clones,
 * after which changes no longer reach the owned items. Item queries return shared pointers into
 * the list they read, so changing a result changes that list's item. Voice and shop queries return
 * copies instead. SetVoiceData fills the voice master separately, and until a setter has run the
 * queries on its list find nothing.
 */
#include "scenes/avatar/models/avatar_data_manager.h"

#include <algorithm>

#include "foundation/log.h"
#include "scenes/avatar/closet/closet_rules.h"
#include "scenes/avatar/models/avatar_config.h"

namespace meridian::avatar {
namespace {

constexpr char kBackground[] = "rav_01";
constexpr char kMyBody[] = "mav_01";
constexpr char kPartnerBody[] = "pav_01";

// Copies the pointers and not the items, in the order of the list. The test gets a dereferenced
// item, so the lists must not hold null.
template <class Keep>
UserAvatarList Select(const UserAvatarList& list, Keep keep) {
  UserAvatarList selected;
  for (const UserAvatarItemRef& item : list) {
    if (keep(*item)) selected.push_back(item);
  }
  return selected;
}

// Gives null when nothing matches, so callers must test the result. Of several matches the
// earliest in the list wins.
template <class Keep>
UserAvatarItemRef First(const UserAvatarList& list, Keep keep) {
  const auto found = std::ranges::find_if(list, [&](const auto& item) { return keep(*item); });
  return found == list.end() ? nullptr : *found;
}

// Keeps the order of first appearance, which a set would lose. The search is linear, which suits
// the few category codes there are.
void AddOnce(std::vector<std::string>& codes, const std::string& code) {
  if (std::ranges::find(codes, code) == codes.end()) codes.push_back(code);
}

/// Whether a code lies in "xxx_02" .. "xxx_<last>" of the type.
bool IsClothingOf(std::string_view code, std::string_view type, int last) {
  // The list starts at number 02, so the codes up to "last" are its first last - 1 entries: 12
  // takes eleven, "mav_02" to "mav_12". The last number may not exceed that of the list, or the
  // range would run past its end; a type without a list makes at() throw.
  const auto& codes = AvatarConfig::ClosetFilterCategory().at(std::string(type));
  return std::ranges::any_of(codes.begin(), codes.begin() + (last - 1),
                             [&](const std::string& clothing) { return clothing == code; });
}

}  // namespace

MERIDIAN_COMPONENT(AvatarDataManager);

void AvatarDataManager::Describe(Schema<AvatarDataManager>& /*schema*/) {}

// Creates a default status when none is set, so the reference can always be used. After this call
// GetUserStatus is no longer empty, even if nothing was loaded.
shop::UserStatus& AvatarDataManager::MutableUserStatus() {
  if (!_userStatus) _userStatus.emplace();
  return *_userStatus;
}

// Discards the working items with any unsaved changes. Pointers taken from the working list before
// this call still live but no longer belong to it, so they must be fetched again.
void AvatarDataManager::resetTempAvatarList() {
  _tempAvatarList.clear();
  for (const UserAvatarItemRef& item : _userAvatarList) _tempAvatarList.push_back(item->Clone());
}

// Bodies are known by their category, room items by their type. So "mav_01" and a "rav" item of
// category "rav_06" stand in the room, while "mav_04", worn on a body, and the background "rav_01"
// do not.
bool AvatarDataManager::StandsInRoom(const UserAvatarItem& item) {
  return item.ItemCategoryCd == kMyBody || item.ItemCategoryCd == kPartnerBody ||
         (item.AvatarType == AvatarConfig::RoomAvatarType && item.ItemCategoryCd != kBackground);
}

// Default items are passed over, so a category in which the player has only defaults is not
// listed.
std::vector<std::string> AvatarDataManager::GetHaveCategoryCdList(
    std::string_view avatarType) const {
  std::vector<std::string> codes;
  for (const UserAvatarItemRef& item : _userAvatarList) {
    if (!item->InitEquipFlg && item->AvatarType == avatarType) AddOnce(codes, item->ItemCategoryCd);
  }
  return codes;
}

int AvatarDataManager::GetHaveCharaDedicatedAvatarCount(std::string_view avatarType,
                                                        std::string_view charaCd) const {
  return static_cast<int>(std::ranges::count_if(_userAvatarList, [&](const auto& item) {
    return !item->InitEquipFlg && item->AvatarType == avatarType && item->CharaCd == charaCd;
  }));
}

UserAvatarItemRef AvatarDataManager::GetDefaultBgAvatar() const {
  return First(_userAvatarList, [](const UserAvatarItem& item) {
    return item.InitEquipFlg && item.ItemCategoryCd == kBackground;
  });
}

UserAvatarList AvatarDataManager::GetDefaultMyAvatar() const {
  return Select(_userAvatarList, [](const UserAvatarItem& item) {
    return item.InitEquipFlg && item.AvatarType == AvatarConfig::MyAvatarType;
  });
}

// Uses the same test as GetFirstPartnerAvatar, but on the owned list; once the working list holds
// clones, the two return different objects for the same items.
UserAvatarList AvatarDataManager::GetDefaultPartnerAvatar(std::string_view charaCd) const {
  return Select(_userAvatarList,
                [&](const UserAvatarItem& item) { return IsPartnerDefaultFor(item, charaCd); });
}

// Looks in the owned list, whereas GetAvatarByUserItemId looks in the working one. A change meant
// for the screen must go to the latter's item.
UserAvatarItemRef AvatarDataManager::GetAvatarByUserItemId2(int64_t userItemId) const {
  return First(_userAvatarList,
               [&](const UserAvatarItem& item) { return item.UserItemId == userItemId; });
}

// Counts each copy as an entry of its own and, unlike the GetHave queries, includes default items.
int AvatarDataManager::GetCountByAvatarItemCd(std::string_view avatarItemCd) const {
  return static_cast<int>(std::ranges::count_if(
      _userAvatarList, [&](const auto& item) { return item->AvatarItemCd == avatarItemCd; }));
}

UserAvatarList AvatarDataManager::GetFirstPartnerAvatar(std::string_view charaCd) const {
  return Select(_tempAvatarList,
                [&](const UserAvatarItem& item) { return IsPartnerDefaultFor(item, charaCd); });
}

UserAvatarList AvatarDataManager::GetEquipAvatarList() const {
  return Select(_tempAvatarList, [](const UserAvatarItem& item) { return item.EquipFlg; });
}

UserAvatarList AvatarDataManager::GetEquipMyAvatar() const {
  return Select(_tempAvatarList, [](const UserAvatarItem& item) {
    return item.EquipFlg && item.AvatarType == AvatarConfig::MyAvatarType;
  });
}

UserAvatarList AvatarDataManager::GetEquipPartnerAvatar() const {
  return Select(_tempAvatarList, [](const UserAvatarItem& item) {
    return item.EquipFlg && item.AvatarType == AvatarConfig::PartnerAvatarType;
  });
}

UserAvatarItemRef AvatarDataManager::GetEquipBgAvatar() const {
  return First(_tempAvatarList, [](const UserAvatarItem& item) {
    return item.EquipFlg && item.ItemCategoryCd == kBackground;
  });
}

UserAvatarList AvatarDataManager::GetEquipRoomAvatar() const {
  return Select(_tempAvatarList,
                [](const UserAvatarItem& item) { return item.EquipFlg && StandsInRoom(item); });
}

// The bodies count as placed too: two equipped bodies, three ornaments and a background give 5.
int AvatarDataManager::GetPlacementNum() const {
  return static_cast<int>(GetEquipRoomAvatar().size());
}

UserAvatarItemRef AvatarDataManager::GetEquipMyAvatarBody() const {
  return First(_tempAvatarList, [](const UserAvatarItem& item) {
    return item.EquipFlg && item.ItemCategoryCd == kMyBody;
  });
}

UserAvatarItemRef AvatarDataManager::GetEquipPartnerAvatarBody() const {
  return First(_tempAvatarList, [](const UserAvatarItem& item) {
    return item.EquipFlg && item.ItemCategoryCd == kPartnerBody;
  });
}

UserAvatarItemRef AvatarDataManager::GetAvatarByUserItemId(int64_t userItemId) const {
  return First(_tempAvatarList,
               [&](const UserAvatarItem& item) { return item.UserItemId == userItemId; });
}

// Copies of an item share this code, so the first in the list is returned, equipped or not.
// GetAvatarByUserItemId picks out one particular copy.
UserAvatarItemRef AvatarDataManager::GetAvatarByAvatarItemCode(
    std::string_view avatarItemCode) const {
  return First(_tempAvatarList,
               [&](const UserAvatarItem& item) { return item.AvatarItemCd == avatarItemCode; });
}

UserAvatarList AvatarDataManager::GetAvatarListByAvatarType(std::string_view avatarType) const {
  return Select(_tempAvatarList,
                [&](const UserAvatarItem& item) { return item.AvatarType == avatarType; });
}

UserAvatarList AvatarDataManager::GetAvatarListByItemCategoryCd(
    std::string_view itemCategoryCd) const {
  return Select(_tempAvatarList, [&](const UserAvatarItem& item) {
    // This test comes first so that it holds for the two collective codes as well as for a single
    // category.
    if (item.InitEquipFlg) return false;
    if (itemCategoryCd == "mav_00") return IsClothingOf(item.ItemCategoryCd, "mav", 12);
    if (itemCategoryCd == "pav_00") return IsClothingOf(item.ItemCategoryCd, "pav", 10);
    return item.ItemCategoryCd == itemCategoryCd;
  });
}

// Compares the category exactly, so "pav_00" is not widened to all clothing here, and default
// items are included.
UserAvatarList AvatarDataManager::GetAvatarListByItemCategoryCdAndCharaCd(
    std::string_view itemCategoryCd, std::string_view charaCd) const {
  return Select(_tempAvatarList, [&](const UserAvatarItem& item) {
    return item.ItemCategoryCd == itemCategoryCd && item.CharaCd == charaCd;
  });
}

UserAvatarList AvatarDataManager::GetSelectSellAvatarList() const {
  return Select(_tempAvatarList, [](const UserAvatarItem& item) { return item.IsSelectSell; });
}

std::vector<Voice> AvatarDataManager::GetVoiceListByCharaCd(std::string_view charaCd) const {
  std::vector<Voice> voices;
  for (const auto& [code, voice] : _voiceMst) {
    if (voice.CharaCd == charaCd) voices.push_back(voice);
  }
  return voices;
}

std::vector<Voice> AvatarDataManager::GetVoiceListByCharaCdAndAvatarType(
    std::string_view charaCd, std::string_view avatarType) const {
  std::vector<Voice> voices;
  for (const auto& [code, voice] : _voiceMst) {
    if (voice.CharaCd == charaCd && voice.AvatarType == avatarType) voices.push_back(voice);
  }
  return voices;
}

std::vector<std::string> AvatarDataManager::GetShopCategoryCdList(
    std::string_view avatarType) const {
  std::vector<std::string> codes;
  for (const AvatarItem& item : _shopAvatarList) {
    if (item.AvatarType == avatarType) AddOnce(codes, item.ItemCategoryCd);
  }
  return codes;
}

std::vector<AvatarItem> AvatarDataManager::GetShopAvatarListByItemCategoryCd(
    std::string_view itemCategoryCd) const {
  std::vector<AvatarItem> items;
  for (const AvatarItem& item : _shopAvatarList) {
    if (item.ItemCategoryCd == itemCategoryCd) items.push_back(item);
  }
  return items;
}

// Returns a copy, which stays valid when SetShopAvatarList replaces the list.
std::optional<AvatarItem> AvatarDataManager::GetShopAvatarByAvatarItemCd(
    std::string_view avatarItemCd) const {
  const auto found = std::ranges::find(_shopAvatarList, avatarItemCd, &AvatarItem::AvatarItemCd);
  if (found == _shopAvatarList.end()) return std::nullopt;
  return *found;
}

void AvatarDataManager::SetAvatarData(const Response& userApiRes, const Response& mstApiRes) {
  SetUserStatus(
      shop::UserStatus::FromJson(userApiRes.GetObject("user/status"), userApiRes.GetTimestamp()));
  AvatarMst mst;
  for (const JsonObject& row : mstApiRes.GetRows("avatar/mst")) {
    AvatarItem item(row);
    // The first row of a code wins; try_emplace leaves the item unmoved and drops it when the code
    // is already there.
    mst.try_emplace(item.AvatarItemCd, std::move(item));
  }
  UserAvatarList owned;
  for (const JsonObject& record :
       userApiRes.GetObject("avatar/list").GetAsArray<JsonObject>("have_avatar_list")) {
    const std::string code = record.GetAsString("avatar_item_cd");
    const auto master = mst.find(code);
    if (master == mst.end()) {
      LogWarning("The owned avatar item {} is not in the master, and is left out", code);
      continue;
    }
    owned.push_back(std::make_shared<UserAvatarItem>(record, master->second));
  }
  // The master is moved away only now, because the loop above reads its rows to build the owned
  // items.
  SetAvatarMst(std::move(mst));
  // The first call copies the list of pointers and the second takes the original, so both lists
  // hold the same objects. Moving in the first call would leave the working list empty.
  SetUserAvatarList(owned);
  SetTempAvatarList(std::move(owned));
}

// The order of avatarTypes has no effect: it only selects among the types, which are walked in the
// order of AvatarVoiceLists. The new list replaces the old one as a whole, so voices of types not
// asked for are gone afterwards.
void AvatarDataManager::SetVoiceData(const Response& mstApiRes,
                                     std::vector<std::string> avatarTypes) {
  const JsonObject rows = mstApiRes.GetObject("voice/mst");
  VoiceMst voices;
  for (const auto& [type, codes] : AvatarVoiceConfig::AvatarVoiceLists()) {
    if (std::ranges::find(avatarTypes, type) == avatarTypes.end()) continue;
    for (const std::string& code : codes) {
      const JsonObject row = rows.GetAsDictionary(code);
      if (row.empty()) {
        LogInfo("The avatar voice {} is not in the voice master", code);
        continue;
      }
      // The type is passed in from the table because it decides which codes were looked up.
      Voice voice(row, type);
      // The rows are looked up by code but kept by their own voice code, so two rows may name the
      // same one; the first is kept.
      if (std::ranges::none_of(voices,
                               [&](const auto& kept) { return kept.first == voice.VoiceCd; })) {
        voices.emplace_back(voice.VoiceCd, std::move(voice));
      }
    }
  }
  SetVoiceMst(std::move(voices));
}

}  // namespace meridian::avatar
