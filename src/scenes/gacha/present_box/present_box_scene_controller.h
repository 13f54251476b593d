#pragma once

#include <array>
#include <vector>

#include "net/response.h"
#include "resources/package_catalogue.h"
#include "scenes/gacha/present_box/present_models.h"
#include "scenes/gacha/present_box/present_paging.h"
#include "scenes/shop/purchase/user_status.h"

namespace meridian {

class Text;

namespace presents {

class ConfirmReceiptCommonDialogController;
class PresentTabViewController;

/// The closet's fill: owned avatar items over its room.
class UserItemCountController : public Component {
 public:
  static void Describe(Schema<UserItemCountController>& schema);

  void SetAvatarCount(const std::string& text);
  void SetRoomAvatarMax(const std::string& text);

 private:
  Ref<Text> _roomAvatarCountNumerator;
  Ref<Text> _roomAvatarCountDenominator;
};

/// The present box: three tabs of presents to receive, the avatar items' closet, deleting avatar
/// presents, buying closet room and the way to the history.
class PresentBoxSceneController : public Component {
 public:
  static constexpr int ComfirmReceiptDialogHash = 100000;
  static constexpr int PurchaseDialogHash = 110000;
  static constexpr int GoToShopDialogHash = 130000;
  static constexpr int DeleteAvatarMaxCount = 100;
  static constexpr int ButtonTypeClose = 0;
  static constexpr int ButtonTypeOk = 1;

  static void Describe(Schema<PresentBoxSceneController>& schema);

  /// What a result or error shows: the common dialog's content.
  struct Message {
    std::string title;
    std::string text;
    bool isReload = false;
    /// The positive button's label; none when empty.
    std::string button;
    int hash = ComfirmReceiptDialogHash;
  };
  /// The message for a receive that came back with failures. `isAll` for a whole tab of
  /// `tabRows` rows of the type `tabType`.
  static Message GetReceiveErrorMessage(const PresentReceive& receive, bool isAll, int tabType,
                                        int tabRows);

 private:
  Routine Start() override;

  void OnTabClick(int index) { currentTab = index; }
  void OnClickHistory();
  void OnClickAllReceiveButton() { StartRoutine(ConfirmReceiveAll()); }
  void OnClickShowBuyDialog() { StartRoutine(ShowBuyDialog(false)); }
  void OnClickSelectDeleteButton() { StartRoutine(ConfirmDelete()); }

  void SetClosetInstance();
  void SetUserStatus();
  PresentRows BuildTabRows(ItemType type) const;
  void LoadPagingController(ItemType type);
  void SetTabBadge(ItemType type);
  PresentPagingController& GetList(int type) const { return *_presentPagingControllers.at(type); }

  void RequestReceive(PresentRow data) { StartRoutine(ReceiveOne(std::move(data))); }
  Task<Option<PresentReceive>> RequestReceiveCore(PresentRow item, bool isAll);
  Routine ReceiveOne(PresentRow data);
  Routine ConfirmReceiveAll();
  Routine RequestAllReceive();
  Routine ShowMessage(Message message);
  Routine ReloadList(int type);
  Routine ConfirmDelete();
  Routine RequestDelete(std::vector<int64_t> ids);
  std::vector<int64_t> GetSelectPresentList() const;
  Routine ShowBuyDialog(bool isReload);
  void StartTutorial();
  void KeepUserReply(const Response& reply);

  Ref<PresentTabViewController> _presentTabViewController;
  std::vector<Ref<PresentPagingController>> _presentPagingControllers;
  Template _confirmReceiptAllDialogController;
  Template _confirmReceiptCommonDialogController;
  Ref<UserItemCountController> _userItemCountController;
  Template _tutorial;
  Template _confirmDeleteDialogController;
  Template _confirmDeleteCompleteDialogController;

  Response _masterApiResponse;
  Response _userApiResponse;
  PackageTextureItem _items;
  PackageTextureCard _cards;
  PackageTextureAvatar _avatars;
  shop::UserStatus _userStatus;
  PresentMap _presents;
  PresentMasters _masters;
  int64_t _presentListResponseTimestamp = 0;
  int currentTab = 0;
  Option<JsonObject> _closetShopInstance;
};

}  // namespace presents
}  // namespace meridian
