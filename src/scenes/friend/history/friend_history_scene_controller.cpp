/*
 * Shows the message history in two lists, lets the player reply or open a profile, and deletes the
 * messages she ticks. Start loads the messages and then the master data before it reveals the
 * screen. Rows and lists share the message objects, so a tick made in a row is what Ticked() later
 * collects. The delete mode has no flag of its own: it is the active state of _deleteLayer, which
 * the rows read through _root. _busy keeps a reply and a deletion from running together.
 */
#include "scenes/friend/history/friend_history_scene_controller.h"

#include "core/ui_manager/header_controller.h"
#include "core/user/user_config.h"
#include "foundation/text/date_time.h"
#include "foundation/text/game_formats.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "scenes/friend/common/friend_badge_manager.h"
#include "scenes/friend/common/friend_list_screen.h"
#include "scenes/friend/common/panel_tab_view.h"
#include "scenes/friend/friend_top_scene_control.h"
#include "scenes/friend/profile/friend_profile_scene_controller.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/thumbnail_loader.h"

namespace meridian {

// The lists.

MERIDIAN_COMPONENT(FriendHistoryViewController);
MERIDIAN_COMPONENT(FriendHistoryAllViewController);

void FriendHistoryViewController::Describe(Schema<FriendHistoryViewController>& schema) {
  schema.Inherit<ListViewBase>();
  schema.Field("_cautionText", &FriendHistoryViewController::_cautionText);
}

void FriendHistoryViewController::LoadMessages(std::vector<FriendMessagePtr> listData) {
  LoadData(std::move(listData));
  GoToTop();
}

// The ticks live in the messages and not in the rows, so this also clears those scrolled out of
// view.
void FriendHistoryViewController::CheckAllDisable() {
  for (const FriendMessagePtr& message : GetData()) message->checkDelete = false;
  UpdateContents();
  GoToTop();
}

void FriendHistoryViewController::Update() { _cautionText->SetActive(GetData().empty()); }

// The rows.

MERIDIAN_COMPONENT(FriendHistoryViewCell);
MERIDIAN_COMPONENT(FriendHistoryAllViewCell);

void FriendHistoryViewCell::Describe(Schema<FriendHistoryViewCell>& schema) {
  using Self = FriendHistoryViewCell;
  schema.Field("_friendPanel", &Self::_friendPanel);
  schema.Field("_avatar", &Self::_avatar);
  schema.Field("_friendNameText", &Self::_friendNameText);
  schema.Field("_selfIntfoMessageText", &Self::_selfIntfoMessageText);
  schema.Field("_dateTimeText", &Self::_dateTimeText);
  schema.Field("_checkMark", &Self::_checkMark);
  schema.Field("_checkEnableMark", &Self::_checkEnableMark);
  // From here on the fields may be missing from a template. Only _replyButton and _myPanel are
  // tested before use, so a template with _myPanel needs the other _my fields as well.
  schema.Optional("_replyButton", &Self::_replyButton);
  schema.Optional("_myPanel", &Self::_myPanel);
  schema.Optional("_myAvatar", &Self::_myAvatar);
  schema.Optional("_myNameText", &Self::_myNameText);
  schema.Optional("_myselfIntfoMessageText", &Self::_myselfIntfoMessageText);
  schema.Optional("_mydateTimeText", &Self::_mydateTimeText);
  schema.Optional("_myCheckMark", &Self::_myCheckMark);
  schema.Optional("_myCheckEnableMark", &Self::_myCheckEnableMark);
  schema.Field("_shift_quantity", &Self::_shift_quantity);
  schema.Handler("CheckToggle", &Self::CheckToggle);
  schema.Handler("OnClickAvatarThumbnail", &Self::OnClickAvatarThumbnail);
  schema.Handler("OnClickReply", &Self::OnClickReply);
}

std::string FriendHistoryViewCell::DateTimeFormat(int64_t timestamp) {
  return formats::DateTimeText(UnixTime::FromUnixTime(timestamp));
}

// Binds the row to a message and fills the one panel that is shown. Ticks and panel positions are
// left to Update, since they change without a new binding.
void FriendHistoryViewCell::UpdateContent(const FriendMessagePtr& itemData) {
  model = itemData;
  if (!_root) _root = Object().GetComponentInParent<FriendHistorySceneController>();
  const FriendMessage::Message& message = *itemData;
  // Without a panel of her own in the template, even a message from the player is drawn on the
  // friend's panel.
  const bool mine = _myPanel && message.sender_type == FriendMessage::Message::SenderTypeMe;
  if (_myPanel) _myPanel->SetActive(mine);
  _friendPanel->SetActive(!mine);
  // Run by the loader, since a hidden tab's rows cannot run routines. The newest binding's picture
  // wins over a late one for the row's earlier message.
  const Ref<ThumbnailLoader> loader = _root->AvatarLoader();
  // On the player's own panel the picture is hers, but the nickname is that of the addressee,
  // hence the "TO" text.
  if (mine) {
    loader->StartRoutine(loader->LoadSprite(UserConfig::GetFrinendSearchCode(), _myAvatar));
    _myNameText->SetText(Localize("FRIEND_HISTORY_TO", message.nickname));
    _myselfIntfoMessageText->SetText(message.message_text);
    _mydateTimeText->SetText(DateTimeFormat(message.send_date));
  } else {
    loader->StartRoutine(loader->LoadSprite(message.friend_search_code, _avatar));
    _friendNameText->SetText(Localize("FRIEND_HISTORY_FROM", message.nickname));
    _selfIntfoMessageText->SetText(message.message_text);
    _dateTimeText->SetText(DateTimeFormat(message.send_date));
  }
  // Rows are reused for other messages, so the button is set both ways at each binding. It shows
  // only for messages sent by a friend.
  if (_replyButton) {
    _replyButton->Object().SetActive(message.sender_type ==
                                     FriendMessage::Message::SenderTypeFriend);
  }
}

void FriendHistoryViewCell::Update() {
  // A row that has not been bound yet has neither message nor scene to follow.
  if (!model || !_root) return;
  const bool deleting = _root->IsDeleteMode();
  // The panels stand where the template laid them out while ticking, and slide over the tick
  // column otherwise.
  if (!_panelPlace) _panelPlace = _friendPanel->GetAnchoredPosition();
  const Vec2 place = *_panelPlace + Vec2{deleting ? 0 : _shift_quantity, 0};
  // Both panels are moved, but the tick box appears only with the panel that is shown.
  for (const auto& [panel, box, tick] : {std::tuple{_friendPanel, _checkMark, _checkEnableMark},
                                         std::tuple{_myPanel, _myCheckMark, _myCheckEnableMark}}) {
    if (!panel) continue;
    panel->SetAnchoredPosition(place);
    box->SetActive(deleting && panel->IsActive());
    tick->SetActive(model->checkDelete);
  }
}

// Changes the message alone; Update draws the mark from it, and the scene's Update enables the
// confirm button.
void FriendHistoryViewCell::CheckToggle() {
  if (model) model->checkDelete = !model->checkDelete;
}

// Does nothing while messages are being ticked. The profile gets a callback that opens the history
// again.
void FriendHistoryViewCell::OnClickAvatarThumbnail() {
  if (!model || _root->IsDeleteMode()) return;
  FriendProfileSceneController::ChangeSceneFromFriend(
      model->friend_search_code, [] { FriendHistorySceneController::ChangeScene(); });
}

void FriendHistoryViewCell::OnClickReply() {
  if (model) _root->Reply(model);
}

// The scene.

MERIDIAN_COMPONENT(FriendHistorySceneController);

void FriendHistorySceneController::Describe(Schema<FriendHistorySceneController>& schema) {
  using Self = FriendHistorySceneController;
  schema.Field("_deleteLayer", &Self::_deleteLayer);
  schema.Field("_deleteButton", &Self::_deleteButton);
  schema.Field("_deleteConfirmButton", &Self::_deleteConfirmButton);
  schema.Field("_cancelButton", &Self::_cancelButton);
  schema.Field("_viewControl", &Self::_viewControl);
  schema.Field("_friendHistoryViewController", &Self::_friendHistoryViewController);
  schema.Field("_friendHistoryAllViewController", &Self::_friendHistoryAllViewController);
  schema.Field("_thumbnailLoader", &Self::_thumbnailLoader);
  schema.Field("_dialog", &Self::_dialog);
  schema.Handler("DeleteStyleSet", &Self::DeleteStyleSet);
  schema.Handler("CancelList", &Self::CancelList);
  schema.Handler("OnClickDeleteConfirm", &Self::OnClickDeleteConfirm);
}

// Each load must succeed before the next step, and a failure ends the routine before Reveal. The
// masters are needed later, when RunReply binds its dialog.
Routine FriendHistorySceneController::Start() {
  co_await CoverScreen();
  if (!co_await ReloadMessages()) co_return;  // A notice leads back to the title.
  const auto masters = co_await RequestMaster(this, {{"chara/mst"}, {"card/mst"}});
  if (!masters) co_return;
  _masters.Initialize(masters->GetRows("chara/mst"), masters->GetRows("card/mst"));
  // Sets the starting state, with the delete button usable and the delete layer hidden.
  CancelList();
  co_await SetUpHeader("FRIEND_HISTORY_TITLE");
  UIManager::Instance().Header()->SetOnClickBack([] { FriendTopSceneControl::ChangeScene(); });
  Reveal();
}

// Loads both lists afresh and gives false, with the lists untouched, if the requests fail.
Task<bool> FriendHistorySceneController::ReloadMessages() {
  std::vector<RequestData> requests;
  // The order matters, as the replies are read by position: key 0 fills the first list and key 1
  // the second.
  for (const int key : {0, 1}) {
    JsonObject params{{"message_key", key}};
    if (!UserConfig::GetFixedPhraseMessageDispFlg()) params.Set("greeting_mask_flg", 1);
    requests.push_back(RequestData::User({{"friendmessage/list", params}}));
  }
  // The received messages and all of them are asked for together.
  const auto replies = co_await RequestTogether(this, std::move(requests));
  if (!replies) co_return false;
  std::vector<std::vector<FriendMessagePtr>> lists;
  const FriendMessage received((*replies)[0].GetObject("friendmessage/list"));
  for (const Response& reply : *replies) {
    const FriendMessage messages(reply.GetObject("friendmessage/list"));
    std::vector<FriendMessagePtr>& list = lists.emplace_back();
    for (const FriendMessage::Message& message : messages.message_list) {
      // Each list gets its own copies. A message that is in both is two objects, so ticking it in
      // one tab does not tick it in the other.
      list.push_back(std::make_shared<FriendMessage::Message>(message));
    }
  }
  _friendHistoryViewController->LoadMessages(std::move(lists[0]));
  _friendHistoryAllViewController->LoadMessages(std::move(lists[1]));
  // The received messages are read now, for the hub's mark.
  FriendBadgeManager badges;
  badges.Initialize().SetFriendmessage(received);
  co_return true;
}

bool FriendHistorySceneController::IsDeleteMode() const { return _deleteLayer->IsActive(); }

// Clears the ticks on the way in, because CancelList leaves them set. Otherwise a tick from an
// abandoned deletion would count in the next one.
void FriendHistorySceneController::DeleteStyleSet() {
  _deleteButton->SetInteractable(false);
  _deleteLayer->SetActive(true);
  _friendHistoryViewController->CheckAllDisable();
  _friendHistoryAllViewController->CheckAllDisable();
}

void FriendHistorySceneController::CancelList() {
  _deleteButton->SetInteractable(true);
  _deleteLayer->SetActive(false);
}

// Searches both lists, whichever tab is shown. Since a change of tab ends the delete mode and
// entering it clears both lists, ticks from one tab do not reach a deletion begun in the other.
std::vector<FriendMessagePtr> FriendHistorySceneController::Ticked() const {
  std::vector<FriendMessagePtr> ticked;
  // Both are turned into references to the base class, since the elements of a braced list in a
  // range-based loop must share one type.
  for (const auto& view : {Ref<FriendHistoryViewController>(_friendHistoryViewController),
                           Ref<FriendHistoryViewController>(_friendHistoryAllViewController)}) {
    for (const FriendMessagePtr& message : view->GetData()) {
      if (message->checkDelete) ticked.push_back(message);
    }
  }
  return ticked;
}

void FriendHistorySceneController::Update() {
  // Changing the tab leaves the delete mode.
  if (_viewControl->SelectedIndex() != _shownTab) {
    _shownTab = _viewControl->SelectedIndex();
    CancelList();
  }
  _deleteConfirmButton->SetInteractable(IsDeleteMode() && !Ticked().empty());
}

// _busy is set before the routine starts, so a second tap cannot open another dialog.
void FriendHistorySceneController::OnClickDeleteConfirm() {
  if (_busy || Ticked().empty()) return;
  _busy = true;
  StartRoutine(DoDelete());
}

Routine FriendHistorySceneController::DoDelete() {
  const auto dialog = CreateDialog<FriendActionModal>(_dialog);
  dialog->BindNobody();
  dialog->SetLook({.title = Localize("FRIEND_HISTORY_DELETE_ASK_TITLE"),
                   .announce = Localize("FRIEND_HISTORY_DELETE_ASK"),
                   .positive = Localize("FRIEND_HISTORY_DELETE")});
  const int answer = co_await AwaitButton(dialog);
  if (dialog) dialog->CloseDestroy();
  // Here 0 is the positive button. Any other answer frees _busy and keeps the ticks and the delete
  // mode, so the player can go on choosing.
  if (answer != 0) {
    _busy = false;
    co_return;
  }
  JsonArray list;
  for (const FriendMessagePtr& message : Ticked()) {
    list.push_back(JsonObject{{"user_social_id", message->user_social_id}});
  }
  std::string refused;
  // Code 0106 is handed over so that it comes back in refused and can be treated like a deletion.
  const auto done = co_await SendFriendAction(this, "friendmessage/delete",
                                              {{"message_list", list}}, {"0106"}, &refused);
  // Deleted, or gone already; any other failure has taken the common path.
  if (!done && refused != "0106") co_return;
  // ShowFriendError serves here as the plain notice that the deletion is finished.
  co_await ShowFriendError(_dialog, Localize("FRIEND_HISTORY_DELETED_TITLE"),
                           Localize("FRIEND_HISTORY_DELETED"));
  CancelList();
  // The lists are loaded again rather than edited, which also sets the hub's mark from the new
  // reply.
  co_await ReloadMessages();
  _busy = false;
}

// Called by a row's reply button, and ignored during the delete mode or while another action runs.
void FriendHistorySceneController::Reply(FriendMessagePtr message) {
  if (_busy || IsDeleteMode()) return;
  _busy = true;
  StartRoutine(RunReply(std::move(message)));
}

// The message is taken by value, so the routine keeps it alive across its waits. Its sender's
// status is requested first, because the dialog is bound to a whole Friend and not to a message.
Routine FriendHistorySceneController::RunReply(FriendMessagePtr message) {
  std::string refused;
  const auto status = co_await SendFriendAction(
      this, "friend/status",
      {{"friend_search_code", message->friend_search_code}, {"user_status_type", 1}}, {}, &refused);
  if (!status) co_return;  // The common notice leads to the title.
  const FriendPtr addressee = Friend::MakeByFriendStatusAPI(*status);
  const auto dialog = CreateDialog<FriendActionModal>(_dialog);
  dialog->Bind(addressee, _masters, _thumbnailLoader);
  // A reply leaves the lists as they are until they are loaded again.
  co_await RunFriendMessage(this, _dialog, dialog, addressee);
  _busy = false;
}

}  // namespace meridian
