/*
 * Fills the shared friend dialog and sends the requests behind its buttons. A caller binds a
 * player, or nobody, sets a look for the current step and waits for a button; the same dialog can
 * then take another look for the next step. Notices use the dialog without a player. Requests hold
 * the input lock for as long as they run and report a refusal through a string that the caller
 * owns.
 */
#include "scenes/friend/common/friend_action_modal.h"

#include "core/screen.h"
#include "foundation/text/format.h"
#include "foundation/text/game_formats.h"
#include "foundation/text/strings.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/controls/text_input.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/thumbnail_loader.h"

namespace meridian {
namespace {

// Groups the digits in thousands: 12345 becomes "12,345", and 0 stays "0".
std::string Gold(int value) { return Format("{0:#,0}", value); }

// Ties the lock to a scope, so input is released on every way out, including an early co_return.
// It cannot be copied, because a copy would release input a second time.
struct InputLock {
  InputLock() { UIManager::Instance().InputNG(); }
  ~InputLock() { UIManager::Instance().InputOK(); }
  InputLock(const InputLock&) = delete;
  InputLock& operator=(const InputLock&) = delete;
};

}  // namespace

MERIDIAN_COMPONENT(FriendActionModal);

void FriendActionModal::Describe(Schema<FriendActionModal>& schema) {
  using Self = FriendActionModal;
  schema.Inherit<Modal>();
  schema.Field("_player", &Self::_player);
  schema.Field("_avatar", &Self::_avatar);
  schema.Field("_nickname", &Self::_nickname);
  schema.Field("_introduction", &Self::_introduction);
  schema.Field("_charaName", &Self::_charaName);
  schema.Field("_announceText", &Self::_announceText);
  schema.Field("_message", &Self::_message);
  schema.Field("_gold", &Self::_gold);
  schema.Field("_beforeText", &Self::_beforeText);
  schema.Field("_afterText", &Self::_afterText);
  schema.Field("_noGoldGetText", &Self::_noGoldGetText);
  schema.Field("_positive", &Self::_positive);
  schema.Field("_negative", &Self::_negative);
  schema.Field("_close", &Self::_close);
}

void FriendActionModal::Bind(const FriendPtr& player, const FriendMasters& masters,
                             Ref<ThumbnailLoader> loader, const std::string& detail) {
  // Undoes an earlier BindNobody, which hides this block.
  _player->SetActive(true);
  _nickname->SetText(player->nickname);
  _introduction->SetText(detail.empty() ? JoinLines(player->introduction) : detail);
  // The status block: the partner, then charm and friendship on one line. A circle's own line
  // (an event's parameter and charm) stands for the hub's points.
  std::string status =
      Localize("FRIEND_PROFILE_PARTNER_NAME") + masters.CharaName(player->chara_cd);
  // An empty detail changes two things: the introduction takes the line under the name, and the
  // points are added to the status.
  if (detail.empty()) {
    status +=
        "\n" +
        formats::Labelled(Localize("FRIEND_PROFILE_CHARM"), formats::Amount(player->avatar_point)) +
        "　" +
        formats::Labelled(Localize("FRIEND_PROFILE_FRIENDSHIP"),
                          formats::Amount(player->minigame_point));
  }
  _charaName->SetText(status);
  // Run by the loader, which is awake while this dialog is still hidden.
  loader->StartRoutine(loader->LoadSprite(player->friend_search_code, _avatar));
}

void FriendActionModal::BindNobody() { _player->SetActive(false); }

// Sets every part that depends on the step, shown or hidden, so nothing of an earlier look
// remains. The text of the message field is not touched; SetMessage does that.
void FriendActionModal::SetLook(const Look& look) {
  SetTitle(look.title);
  _announceText->SetText(look.announce);
  for (const auto& [button, label] :
       {std::pair{_positive, look.positive}, std::pair{_negative, look.negative}}) {
    // An empty label hides the button, and the label is written only for a button that is shown.
    button->Object().SetActive(!label.empty());
    if (!label.empty())
      button->Object().FindDescendant("ButtonText")->GetComponent<Text>()->SetText(label);
  }
  _close->Object().SetActive(look.close);
  _message->Object().SetActive(look.input);
  _message->SetReadOnly(!look.inputEditable);
  // The amounts and the no-gold text exclude each other, and without a gold value both are hidden.
  // With gold {100, 150} the amounts show 100 and 150, unless showNoGold is set.
  _gold->SetActive(look.gold && !look.showNoGold);
  _noGoldGetText->Object().SetActive(look.gold && look.showNoGold);
  if (look.gold) {
    _beforeText->SetText(Gold(look.gold->first));
    _afterText->SetText(Gold(look.gold->second));
  }
}

const std::string& FriendActionModal::GetMessage() const { return _message->GetText(); }
void FriendActionModal::SetMessage(const std::string& text) { _message->SetText(text); }

Task<int> ShowFriendError(Template dialogTemplate, std::string title, std::string message) {
  const auto dialog = CreateDialog<FriendActionModal>(dialogTemplate);
  dialog->BindNobody();
  // Both labels stay empty and close keeps its default of true, so the close button is the only
  // one shown.
  dialog->SetLook({.title = std::move(title), .announce = std::move(message)});
  const int answer = co_await AwaitButton(dialog);
  if (dialog) dialog->CloseDestroy();
  co_return answer;
}

Task<Option<JsonObject>> SendFriendAction(Component* host, std::string action, JsonObject params,
                                          std::vector<std::string> codes, std::string* refused,
                                          ErrorHandlers common) {
  // The common handlers go in first, so a code listed in codes replaces a common handler for the
  // same code.
  ErrorHandlers handlers = std::move(common);
  for (const std::string& code : codes) {
    // The handler keeps the bare pointer, so the caller's string has to live until this task has
    // ended. It is written only when one of these codes arrives.
    handlers[code] = {host, [refused](const WWWRecoverbleError& e) { *refused = e.Status; }};
  }
  // One request at a time: a second tap finds input locked until this one has ended.
  const InputLock lock;
  const auto reply = co_await RequestUser(host, {{action, std::move(params)}}, handlers);
  if (!reply) co_return {};
  // The action name was copied into the request above and not moved, because it is needed again
  // here to find its part of the reply.
  co_return reply->GetObject(action);
}

}  // namespace meridian
