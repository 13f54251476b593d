/*
 * Runs a screen with one list per present type and reloads after a receive or delete goes through.
 * Start keeps the master and user replies as members, and rows, badges and closet counts are built
 * from them. Button handlers start routines that ask, send a request and report through
 * ShowMessage, which may go on to a purchase, the shop or ReloadList. currentTab decides which
 * list these routines act on, and OnTabClick can change it between their steps.
 */
#include "scenes/gacha/present_box/present_box_scene_controller.h"

#include <algorithm>

#include "core/ad_utility.h"
#include "core/core_manager.h"
#include "core/screen.h"
#include "core/user/user_badge.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/closet/closet_purchase.h"
#include "scenes/gacha/gacha_entries.h"
#include "scenes/gacha/present_box/present_dialogs.h"
#include "scenes/gacha/present_box/present_tab_view.h"
#include "scenes/home/tutorials/tutorial_controller_base.h"
#include "scenes/shop/gem_shop_root_controller.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian {

namespace presents {
namespace {

constexpr char kList[] = "present/list";
constexpr char kStatus[] = "user/status";

// Start and ReloadList send the same pair, so the list and the closet status in _userApiResponse
// come from one reply with one timestamp.
RequestParams GetUserBatch() {
  return {RequestParam::WithNullData(kList), RequestParam::WithNullData(kStatus)};
}

}  // namespace

MERIDIAN_COMPONENT(UserItemCountController);
MERIDIAN_COMPONENT(PresentBoxSceneController);

void UserItemCountController::Describe(Schema<UserItemCountController>& schema) {
  schema.Field("_roomAvatarCountNumerator", &UserItemCountController::_roomAvatarCountNumerator);
  schema.Field("_roomAvatarCountDenominator",
               &UserItemCountController::_roomAvatarCountDenominator);
}

void UserItemCountController::SetAvatarCount(const std::string& text) {
  _roomAvatarCountNumerator->SetText(text);
}

void UserItemCountController::SetRoomAvatarMax(const std::string& text) {
  _roomAvatarCountDenominator->SetText(text);
}

// The quoted names are keys apart from the C++ members, so renaming a member leaves its key as it
// was. _tutorial is the one optional entry, and StartTutorial copes with its absence.
void PresentBoxSceneController::Describe(Schema<PresentBoxSceneController>& schema) {
  using Self = PresentBoxSceneController;
  schema.Field("_presentTabViewController", &Self::_presentTabViewController);
  schema.Field("_presentPagingControllers", &Self::_presentPagingControllers);
  schema.Field("_confirmReceiptAllDialogController", &Self::_confirmReceiptAllDialogController);
  schema.Field("_confirmReceiptCommonDialogController",
               &Self::_confirmReceiptCommonDialogController);
  schema.Field("_userItemCountController", &Self::_userItemCountController);
  schema.Optional("_tutorial", &Self::_tutorial);
  schema.Field("_confirmDeleteDialogController", &Self::_confirmDeleteDialogController);
  schema.Field("_confirmDeleteCompleteDialogController",
               &Self::_confirmDeleteCompleteDialogController);
  schema.Handler("OnClickHistory", &Self::OnClickHistory);
  schema.Handler("OnClickAllReceiveButton", &Self::OnClickAllReceiveButton);
  schema.Handler("OnClickShowBuyDialog", &Self::OnClickShowBuyDialog);
  schema.Handler("OnClickSelectDeleteButton", &Self::OnClickSelectDeleteButton);
}

// The order matters: rows need the user reply, the present map and the masters, and
// LoadPagingController and SetTabBadge need the rows. A failed load or request returns before
// Reveal.
Routine PresentBoxSceneController::Start() {
  co_await CoverScreen();
  if (!co_await LoadPackage({_items, _cards, _avatars})) co_return;  // A notice leads away.
  const auto replies = co_await RequestUserAndMaster(
      this, GetUserBatch(),
      {RequestParam::WithNullData("item/mst"), RequestParam::WithNullData("present/mst"),
       RequestParam::WithNullData("card/mst"), RequestParam::WithNullData("avatar/mst"),
       RequestParam::WithNullData("shop/item")});
  if (!replies) co_return;
  _masterApiResponse = replies->master;
  KeepUserReply(replies->user);

  SetClosetInstance();
  SetUserStatus();
  _presents = BuildPresentMap(_masterApiResponse.GetData("present/mst"));
  _masters =
      PresentMasters(_masterApiResponse.GetData("item/mst"), _masterApiResponse.GetData("card/mst"),
                     _masterApiResponse.GetData("avatar/mst"));
  // The enum value doubles as the index into _presentPagingControllers, which must therefore hold
  // the item, card and avatar lists in this order. With fewer than three entries GetList throws
  // through at().
  for (const ItemType type : {ItemType::item, ItemType::card, ItemType::avatar}) {
    GetList(static_cast<int>(type)).ListDataSource = BuildTabRows(type);
    LoadPagingController(type);
    SetTabBadge(type);
  }

  const auto param = GetSceneParam<PresentBoxEntry::SceneParam>();
  const int tab = param ? param->itemType : 0;
  // A tab outside 0 to 2, such as 5, falls back to the items at 0. Setting currentTab here keeps
  // it right whether or not SwitchTab reports through onTabClick.
  currentTab = tab >= 0 && tab <= 2 ? tab : 0;
  _presentTabViewController->onTabClick = {this, &PresentBoxSceneController::OnTabClick};
  _presentTabViewController->SwitchTab(currentTab);

  co_await SetUpHeader("TITLE_PRESENT", {.backButton = false});
  Reveal();
  StartTutorial();
}

// Reply and timestamp are replaced together, because the timestamp goes out with each receive as
// present_list_acquired_at and has to match the list that was fetched.
void PresentBoxSceneController::KeepUserReply(const Response& reply) {
  _userApiResponse = reply;
  _presentListResponseTimestamp = reply.GetTimestamp();
}

void PresentBoxSceneController::SetClosetInstance() {
  _closetShopInstance = closet::FindClosetShopRow(_masterApiResponse.GetRows("shop/item"));
}

// Reads the kept reply, so KeepUserReply has to run first, as it does in Start and ReloadList.
void PresentBoxSceneController::SetUserStatus() {
  _userStatus = shop::UserStatus::FromJson(_userApiResponse.GetObject(kStatus),
                                           _userApiResponse.GetTimestamp());
  _userItemCountController->SetAvatarCount(std::to_string(_userStatus.avatarCount));
  _userItemCountController->SetRoomAvatarMax(std::to_string(_userStatus.roomAvatarMax));
}

// present_list mixes the types, so each call goes over the whole list and BuildRows picks out one
// type. _presents and _masters must be set by then.
PresentRows PresentBoxSceneController::BuildTabRows(ItemType type) const {
  const PackageDataRequest packages[] = {_items, _cards, _avatars};
  PresentRows rows =
      BuildRows(_userApiResponse.GetObject(kList).GetAsArray<JsonObject>("present_list"), type,
                _presents, _masters, false, packages[static_cast<int>(type)]);
  PresentPagingController& list = GetList(static_cast<int>(type));
  for (const PresentRow& row : rows) {
    // The callback outlives this call, so it holds a Ref to the list and tests it before use.
    row->SetCallback([list = Ref(&list)](PresentBoxListCellData& data) {
      if (list) list->OnButtonClick(data);
    });
  }
  // Turns the server's order around: presents 1, 2, 3 are listed as 3, 2, 1.
  std::ranges::reverse(rows);
  return rows;
}

// Works on the rows already in ListDataSource, so the caller fills that first. ReloadList swaps
// the rows without coming here, so the delegate is set once per list.
void PresentBoxSceneController::LoadPagingController(ItemType type) {
  PresentPagingController& list = GetList(static_cast<int>(type));
  list.LoadData();
  list.MRequestReceiveDelegate = [this](PresentRow row) { RequestReceive(std::move(row)); };
}

// Counts ListDataSource, not what GetListData returns. Seven rows give a badge reading 7; no rows
// switch it off with an empty text.
void PresentBoxSceneController::SetTabBadge(ItemType type) {
  if (!_presentTabViewController) return;
  const size_t count = GetList(static_cast<int>(type)).ListDataSource.size();
  _presentTabViewController->SetBadge(static_cast<int>(type), count > 0,
                                      count > 0 ? std::to_string(count) : "");
}

// Fetches everything again but rebuilds the rows and badge of `type` alone. KeepUserReply comes
// first, since BuildTabRows and SetUserStatus read the kept reply, and the badge follows the new
// rows it counts. A failed request leaves the old rows, badge and counts in place.
Routine PresentBoxSceneController::ReloadList(int type) {
  const auto reply = co_await RequestUser(this, GetUserBatch());
  if (!reply) co_return;
  KeepUserReply(*reply);
  PresentPagingController& list = GetList(type);
  list.ListDataSource = BuildTabRows(static_cast<ItemType>(type));
  list.Sort(false);
  SetTabBadge(static_cast<ItemType>(type));
  SetUserStatus();
  CoreManager::Instance().UserBadge().RefreshRequest();
}

// Handing over the masters and the present map spares the history its own master request; the tab
// becomes its item type.
void PresentBoxSceneController::OnClickHistory() {
  PresentBoxHistoryEntry::ChangeScene({_masterApiResponse, _presents, currentTab});
}

void PresentBoxSceneController::StartTutorial() {
  if (!_tutorial) {
    LogError("the present box has no tutorial");
    return;
  }
  tutorial::TutorialControllerBase::Open(_tutorial,
                                         tutorial::TutorialControllerBase::Type::PresentBox);
}

// Sends one receive, for a single present or a whole tab. For a tab `item` may be null, as nothing
// reads it: the id list stays empty, and the tab's type goes out with "limit" if the list is
// filtered, else "all". A single present sends its id, its own type and "select". An empty result
// means that no reply came; refusals arrive in ErrorCds and Status.
Task<Option<PresentReceive>> PresentBoxSceneController::RequestReceiveCore(PresentRow item,
                                                                           bool isAll) {
  JsonArray chosen;
  std::string type = GetItemTypeName(currentTab);
  std::string how = GetList(currentTab).IsFilter() ? "limit" : "all";
  if (!isAll) {
    chosen.push_back(JsonObject{{"user_present_id", item->UserPresentId}});
    type = item->GetType();
    how = "select";
  }
  const JsonObject params{
      {"present_type", type},
      {"present_list_acquired_at", static_cast<int32_t>(_presentListResponseTimestamp)},
      {"present_list", chosen},
      {"receive_type", how}};
  UIManager::Instance().InputNG();
  const auto reply = co_await RequestUser(this, {{"present/receive", params}});
  // Runs before the reply is tested, so that a failed request does not skip it.
  UIManager::Instance().InputOK();
  if (!reply) co_return {};
  co_return PresentReceive::FromJson(reply->GetObject("present/receive"));
}

// Picks text, button and follow-up from the error codes, using its arguments alone. A reply with
// no code but an unexpected status takes the same branch as several codes.
PresentBoxSceneController::Message PresentBoxSceneController::GetReceiveErrorMessage(
    const PresentReceive& receive, bool isAll, int tabType, int tabRows) {
  const std::string title = Localize("PRESENT_TITLE_ERROR_01");
  // Presents may have been received before the failures: the tab shows what is left.
  if (receive.ErrorCds.size() != 1) return {title, Localize("PRESENT_ERROR_SEVERAL"), true};
  const std::string& code = receive.ErrorCds.front();
  // This code offers closet room. A single present, or a tab of which nothing was received, gets
  // the plain error without a reload. With 30 of 50 rows received, the message names 30 and the 20
  // left, and asks for a reload.
  if (code == "1020") {
    const int64_t received = receive.CountReceived();
    const std::string button = Localize("TO_PURCHASE");
    if (!isAll || received < 1) {
      return {title, Localize("PRESENT_ERROR_01"), false, button, PurchaseDialogHash};
    }
    return {
        Localize("PRESENT_CONFIRM_RECEIPT_COMPLETE"),
        Localize("PRESENT_MODAL_09", received, GetItemTypeJpString(tabType), tabRows - received),
        true, button, PurchaseDialogHash};
  }
  // For 1301 to 1303 the list stays as it is, while 1304 and 1305 fetch it again. So does a code
  // that is not in this table, whose message shows the code itself.
  static const struct {
    const char* code;
    const char* key;
    bool isReload;
  } kErrors[] = {{"1301", "PRESENT_ERROR_02", false},
                 {"1302", "PRESENT_ERROR_03", false},
                 {"1303", "PRESENT_ERROR_04", false},
                 {"1304", "PRESENT_ERROR_05", true},
                 {"1305", "PRESENT_ERROR_06", true}};
  for (const auto& error : kErrors) {
    if (code == error.code) return {title, Localize(error.key), error.isReload};
  }
  return {title, Localize("PRESENT_ERROR_UNKNOWN", code), true};
}

Routine PresentBoxSceneController::ReceiveOne(PresentRow data) {
  const auto receive = co_await RequestReceiveCore(data, false);
  if (!receive) co_return;
  // Success takes both an empty error list and the status Received. The 0 for the rows goes
  // unread, since a single present returns before the remainder is worked out.
  if (!receive->ErrorCds.empty() || receive->Status != PresentReceive::Received) {
    co_await ShowMessage(GetReceiveErrorMessage(*receive, false, currentTab, 0));
    co_return;
  }
  co_await ShowMessage({Localize("PRESENT_CONFIRM_RECEIPT_COMPLETE"),
                        Localize("PRESENT_MODAL_03", data->ItemName), true});
}

Routine PresentBoxSceneController::ConfirmReceiveAll() {
  // Answers a tab with nothing listed by a notice, without a request.
  if (GetList(currentTab).GetListData().empty()) {
    co_await ShowMessage({Localize("TITLE_INFORMATION"), Localize("PRESENT_MODAL_06")});
    co_return;
  }
  const auto dialog =
      CreateDialog<ConfirmReceiptDialogController>(_confirmReceiptAllDialogController);
  const int button = co_await AwaitButton(dialog);
  dialog->Object().Destroy();
  if (button == ButtonTypeOk) co_await RequestAllReceive();
}

Routine PresentBoxSceneController::RequestAllReceive() {
  // Count and tab are taken before the request, so the message fits what was confirmed even if
  // currentTab or the list changes during the wait.
  const int shown = static_cast<int>(GetList(currentTab).GetListData().size());
  const int tab = currentTab;
  const auto receive = co_await RequestReceiveCore(nullptr, true);
  if (!receive) co_return;
  const bool isDone = receive->Status == PresentReceive::Received ||
                      receive->Status == PresentReceive::ReceivedUpToTheCap;
  if (!receive->ErrorCds.empty() || !isDone) {
    const int rows = static_cast<int>(GetList(tab).ListDataSource.size());
    co_await ShowMessage(GetReceiveErrorMessage(*receive, true, tab, rows));
    co_return;
  }
  // At the cap the text is 100 whatever was listed; otherwise 37 listed rows read 37.
  const std::string count = receive->Status == PresentReceive::ReceivedUpToTheCap
                                ? std::string("100")
                                : std::to_string(shown);
  co_await ShowMessage({Localize("PRESENT_CONFIRM_RECEIPT_COMPLETE"),
                        Localize("PRESENT_MODAL_04", count, GetItemTypeJpString(tab)), true});
}

/// The common dialog, and what its buttons lead to.
Routine PresentBoxSceneController::ShowMessage(Message message) {
  const auto dialog =
      CreateDialog<ConfirmReceiptCommonDialogController>(_confirmReceiptCommonDialogController);
  // The positive button shows only if the message has a label for it.
  dialog->SetData(nullptr, message.title, message.text, message.isReload, !message.button.empty(),
                  message.button, message.hash);
  const int button = co_await AwaitButton(dialog);
  // Copied out before Destroy, because the branches below still need both values.
  const bool isReload = dialog->IsReload;
  const int hash = dialog->Hash;
  dialog->Object().Destroy();
  // A purchase takes over the pending reload through its argument. If that dialog is closed
  // instead, the last branch reloads when the message asked for it. With the shop's hash there is
  // no reload, whichever button was pressed.
  if (hash == PurchaseDialogHash && button == ButtonTypeOk) {
    co_await ShowBuyDialog(isReload);
  } else if (hash == GoToShopDialogHash && button == ButtonTypeOk) {
    GemShopRootController::ChangeScene();
  } else if (isReload && hash != GoToShopDialogHash) {
    co_await ReloadList(currentTab);
  }
}

// Looks at the current tab's rows alone, so selections in other tabs do not count.
std::vector<int64_t> PresentBoxSceneController::GetSelectPresentList() const {
  std::vector<int64_t> ids;
  for (const PresentRow& row : GetList(currentTab).ListDataSource) {
    if (row->check.Select) ids.push_back(row->UserPresentId);
  }
  return ids;
}

// The ids are collected once, before the dialog, so the number shown and the presents deleted are
// the same set. Counts of 1 to 100 go on to the dialog; 0 and 101 each end in a notice without a
// request.
Routine PresentBoxSceneController::ConfirmDelete() {
  std::vector<int64_t> ids = GetSelectPresentList();
  const int count = static_cast<int>(ids.size());
  if (count > DeleteAvatarMaxCount) {
    co_await ShowMessage({Localize("TITLE_INFORMATION"), Localize("PRESENT_MODAL_13", count)});
    co_return;
  }
  if (count == 0) {
    co_await ShowMessage({Localize("TITLE_INFORMATION"), Localize("PRESENT_MODAL_12")});
    co_return;
  }
  const auto dialog = CreateDialog<ConfirmDeleteDialogController>(_confirmDeleteDialogController);
  dialog->SetCount(count);
  const int button = co_await AwaitButton(dialog);
  dialog->Object().Destroy();
  if (button == ButtonTypeOk) co_await RequestDelete(std::move(ids));
}

// The completion dialog shows how many ids were sent, not a number from the reply. A failed
// request returns before that dialog and the reload.
Routine PresentBoxSceneController::RequestDelete(std::vector<int64_t> ids) {
  JsonArray list;
  for (int64_t id : ids) list.push_back(JsonObject{{"user_present_id", id}});
  UIManager::Instance().InputNG();
  const auto reply = co_await RequestUser(this, {{"present/delete", {{"present_list", list}}}});
  UIManager::Instance().InputOK();
  if (!reply) co_return;
  const auto dialog =
      CreateDialog<ConfirmDeleteCompleteDialogController>(_confirmDeleteCompleteDialogController);
  dialog->SetCount(static_cast<int>(ids.size()));
  co_await AwaitButton(dialog);
  dialog->Object().Destroy();
  GetList(currentTab).DeleteStyleSet();
  co_await ReloadList(currentTab);
}

// Needs the shop row looked up in Start. `isReload` carries a reload that an earlier message still
// owes.
Routine PresentBoxSceneController::ShowBuyDialog(bool isReload) {
  if (!_closetShopInstance) {
    // This message keeps the default hash, so answering it cannot lead back here, and ShowMessage
    // does the owed reload.
    co_await ShowMessage(
        {Localize("TITLE_INFORMATION"), Localize("PRESENT_CLOSET_NOT_ON_SALE"), isReload});
    co_return;
  }
  const auto status = shop::UserStatus::FromJson(_userApiResponse.GetObject(kStatus),
                                                 _userApiResponse.GetTimestamp());
  const shop::PurchaseResult result =
      co_await closet::BuyClosetRoom(this, *_closetShopInstance, status, _items,
                                     shop::ShortageTexts{.titleKey = "PRESENT_MODAL_TITLE_02",
                                                         .messageKey = "PRESENT_MODAL_07",
                                                         .buttonKey = "PRESENT_MODAL_08"},
                                     formats::Digits::Plain);
  // Leaving the scene starts no reload. A purchase reloads the avatar tab whichever tab is open,
  // and ReloadList renews the closet counts with it; otherwise only an owed reload runs.
  if (result.isLeaving) co_return;
  if (result.bought) {
    co_await ReloadList(static_cast<int>(ItemType::avatar));
  } else if (isReload) {
    co_await ReloadList(currentTab);
  }
}

}  // namespace presents

}  // namespace meridian
