#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/response.h"
#include "platform/scene/component.h"
#include "platform/scene/templates/schema.h"
#include "scenes/avatar/models/avatar_models.h"
#include "scenes/shop/purchase/user_status.h"

namespace meridian::avatar {

using AvatarMst = std::map<std::string, AvatarItem>;
/// By voice code, in the order that the voices were added.
using VoiceMst = std::vector<std::pair<std::string, Voice>>;

/// The avatar data of one screen: the status, what the player owns (the owned list) and the
/// working copy that the screen shows, changes and saves (the working list), the shop's items and
/// the masters. Queries keep the order of the list that they read.
class AvatarDataManager : public Component {
 public:
  static void Describe(Schema<AvatarDataManager>& schema);

  const std::optional<shop::UserStatus>& GetUserStatus() const { return _userStatus; }
  shop::UserStatus& MutableUserStatus();
  void SetUserStatus(shop::UserStatus status) { _userStatus = std::move(status); }
  /// The loader puts the same items into both lists, so that a change shows in each.
  const avatar::UserAvatarList& GetUserAvatarList() const { return _userAvatarList; }
  void SetUserAvatarList(avatar::UserAvatarList list) { _userAvatarList = std::move(list); }
  const avatar::UserAvatarList& GetTempAvatarList() const { return _tempAvatarList; }
  void SetTempAvatarList(avatar::UserAvatarList list) { _tempAvatarList = std::move(list); }
  const std::vector<AvatarItem>& GetShopAvatarList() const { return _shopAvatarList; }
  void SetShopAvatarList(std::vector<AvatarItem> list) { _shopAvatarList = std::move(list); }
  const std::optional<ShopItem>& GetClosetInfo() const { return _closetInfo; }
  void SetClosetInfo(ShopItem closet) { _closetInfo = std::move(closet); }
  const AvatarMst& GetAvatarMst() const { return _avatarMst; }
  void SetAvatarMst(AvatarMst mst) { _avatarMst = std::move(mst); }
  const VoiceMst& GetVoiceMst() const { return _voiceMst; }
  void SetVoiceMst(VoiceMst mst) { _voiceMst = std::move(mst); }

  /// From the replies of the avatar load. An owned item that the master lacks is logged and
  /// left out.
  void SetAvatarData(const Response& userApiRes, const Response& mstApiRes);
  /// The voices of these avatar types, in the order of their codes. A code that the master lacks
  /// is logged and left out.
  void SetVoiceData(const Response& mstApiRes, std::vector<std::string> avatarTypes);

  /// Fills the working list with clones of the owned items, so that trying things on changes
  /// nothing that the player owns.
  void resetTempAvatarList();

  // Of the owned list.
  std::vector<std::string> GetHaveCategoryCdList(std::string_view avatarType) const;
  int GetHaveCharaDedicatedAvatarCount(std::string_view avatarType, std::string_view charaCd) const;
  UserAvatarItemRef GetDefaultBgAvatar() const;
  avatar::UserAvatarList GetDefaultMyAvatar() const;
  avatar::UserAvatarList GetDefaultPartnerAvatar(std::string_view charaCd) const;
  UserAvatarItemRef GetAvatarByUserItemId2(int64_t userItemId) const;
  int GetCountByAvatarItemCd(std::string_view avatarItemCd) const;

  // Of the working list.
  avatar::UserAvatarList GetFirstPartnerAvatar(std::string_view charaCd) const;
  avatar::UserAvatarList GetEquipAvatarList() const;
  avatar::UserAvatarList GetEquipMyAvatar() const;
  avatar::UserAvatarList GetEquipPartnerAvatar() const;
  UserAvatarItemRef GetEquipBgAvatar() const;
  /// The bodies and the placed room items, but not the background.
  avatar::UserAvatarList GetEquipRoomAvatar() const;
  int GetPlacementNum() const;
  UserAvatarItemRef GetEquipMyAvatarBody() const;
  UserAvatarItemRef GetEquipPartnerAvatarBody() const;
  UserAvatarItemRef GetAvatarByUserItemId(int64_t userItemId) const;
  UserAvatarItemRef GetAvatarByAvatarItemCode(std::string_view avatarItemCode) const;
  avatar::UserAvatarList GetAvatarListByAvatarType(std::string_view avatarType) const;
  /// "mav_00" and "pav_00" stand for all the clothing of their type. Defaults are never listed.
  avatar::UserAvatarList GetAvatarListByItemCategoryCd(std::string_view itemCategoryCd) const;
  avatar::UserAvatarList GetAvatarListByItemCategoryCdAndCharaCd(std::string_view itemCategoryCd,
                                                                 std::string_view charaCd) const;
  avatar::UserAvatarList GetSelectSellAvatarList() const;

  // Of the voices.
  std::vector<Voice> GetVoiceListByCharaCd(std::string_view charaCd) const;
  std::vector<Voice> GetVoiceListByCharaCdAndAvatarType(std::string_view charaCd,
                                                        std::string_view avatarType) const;

  // Of the shop.
  std::vector<std::string> GetShopCategoryCdList(std::string_view avatarType) const;
  std::vector<AvatarItem> GetShopAvatarListByItemCategoryCd(std::string_view itemCategoryCd) const;
  std::optional<AvatarItem> GetShopAvatarByAvatarItemCd(std::string_view avatarItemCd) const;

  /// Whether an item stands in the room: a body, or a room item other than the background.
  static bool StandsInRoom(const UserAvatarItem& item);

 private:
  AvatarMst _avatarMst;
  VoiceMst _voiceMst;
  std::optional<ShopItem> _closetInfo;
  std::optional<shop::UserStatus> _userStatus;
  avatar::UserAvatarList _userAvatarList;
  avatar::UserAvatarList _tempAvatarList;
  std::vector<AvatarItem> _shopAvatarList;
};

}  // namespace meridian::avatar
