/*
 * Looks a player up by a typed code and shows either one row or one line of error text. A tap on
 * the search button hands the input to `RunSearch`, which checks it locally, sends the request
 * through the screen's flow context and fills `_cell`. The code here never leaves `_cell` and
 * `_errorText` active together. `Update` reads those two flags to place the block, so the layout
 * keeps no state of its own.
 */
#include "scenes/friend/common/friend_search_id_search_control.h"

#include <regex>

#include "core/user/user_config.h"
#include "platform/controls/button.h"
#include "platform/controls/text_input.h"
#include "platform/input/clipboard.h"
#include "platform/text/text.h"
#include "scenes/friend/common/friend_list_screen.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian {

MERIDIAN_COMPONENT(FriendSearchIDSearchControl);

void FriendSearchIDSearchControl::Describe(Schema<FriendSearchIDSearchControl>& schema) {
  using Self = FriendSearchIDSearchControl;
  schema.Field("_root", &Self::_root);
  schema.Field("_idSearchInputField", &Self::_idSearchInputField);
  schema.Field("_searchButton", &Self::_searchButton);
  schema.Field("_userIdText", &Self::_userIdText);
  schema.Field("_cell", &Self::_cell);
  schema.Field("_idCopyModal", &Self::_idCopyModal);
  schema.Field("_position1", &Self::_position1);
  schema.Field("_position2", &Self::_position2);
  schema.Field("_position3", &Self::_position3);
  schema.Field("_errorText", &Self::_errorText);
  schema.Handler("DoIdCopy", &Self::DoIdCopy);
  schema.Handler("DoFriendSearch", &Self::DoFriendSearch);
}

Routine FriendSearchIDSearchControl::Start() {
  _cell->Object().SetActive(false);
  _errorText->Object().SetActive(false);
  _userIdText->SetText(UserConfig::GetFrinendSearchCode());
  co_return;
}

void FriendSearchIDSearchControl::Update() {
  // Worked out anew on each update from the active flags, so code that hides or shows the row or
  // the text moves the block without telling it.
  const Ref<GameObject>& marker = _cell->Object().IsActive()        ? _position1
                                  : _errorText->Object().IsActive() ? _position3
                                                                    : _position2;
  Object().SetWorldPosition(marker->GetWorldPosition());
  _searchButton->SetInteractable(!_idSearchInputField->GetText().empty());
}

void FriendSearchIDSearchControl::DoIdCopy() { StartRoutine(RunIdCopy()); }

Routine FriendSearchIDSearchControl::RunIdCopy() {
  const Ref<Modal> told = CreateDialog<Modal>(_idCopyModal);
  // The copy is made before the wait, so it stands however the modal is answered.
  Clipboard::SetText(UserConfig::GetFrinendSearchCode());
  co_await AwaitButton(told);
}

void FriendSearchIDSearchControl::DoFriendSearch() {
  // `RunSearch` takes the code by value, so typing on during the request does not change what is
  // being searched.
  StartRoutine(RunSearch(_idSearchInputField->GetText()));
}

void FriendSearchIDSearchControl::CatchError(const std::string& message) {
  _cell->Object().SetActive(false);
  _errorText->Object().SetActive(true);
  _errorText->SetText(message);
}

void FriendSearchIDSearchControl::Refresh(const FriendPtr& target, bool hide) {
  // `target` is not read when `hide` is set. Otherwise the player is matched by code, so a
  // different object for the same player still updates the row, and just the status is taken over
  // from it.
  if (hide) {
    _cell->Object().SetActive(false);
  } else if (_cell->Model() && _cell->Model()->friend_search_code == target->friend_search_code) {
    _cell->Model()->status = target->status;
    _cell->UpdateContent(_cell->Model());
  }
}

Routine FriendSearchIDSearchControl::RunSearch(std::string code) {
  if (code.empty()) co_return;
  // Her own code finds nobody to befriend; another case of it goes to the server.
  if (code == UserConfig::GetFrinendSearchCode()) {
    CatchError(Localize("FRIEND_SEARCH_SELF_ID_ERROR"));
    co_return;
  }
  // Built once, on the first search that gets here. The whole code must match: "ab12" goes on to
  // the server, while "ab 12" and "ab-12" are turned down without a request.
  static const std::regex kCode("^[a-zA-Z0-9]+$");
  if (!std::regex_match(code, kCode)) {
    CatchError(Localize("FRIEND_ID_SEARCH7"));
    co_return;
  }
  const FriendFlowContext context = _root->FlowContext();
  // A reference into the circle, which must therefore be set and must outlast the request.
  const SearchKeys& keys = context.circle->flows.search;
  // A copy, because the typed code is added to it and the keys serve later searches too.
  JsonObject params = keys.extra;
  params.Set("friend_search_code", code);
  std::string refused;
  const auto found = co_await context.Send(keys.action, std::move(params), keys.codes, &refused);
  if (!found) {
    // A status listed in `keys.codes` arrives in `refused` and becomes the text. With `refused`
    // empty the row and the text stay as they were.
    if (!refused.empty()) CatchError(Localize("FRIEND_ID_SEARCH7"));
    co_return;
  }
  _errorText->Object().SetActive(false);
  _cell->Object().SetActive(true);
  _cell->UpdateContent(Friend::MakeByFriendStatusAPI(*found));
}

}  // namespace meridian
