/*
 * Runs the friend list screens, whose differences come from a named spec: which lists to request,
 * which buttons a row has, which sorts are offered. Start loads the lists and masters and hands
 * each list to its view; the rows then bind one friend each and send their taps back to the
 * screen. The screen starts the matching flow and takes the friend off the lists when it succeeds.
 * Rows and screen share the same friend objects, so a change to a check or a greeting shows at the
 * next Update without binding again.
 */
#include "scenes/friend/common/friend_list_screen.h"

#include <algorithm>

#include "core/screen.h"
#include "foundation/log.h"
#include "foundation/text/date_time.h"
#include "foundation/text/format.h"
#include "foundation/text/game_formats.h"
#include "foundation/text/last_login_time.h"
#include "foundation/text/strings.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/friend/common/card_modal.h"
#include "scenes/friend/common/friend_badge_manager.h"
#include "scenes/friend/common/friend_search_id_search_control.h"
#include "scenes/friend/friend_entries.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pickers/picker_controller.h"
#include "ui/pictures.h"
#include "ui/thumbnail_loader.h"
#include "ui/widgets/common_button_setting.h"

namespace meridian {
namespace {

// Buttons are optional in the schema, so a layout may lack one; asking for it then does nothing.
void Show(const Ref<Button>& button, bool on) {
  if (button) button->Object().SetActive(on);
}

}  // namespace

// The row.

MERIDIAN_COMPONENT(FriendListCell);

// What each row needs is a Field; what only some layouts have is Optional, and the code tests it
// before use, directly or through Show.
void FriendListCell::Describe(Schema<FriendListCell>& schema) {
  using Self = FriendListCell;
  schema.Field("_statusLabel", &Self::_statusLabel);
  schema.Field("_statusValue", &Self::_statusValue);
  schema.Field("_dateLabelText", &Self::_dateLabelText);
  schema.Field("_anyText", &Self::_anyText);
  schema.Field("_nickName", &Self::_nickName);
  schema.Field("_avatar", &Self::_avatar);
  schema.Field("_mainPartnerImage", &Self::_mainPartnerImage);
  schema.Field("_subPartnerImage", &Self::_subPartnerImage);
  schema.Optional("_newMark", &Self::_newMark);
  schema.Optional("_messageButton", &Self::_messageButton);
  schema.Optional("_greetButton", &Self::_greetButton);
  schema.Optional("_cancelButton", &Self::_cancelButton);
  schema.Optional("_refuseButton", &Self::_refuseButton);
  schema.Optional("_acceptButton", &Self::_acceptButton);
  schema.Optional("_applyButton", &Self::_applyButton);
  schema.Optional("_applingButton", &Self::_applingButton);
  schema.Optional("_isFriendButton", &Self::_isFriendButton);
  schema.Optional("_confirmButton", &Self::_confirmButton);
  schema.Optional("_blacklistDeleteButton", &Self::_blacklistDeleteButton);
  schema.Optional("_checkToggleButton", &Self::_checkToggleButton);
  schema.Optional("_checkOn", &Self::_checkOn);
  schema.Handler("OnClickMessage", &Self::OnClickMessage);
  schema.Handler("OnClickGreet", &Self::OnClickGreet);
  schema.Handler("OnClickCancel", &Self::OnClickCancel);
  schema.Handler("OnClickRefuse", &Self::OnClickRefuse);
  schema.Handler("OnClickAccept", &Self::OnClickAccept);
  schema.Handler("OnClickApply", &Self::OnClickApply);
  schema.Handler("OnClickBlacklistDelete", &Self::OnClickBlacklistDelete);
  schema.Handler("OnClickCheck", &Self::OnClickCheck);
  schema.Handler("OnClickAvatar", &Self::OnClickAvatar);
  // The confirm button has no method of its own: it opens the profile, like a tap on the picture.
  schema.Handler("OnClickConfirm", &Self::OnClickAvatar);
  schema.Handler("OnClickMainCard", &Self::OnClickMainCard);
  schema.Handler("OnClickSubCard", &Self::OnClickSubCard);
}

std::string FriendListCell::DateTimeFormat(int64_t timestamp) {
  return formats::DateTimeText(UnixTime::FromUnixTime(timestamp));
}

void FriendListCell::UpdateContent(const FriendPtr& model) {
  _model = model;
  // Looked up at the first binding and then kept, so the row has to sit below a FriendListScreen
  // by that time.
  if (!_root) _root = Object().GetComponentInParent<FriendListScreen>();
  const Friend& player = *model;
  const FriendRowLook& look = _root->Spec().row;
  _nickName->SetText(player.nickname);
  const PackageTextureCard& cards = _root->CardPackage();
  // A row bound again takes its new pictures; a late one for the earlier player is dropped.
  for (const auto& [image, code] : {std::pair{_mainPartnerImage, player.partner_card_cd},
                                    std::pair{_subPartnerImage, player.sub_partner_card_cd}}) {
    // A card code of "c01" loads "thumbnail/c01.png". Without a code the picture is cleared, since
    // a reused row would otherwise keep the card of its earlier player.
    if (code.empty()) {
      SetPicture(image, Sprite());  // The frame behind says that there is no card.
    } else {
      LoadPicture(image, cards, Format("thumbnail/{0}.png", code));
    }
    // An empty slot is quiet when tapped.
    const Ref<GameObject> button = image->Object().GetParent();
    if (const auto setting = button ? button->GetComponentInParent<CommonButtonSetting>() : nullptr)
      setting->SetIsPlaySound(!code.empty());
  }
  StartRoutine(_root->AvatarLoader()->LoadSprite(player.friend_search_code, _avatar));
  if (_newMark) _newMark->SetActive(player.is_new);
  // Everything is hidden first, because a reused row may still show the buttons of its earlier
  // friend; the spec then turns on what this list needs.
  for (const Ref<Button>& button : {_messageButton, _greetButton, _cancelButton, _refuseButton,
                                    _acceptButton, _applyButton, _applingButton, _isFriendButton,
                                    _confirmButton, _blacklistDeleteButton, _checkToggleButton}) {
    Show(button, false);
  }
  _statusLabel->SetText(Localize("FRIEND_CELL_SELECT_CHARA_LABEL_TEXT"));
  _statusValue->SetText(_root->Masters().CharaName(player.chara_cd));

  using Button = FriendRowLook::Button;
  // From the alias above on, Button means the enum of the row look, so the loop over Ref<Button>
  // has to stay before it.
  for (const Button button : look.buttons) {
    switch (button) {
      case Button::Message:
        Show(_messageButton, true);
        break;
      case Button::Greet:
        Show(_greetButton, true);
        break;
      case Button::Cancel:
        Show(_cancelButton, true);
        break;
      case Button::Refuse:
        Show(_refuseButton, true);
        break;
      case Button::Accept:
        Show(_acceptButton, true);
        break;
      case Button::Check:
        Show(_checkToggleButton, true);
        break;
      case Button::Confirm:
        Show(_confirmButton, true);
        break;
      case Button::BlacklistDelete:
        Show(_blacklistDeleteButton, true);
        break;
      // One of three buttons stands for the state between the two players: an application under
      // way, a friendship, or, for any other status, the button to apply.
      case Button::ApplyByStatus:
        switch (player.status) {
          case FriendStatus::Penging:
          case FriendStatus::Appiel:
            Show(_applingButton, true);
            break;
          case FriendStatus::Friend:
            Show(_isFriendButton, true);
            break;
          default:
            Show(_applyButton, true);
            break;
        }
        break;
    }
  }
  using Date = FriendRowLook::Date;
  // For None the label is only hidden; its old text can stay, because a row that shows a date sets
  // it anew below.
  _dateLabelText->Object().SetActive(look.date != Date::None);
  if (look.date == Date::RequestDate) _dateLabelText->SetText(DateTimeFormat(player.request_date));
  if (look.date == Date::FriendDate) _dateLabelText->SetText(DateTimeFormat(player.friend_date));
  if (look.date == Date::LastLogin) {
    _dateLabelText->SetText(
        Localize("LASTROGIN_FORMAT", UnixTime::GetLastLoginTime(player.last_login)));
  }
  using Detail = FriendRowLook::Detail;
  // The same text field serves all three kinds, so a row shows exactly one of them.
  switch (look.detail) {
    case Detail::Introduction:
      _anyText->SetText(JoinLines(player.introduction));
      break;
    case Detail::ApplicationMessage:
      _anyText->SetText(player.message);
      break;
    case Detail::Points:
      _anyText->SetText(player.DescribePoints());
      break;
  }
}

void FriendListCell::Update() {
  // The row may be updated before its first binding, when there is no friend yet.
  if (!_model) return;
  // Read anew on each update, so a greeting sent by a flow disables the button, and the button for
  // checking all moves each mark, without a call to the row.
  if (_greetButton) _greetButton->SetInteractable(!_model->greeting_flg);
  if (_checkOn) _checkOn->SetActive(_model->check.Active());
}

void FriendListCell::OnClickMessage() { _root->Message(_model); }
void FriendListCell::OnClickGreet() { _root->Greet(_model); }
void FriendListCell::OnClickCancel() { _root->Cancel(_model); }
void FriendListCell::OnClickRefuse() { _root->Refuse(_model); }
void FriendListCell::OnClickAccept() { _root->Accept(_model); }
void FriendListCell::OnClickApply() { _root->Apply(_model); }
void FriendListCell::OnClickBlacklistDelete() { _root->BlacklistDelete(_model); }
void FriendListCell::OnClickCheck() { _root->ToggleCheck(_model); }

void FriendListCell::OnClickMainCard() {
  // An empty slot has no card to show, so the tap ends here and no lookup is logged as missing.
  if (_model && !_model->partner_card_cd.empty()) _root->ShowCard(_model->partner_card_cd);
}

void FriendListCell::OnClickSubCard() {
  if (_model && !_model->sub_partner_card_cd.empty()) _root->ShowCard(_model->sub_partner_card_cd);
}

void FriendListCell::OnClickAvatar() {
  if (_model) _root->OpenProfile(_model);
}

MERIDIAN_COMPONENT(FriendListView);

// The screen.

MERIDIAN_COMPONENT(FriendListScreen);

void FriendListScreen::Describe(Schema<FriendListScreen>& schema) {
  using Self = FriendListScreen;
  schema.Field("spec", &Self::_specName);
  schema.Field("_listView", &Self::_listView);
  schema.Field("_cautionText", &Self::_cautionText);
  schema.Optional("_secondListView", &Self::_secondListView);
  schema.Optional("_secondCautionText", &Self::_secondCautionText);
  schema.Optional("_countText", &Self::_countText);
  schema.Optional("_allGreetButton", &Self::_allGreetButton);
  schema.Optional("_allCheckButton", &Self::_allCheckButton);
  schema.Optional("_allCheckLabel", &Self::_allCheckLabel);
  schema.Optional("_allAcceptButton", &Self::_allAcceptButton);
  schema.Field("_avatarThumbnailLoader", &Self::_avatarThumbnailLoader);
  schema.Field("_dialog", &Self::_dialog);
  schema.Optional("_idSearchControl", &Self::_idSearchControl);
  schema.Handler("OnClickAllGreetButton", &Self::OnClickAllGreetButton);
  schema.Handler("OnClickAllCheckButton", &Self::OnClickAllCheckButton);
  schema.Handler("OnClickAllAcceptButton", &Self::OnClickAllAcceptButton);
  schema.Handler("OnClickSortMenu", &Self::OnClickSortMenu);
  schema.Handler("OnClickBlacklistManage", &Self::OnClickBlacklistManage);
}

FriendFlowContext FriendListScreen::FlowContext() {
  // Reads the spec without a check, so it may be called only once the spec has been found. The
  // context points at this screen and its masters, which therefore have to outlive the flow.
  return {this, _dialog, _spec->circle, &_masters, _avatarThumbnailLoader};
}

const FriendListSpec& FriendListScreen::Spec() const {
  // Found at the first call, so rows can ask before Start has set it. An unknown name gives a
  // shared empty spec, and callers always get a valid reference.
  if (!_spec) _spec = FindFriendListSpec(_specName);
  static const FriendListSpec kNone;
  return _spec ? *_spec : kNone;
}

Routine FriendListScreen::Start() {
  co_await CoverScreen();
  _spec = FindFriendListSpec(_specName);
  if (!_spec) co_return;
  const FriendCircle& circle = *_spec->circle;
  // The circle's own preparation comes before any request, and when it answers false nothing is
  // loaded.
  if (circle.prepare && !co_await circle.prepare(this)) co_return;
  JsonObject common = circle.commonParams ? circle.commonParams() : JsonObject();
  const auto withCommon = [&](JsonObject params) {
    // The common parameters are set last, so they win over a list parameter with the same key.
    for (const auto& [key, value] : common) params.Set(key, value);
    return params;
  };
  // Each list is a request of its own, since the replies share one action.
  std::vector<RequestData> requests;
  for (const JsonObject& params : _spec->listParams) {
    RequestParams actions;
    // The limit is asked for once, together with the first list, and only when the spec gives no
    // fixed number and the circle names an action for it. The reply with index 0 is therefore the
    // one that carries it.
    if (requests.empty() && _spec->limit == 0 && !circle.limitAction.empty()) {
      actions.push_back({circle.limitAction, withCommon({})});
    }
    actions.push_back({_spec->listAction, withCommon(params)});
    requests.push_back(RequestData::User(std::move(actions)));
  }
  // The masters go last, after one request for each list: replies[index] then belongs to
  // listParams[index], and back() is the master reply.
  requests.push_back(RequestData::Master({{"chara/mst"}, {"card/mst"}}));
  ErrorHandlers handlers = circle.commonHandlers ? circle.commonHandlers() : ErrorHandlers{};
  const auto replies = co_await RequestTogether(this, std::move(requests), handlers);
  if (!replies) co_return;  // A notice leads back to the title.
  // The card package has to be loaded before the lists are shown, because the rows take their
  // pictures from it as they are bound.
  if (!co_await ResourceDataManager::Instance().LoadPackage({_cards})) co_return;
  const Response& master = replies->back();
  // Filled before the first list is shown, as each row asks it for the partner's name.
  _masters.Initialize(master.GetRows("chara/mst"), master.GetRows("card/mst"));

  _limit = _spec->limit;
  const std::vector<Ref<FriendListView>> views = Lists();
  // Bounded by both counts: a layout without a second view shows only the first list, even when
  // the spec requests two.
  for (size_t index = 0; index < _spec->listParams.size() && index < views.size(); ++index) {
    const Response& reply = (*replies)[index];
    if (_limit == 0 && index == 0) {
      _limit = reply.GetObject(circle.limitAction).GetAsInt(circle.limitKey);
    }
    const JsonObject data = reply.GetObject(_spec->listAction);
    // The blacklist reply has a shape of its own, but both ways end in the same list of friends.
    std::vector<FriendPtr> list = _spec->blacklistReply ? Friend::MakeByBlacklistAPI(data)
                                                        : FriendListModel(data).friend_list;
    // The mark is put on the model first and the friend is then recorded as seen, so the mark
    // shows on this visit and is gone on the next, unless the friendship date changes.
    if (_spec->marksNew) {
      FriendBadgeManager badges;
      if (circle.badgePrefix) {
        badges.InitializeForEvent(circle.badgePrefix());
      } else {
        badges.Initialize();
      }
      for (const FriendPtr& model : list) {
        model->is_new = badges.IsNewFriendlist(*model);
        if (model->is_new) badges.SetFriendlist(*model);
      }
      // Saved once after the whole list; until then the changes exist only in memory.
      badges.SaveFriendlist();
    }
    if (_spec->sortByFriendDate)
      std::ranges::stable_sort(list, std::greater(), &Friend::friend_date);
    ShowList(views[index], std::move(list));
  }
  // The text is only set here; Update decides whether it is visible.
  _cautionText->SetText(Localize(_spec->emptyKey));
  if (_secondCautionText) _secondCautionText->SetText(Localize(_spec->emptyKey));
  co_await circle.header(this, _spec->titleKey, _spec->back);
  // The screen stays covered until the lists and the header are ready.
  Reveal();
  // Only the first list counts for the notice, even where a second one is shown.
  if (!_spec->emptyNoticeKey.empty() && _listView->GetData().empty()) {
    StartRoutine(ShowEmptyNotice());
  }
}

Routine FriendListScreen::ShowEmptyNotice() {
  co_await ShowFriendError(_dialog, Localize(_spec->titleKey), Localize(_spec->emptyNoticeKey));
}

std::vector<Ref<FriendListView>> FriendListScreen::Lists() const {
  // The first view is always present and stays at index 0, which Start relies on when it pairs
  // lists with views.
  std::vector<Ref<FriendListView>> views{_listView};
  if (_secondListView) views.push_back(_secondListView);
  return views;
}

void FriendListScreen::ShowList(const Ref<FriendListView>& view, std::vector<FriendPtr> list) {
  view->SetData(std::move(list));
  // Each new list scrolls back to the top, so this is called only when the content or its order
  // has changed.
  view->RefreshAndGoToTop();
}

void FriendListScreen::Update() {
  // Before Start has found the spec there is nothing to show yet.
  if (!_spec) return;
  const auto& list = _listView->GetData();
  _cautionText->Object().SetActive(list.empty());
  if (_secondListView && _secondCautionText) {
    _secondCautionText->Object().SetActive(_secondListView->GetData().empty());
  }
  // The counter is written only for a known limit: 12 friends with a limit of 50 pass 12 and 50 to
  // the text.
  if (_countText && _limit > 0) {
    _countText->SetText(Localize("PAGED_LIST_COUNTER", list.size(), _limit));
  }
  if (_allGreetButton) {
    // Stays usable as long as at least one friend has not been greeted, so an empty list disables
    // it.
    _allGreetButton->SetInteractable(
        std::ranges::any_of(list, [](const FriendPtr& f) { return !f->greeting_flg; }));
  }
  if (_allAcceptButton) {
    _allAcceptButton->Object().SetActive(!list.empty());
    // The button is visible while there are applications but can be pressed only when at least one
    // is checked.
    _allAcceptButton->SetInteractable(!Checked().empty());
  }
  if (_allCheckButton) {
    _allCheckButton->Object().SetActive(!list.empty());
    // An empty list would have 0 checked of 0, which must not count as all checked. With 3 of 3
    // checked the label offers to clear them; with 2 of 3 it offers to check them all.
    const bool all = !list.empty() && Checked().size() == list.size();
    _allCheckLabel->SetText(Localize(all ? "FRIEND_APPLOVAL_PENDING_ALLREMOVECHECK"
                                         : "FRIEND_APPLOVAL_PENDING_ALLCHECK"));
  }
}

// Looks at the first list only and keeps its order.
std::vector<FriendPtr> FriendListScreen::Checked() const {
  std::vector<FriendPtr> checked;
  for (const FriendPtr& model : _listView->GetData()) {
    if (model->check.Active()) checked.push_back(model);
  }
  return checked;
}

void FriendListScreen::RemoveAndUpdate(const std::string& code) {
  for (const Ref<FriendListView>& view : Lists()) {
    std::vector<FriendPtr> list = view->GetData();
    // erase_if returns how many were removed, so a view without this friend is not redrawn and
    // keeps its scroll position. The copy is changed first and handed over whole.
    if (std::erase_if(list, [&](const FriendPtr& f) { return f->friend_search_code == code; })) {
      ShowList(view, std::move(list));
    }
  }
}

void FriendListScreen::OpenProfile(const FriendPtr& target) {
  _spec->circle->openProfile(target->friend_search_code, _spec->reopen);
}

void FriendListScreen::Message(FriendPtr target) {
  StartRoutine(
      RunFriendMessage(this, _dialog, FlowContext().MakeDialog(target), std::move(target)));
}
void FriendListScreen::Greet(FriendPtr target) {
  // The last argument tells a single greeting from one to the whole list, which passes true.
  StartRoutine(RunGreet(FlowContext(), _spec->circle->flows.greet, {std::move(target)}, false));
}
void FriendListScreen::Cancel(FriendPtr target) {
  // The code is copied before the target is moved away, because the callback needs it after the
  // flow has taken the friend. Refuse, Accept and BlacklistDelete do the same.
  const std::string code = target->friend_search_code;
  StartRoutine(RunWithdraw(FlowContext(), _spec->circle->flows.withdraw, std::move(target),
                           [this, code] { RemoveAndUpdate(code); }));
}
void FriendListScreen::Refuse(FriendPtr target) {
  const std::string code = target->friend_search_code;
  StartRoutine(RunRefuse(FlowContext(), _spec->circle->flows.refuse, std::move(target),
                         [this, code] { RemoveAndUpdate(code); }));
}
void FriendListScreen::Accept(FriendPtr target) {
  const std::string code = target->friend_search_code;
  StartRoutine(RunApprove(FlowContext(), _spec->circle->flows.approve, {std::move(target)}, false,
                          [this, code] { RemoveAndUpdate(code); }));
}
void FriendListScreen::Apply(FriendPtr target) { StartRoutine(RunApply(std::move(target))); }
void FriendListScreen::BlacklistDelete(FriendPtr target) {
  const std::string code = target->friend_search_code;
  StartRoutine(RunBlacklistRelease(FlowContext(), std::move(target),
                                   [this, code] { RemoveAndUpdate(code); }));
}
void FriendListScreen::ToggleCheck(FriendPtr target) {
  // Sets only the shared model; the row's mark, the labels and the accept button follow in Update.
  target->check.SetActive(!target->check.Active());
}

Routine FriendListScreen::RunApply(FriendPtr target) {
  const FriendFlowContext context = FlowContext();
  const bool hide = _spec->hideFoundAfterApply;
  // The qualified name is needed, since the member of the same name would hide the free function.
  if (!co_await meridian::RunApply(context, _spec->circle->flows.apply, context.MakeDialog(target),
                                   target, [this, target, hide] {
                                     // Only some layouts have the search control. The flag from
                                     // the spec tells it whether the player found by search is to
                                     // be hidden after the application.
                                     if (_idSearchControl) _idSearchControl->Refresh(target, hide);
                                   })) {
    co_return;
  }
  // Reached only when the flow answered true; otherwise the friend stays on the list.
  RemoveAndUpdate(target->friend_search_code);
}

void FriendListScreen::OnClickAllGreetButton() {
  std::vector<FriendPtr> targets;
  for (const FriendPtr& model : _listView->GetData()) {
    // Friends already greeted are left out, and with nobody left no flow starts.
    if (!model->greeting_flg) targets.push_back(model);
  }
  if (!targets.empty()) {
    StartRoutine(RunGreet(FlowContext(), _spec->circle->flows.greet, std::move(targets), true));
  }
}

void FriendListScreen::OnClickAllCheckButton() {
  const auto& list = _listView->GetData();
  // Clears the marks only when every friend is checked: with 2 of 3 checked a tap checks the
  // third, and the next tap clears all three. On an empty list the loop does nothing.
  const bool all = Checked().size() == list.size();
  for (const FriendPtr& model : list) model->check.SetActive(!all);
}

void FriendListScreen::OnClickAllAcceptButton() {
  auto checked = Checked();
  if (checked.empty()) return;
  std::vector<std::string> codes;
  // The codes are collected before the list is moved into the flow, since the callback still needs
  // them to take each friend off.
  for (const FriendPtr& model : checked) codes.push_back(model->friend_search_code);
  StartRoutine(RunApprove(FlowContext(), _spec->circle->flows.approve, std::move(checked), true,
                          [this, codes] {
                            for (const std::string& code : codes) RemoveAndUpdate(code);
                          }));
}

void FriendListScreen::OnClickBlacklistManage() { FriendBlacklistEntry::ChangeScene(); }

void FriendListScreen::OnClickSortMenu() { RunSort(); }

void FriendListScreen::ShowCard(const std::string& code) {
  // The screen itself is the host that runs the dialog's routine.
  CardModal::OpenByCode(*this, _masters, code, _cards);
}

void FriendListScreen::RunSort() {
  const auto menu = CreateDialog<PickerController>("Prefabs/Picker");
  menu->Object().SetName("SortMenu");
  menu->SetTitle(Localize("FRIEND_LIST_SORT_TITLE"));
  // The friendship date is always the first label, so the spec's sorts start at 1 in the menu.
  std::vector<std::string> labels{Localize("FRIEND_LIST_SORT_FRIEND_DATE")};
  for (const FriendListSpec::Sort& sort : _spec->sorts) labels.push_back(Localize(sort.labelKey));
  menu->SetData(labels);
  // Marks the order chosen last before the menu is shown.
  menu->OnSelectedToggleExclusion(_sortIndex);
  menu->OnClickSelect.AddListener(this, [this](int index, const std::string&) { Sort(index); });
  // A row marked and the menu closed otherwise is still marked at the next opening.
  menu->OnDismiss.AddListener(menu, [this, menu] {
    if (menu->SelectedIndex() >= 0) _sortIndex = menu->SelectedIndex();
    menu->Object().Destroy(1);
  });
  menu->Show();
}

void FriendListScreen::Sort(int index) {
  // Index 0 is the friendship date, so the highest valid index equals the number of sorts: with 3
  // sorts, 0 to 3 are valid.
  if (index < 0 || index > std::ssize(_spec->sorts)) return;
  _sortIndex = index;
  // Works on a copy, which ShowList hands back to the view below. Only the first list is sorted.
  std::vector<FriendPtr> list = _listView->GetData();
  // Stable, so equal points keep the friendship order.
  std::ranges::stable_sort(list, std::greater(), &Friend::friend_date);
  using Order = FriendListSpec::Order;
  if (index > 0) {
    // The menu index is one ahead of the spec, so index 2 means sorts[1]. Friends with points 5,
    // 9, 5 and dates 3, 1, 2 are first ordered by date as 3, 2, 1; sorting by points then puts the
    // 9 first and leaves the two 5s with date 3 before date 2.
    switch (_spec->sorts[static_cast<size_t>(index - 1)].order) {
      case Order::Friendship:
        std::ranges::stable_sort(list, std::greater(), &Friend::minigame_point);
        break;
      case Order::EventPoint:
        std::ranges::stable_sort(list, std::greater(), &Friend::event_point);
        break;
      case Order::Login:
        std::ranges::stable_sort(list, std::greater(), &Friend::last_login);
        break;
    }
  }
  ShowList(_listView, std::move(list));
}

}  // namespace meridian
