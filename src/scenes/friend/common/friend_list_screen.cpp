#include "scenes/friend/common/friend_list_screen.h"

#include <algorithm>

#include "core/ad_utility.h"
#include "core/core_manager.h"
#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "core/user/user_badge.h"
#include "core/user/user_config.h"
#include "foundation/log.h"
#include "foundation/text/date_time.h"
#include "foundation/text/format.h"
#include "foundation/text/game_formats.h"
#include "foundation/text/last_login_time.h"
#include "foundation/text/strings.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/controls/text_input.h"
#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/friend/common/card_modal.h"
#include "scenes/friend/common/friend_badge_manager.h"
#include "scenes/friend/common/friend_message_validator.h"
#include "scenes/friend/common/friend_search_id_search_control.h"
#include "scenes/friend/friend_scenes.h"
#include "scenes/friend/friend_top_scene_control.h"
#include "scenes/friend/profile/friend_profile_scene_controller.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pictures.h"
#include "ui/thumbnail_loader.h"
#include "ui/widgets/common_button_setting.h"

namespace meridian {
namespace {

void Show(const Ref<Button>& button, bool on) {
  if (button) button->Object().SetActive(on);
}

std::string Gold(int value) { return Format("{0:#,0}", value); }

/// The title and message of a refused application or message.
std::pair<std::string, std::string> ApplyErrorTexts(const std::string& status) {
  static const std::map<std::string, std::pair<const char*, const char*>> kTable{
      {"0115", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_OTHER"}},
      {"0201", {"ERROR_TITLE", "FRIEND_WARNING_NGWORD"}},
      {"0202", {"ERROR_TITLE", "FRIEND_WARNING_NGWORD"}},
      {"0203", {"ERROR_TITLE", "FRIEND_WARNING_NGWORD"}},
      {"0204", {"ERROR_TITLE", "FRIEND_WARNING_NGWORD"}},
      {"0205", {"ERROR_TITLE", "FRIEND_WARNING_NGWORD"}},
      {"0208", {"ERROR_TITLE", "FRIEND_WARNING_STRING_OVER"}},
      {"0301", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_OTHER"}},
      {"0304", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_FRIEND_MAX"}},
      {"0312", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_FRIEND_MAX_ME"}},
      {"0315", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_FRIEND_APPIEL_MAX_ME"}},
      {"0316", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_FRIEND_APPIEL_MAX"}},
      {"0317", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_FRIEND_MAX_ME"}},
      {"0318", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_FRIEND_MAX"}},
      {"0321", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_OTHER"}},
      {"0632", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_OTHER"}},
  };
  const auto found = kTable.find(status);
  if (found == kTable.end()) return {Localize("NOT_RECOMMAND_TITLE"), "ERROR: " + status};
  return {Localize(found->second.first), Localize(found->second.second)};
}

std::string ApprovalErrorMessage(const std::string& status) {
  if (status == "0304") return Localize("FRIEND_APPLOVAL_PENDING_ERROR2");
  if (status == "0313" || status == "0314") return Localize("FRIEND_APPLOVAL_PENDING_ERROR1");
  return Localize("FRIEND_APPLOVAL_PENDING_ERROR_DEFAULT");
}

const std::vector<std::string> kApplyCodes{"0304", "0312", "0316", "0315", "0115", "0301", "0632",
                                           "0321", "0208", "0205", "0201", "0203", "0204", "0202"};
const std::vector<std::string> kMessageCodes{"0304", "0312", "0316", "0315", "0115",
                                             "0301", "0632", "0321", "0208", "0205",
                                             "0201", "0203", "0204", "0202"};

/// Which of the message codes say that the words themselves were refused.
bool IsContentsError(const std::string& status) {
  return status == "0201" || status == "0202" || status == "0203" || status == "0204" ||
         status == "0205";
}

struct InputLock {
  InputLock() { UIManager::Instance().InputNG(); }
  ~InputLock() { UIManager::Instance().InputOK(); }
  InputLock(const InputLock&) = delete;
  InputLock& operator=(const InputLock&) = delete;
};

}  // namespace

const FriendListSpec& SpecOf(FriendListKind kind) {
  static const std::map<FriendListKind, FriendListSpec> kSpecs{
      {FriendListKind::FriendList,
       {"friend/list",
        {{"friend_key", 1}},
        "FRIEND_LIST_TITLE",
        "FRIEND_LIST_CAUTION",
        FriendConfig::MaxFriendCount}},
      {FriendListKind::Search,
       {"friend/list", {{"friend_key", 4}}, "FRIEND_SERCH_TITLE", "FRIEND_RECOMMAND_CAUTION", 0}},
      {FriendListKind::Applicate,
       {"friend/list",
        {{"friend_key", 3}},
        "FRIEND_APPLICATE_TITLE",
        "FRIEND_APPLICATE_CAUTION",
        FriendConfig::MaxFriendCount}},
      {FriendListKind::ApplovalPending,
       {"friend/list",
        {{"friend_key", 2}},
        "FRIEND_APPLOVAL_PENDING_TITLE",
        "FRIEND_APPLOVAL_PENDING_CAUTION",
        0}},
      {FriendListKind::Blacklist,
       {"blacklist/list", {}, "BLACKLIST_TITLE", "BLACKLIST_CAUTION", 0}},
  };
  return kSpecs.at(kind);
}

// The row.

MERIDIAN_COMPONENT(FriendListCell);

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
  schema.Handler("OnClickMainCard", &Self::OnClickMainCard);
  schema.Handler("OnClickSubCard", &Self::OnClickSubCard);
}

std::string FriendListCell::DateTimeFormat(int64_t timestamp) {
  return formats::DateTimeText(UnixTime::FromUnixTime(timestamp));
}

void FriendListCell::UpdateContent(const FriendPtr& model) {
  _model = model;
  if (!_root) _root = Object().GetComponentInParent<FriendListScreen>();
  const Friend& player = *model;
  _nickName->SetText(player.nickname);
  _anyText->SetText(JoinLines(player.introduction));
  if (_dateLabelText) _dateLabelText->Object().SetActive(false);
  const PackageTextureCard& cards = _root->CardPackage();
  // A row bound again takes its new pictures; a late one for the earlier player is dropped.
  for (const auto& [image, code] : {std::pair{_mainPartnerImage, player.partner_card_cd},
                                    std::pair{_subPartnerImage, player.sub_partner_card_cd}}) {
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
  for (const Ref<Button>& button :
       {_messageButton, _greetButton, _cancelButton, _refuseButton, _acceptButton, _applyButton,
        _applingButton, _isFriendButton, _blacklistDeleteButton, _checkToggleButton}) {
    Show(button, false);
  }
  _statusLabel->SetText(Localize("FRIEND_CELL_SELECT_CHARA_LABEL_TEXT"));
  _statusValue->SetText(_root->Masters().CharaName(player.chara_cd));

  switch (_root->Kind()) {
    case FriendListKind::FriendList:
      Show(_messageButton, true);
      Show(_greetButton, true);
      break;
    case FriendListKind::Search:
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
    case FriendListKind::Applicate:
      Show(_cancelButton, true);
      _dateLabelText->Object().SetActive(true);
      _dateLabelText->SetText(DateTimeFormat(player.request_date));
      break;
    case FriendListKind::ApplovalPending:
      Show(_refuseButton, true);
      Show(_acceptButton, true);
      Show(_checkToggleButton, true);
      _dateLabelText->Object().SetActive(true);
      _dateLabelText->SetText(
          Localize("LASTROGIN_FORMAT", UnixTime::GetLastLoginTime(player.last_login)));
      _anyText->SetText(player.message);
      break;
    case FriendListKind::Blacklist:
      Show(_blacklistDeleteButton, true);
      break;
  }
}

void FriendListCell::Update() {
  if (!_model) return;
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
  if (_model && !_model->partner_card_cd.empty()) _root->ShowCard(_model->partner_card_cd);
}

void FriendListCell::OnClickSubCard() {
  if (_model && !_model->sub_partner_card_cd.empty()) _root->ShowCard(_model->sub_partner_card_cd);
}

void FriendListCell::OnClickAvatar() {
  if (!_model) return;
  static const std::map<FriendListKind, void (*)()> kBackPages{
      {FriendListKind::FriendList, &FriendListSceneController::ChangeScene},
      {FriendListKind::Search, &FriendSearchSceneController::ChangeScene},
      {FriendListKind::Applicate, &FriendApplicateSceneController::ChangeScene},
      {FriendListKind::ApplovalPending, &FriendApplovalPendingSceneController::ChangeScene},
      {FriendListKind::Blacklist, &FriendBlacklistSceneController::ChangeScene},
  };
  const auto back = kBackPages.find(_root->Kind());
  FriendProfileSceneController::ChangeSceneFromFriend(
      _model->friend_search_code,
      back != kBackPages.end() ? back->second : [] { FriendTopSceneControl::ChangeScene(); });
}

MERIDIAN_COMPONENT(FriendListView);

// The dialog.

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
                             Ref<ThumbnailLoader> loader) {
  _player->SetActive(true);
  _nickname->SetText(player->nickname);
  _introduction->SetText(JoinLines(player->introduction));
  // The status block: the partner, then charm and friendship on one line.
  _charaName->SetText(
      Localize("FRIEND_PROFILE_PARTNER_NAME") + masters.CharaName(player->chara_cd) + "\n" +
      formats::Labelled(Localize("FRIEND_PROFILE_CHARM"), formats::Amount(player->avatar_point)) +
      "　" +
      formats::Labelled(Localize("FRIEND_PROFILE_FRIENDSHIP"),
                        formats::Amount(player->minigame_point)));
  // Run by the loader, which is awake while this dialog is still hidden.
  loader->StartRoutine(loader->LoadSprite(player->friend_search_code, _avatar));
}

void FriendActionModal::BindNobody() { _player->SetActive(false); }

void FriendActionModal::SetLook(const Look& look) {
  SetTitle(look.title);
  _announceText->SetText(look.announce);
  for (const auto& [button, label] :
       {std::pair{_positive, look.positive}, std::pair{_negative, look.negative}}) {
    button->Object().SetActive(!label.empty());
    if (!label.empty())
      button->Object().FindDescendant("ButtonText")->GetComponent<Text>()->SetText(label);
  }
  _close->Object().SetActive(look.close);
  _message->Object().SetActive(look.input);
  _message->SetReadOnly(!look.inputEditable);
  _gold->SetActive(look.gold && !look.showNoGold);
  _noGoldGetText->Object().SetActive(look.gold && look.showNoGold);
  if (look.gold) {
    _beforeText->SetText(Gold(look.gold->first));
    _afterText->SetText(Gold(look.gold->second));
  }
}

const std::string& FriendActionModal::GetMessage() const { return _message->GetText(); }
void FriendActionModal::SetMessage(const std::string& text) { _message->SetText(text); }

// The screen.

MERIDIAN_COMPONENT(FriendListScreen);

void FriendListScreen::Describe(Schema<FriendListScreen>& schema) {
  using Self = FriendListScreen;
  schema.Field("kind", &Self::_kind);
  schema.Field("_listView", &Self::_listView);
  schema.Field("_cautionText", &Self::_cautionText);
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

Routine FriendListScreen::Start() {
  co_await CoverScreen();
  const FriendListSpec& spec = SpecOf(_kind);
  const auto replies = co_await RequestUserAndMaster(this, {{spec.listAction, spec.listParams}},
                                                     {"chara/mst", "card/mst"});
  if (!replies) co_return;  // A notice leads back to the title.
  if (!co_await ResourceDataManager::Instance().LoadPackage({_cards})) co_return;
  _masters.Initialize(replies->master.GetRows("chara/mst"), replies->master.GetRows("card/mst"));

  const JsonObject data = replies->user.GetObject(spec.listAction);
  std::vector<FriendPtr> list = _kind == FriendListKind::Blacklist
                                    ? Friend::MakeByBlacklistAPI(data)
                                    : FriendListModel(data).friend_list;
  if (_kind == FriendListKind::FriendList) {
    FriendBadgeManager badges;
    badges.Initialize();
    for (const FriendPtr& model : list) {
      model->is_new = badges.IsNewFriendlist(*model);
      if (model->is_new) badges.SetFriendlist(*model);
    }
    badges.SaveFriendlist();
    std::ranges::stable_sort(list, std::greater(), &Friend::friend_date);
  }
  _cautionText->SetText(Localize(spec.emptyKey));
  ShowList(std::move(list));
  co_await SetUpHeader(spec.titleKey);
  UIManager::Instance().Header()->SetOnClickBack([] { FriendTopSceneControl::ChangeScene(); });
  Reveal();
}

void FriendListScreen::ShowList(std::vector<FriendPtr> list) {
  _listView->SetData(std::move(list));
  _listView->RefreshAndGoToTop();
}

void FriendListScreen::Update() {
  const auto& list = _listView->GetData();
  _cautionText->Object().SetActive(list.empty());
  const int limit = SpecOf(_kind).limit;
  if (_countText && limit > 0) _countText->SetText(Format("{0}/{1}", list.size(), limit));
  if (_allGreetButton) {
    _allGreetButton->SetInteractable(
        std::ranges::any_of(list, [](const FriendPtr& f) { return !f->greeting_flg; }));
  }
  if (_allAcceptButton) {
    _allAcceptButton->Object().SetActive(!list.empty());
    _allAcceptButton->SetInteractable(!Checked().empty());
  }
  if (_allCheckButton) {
    _allCheckButton->Object().SetActive(!list.empty());
    const bool all = !list.empty() && Checked().size() == list.size();
    _allCheckLabel->SetText(Localize(all ? "FRIEND_APPLOVAL_PENDING_ALLREMOVECHECK"
                                         : "FRIEND_APPLOVAL_PENDING_ALLCHECK"));
  }
}

std::vector<FriendPtr> FriendListScreen::Checked() const {
  std::vector<FriendPtr> checked;
  for (const FriendPtr& model : _listView->GetData()) {
    if (model->check.Active()) checked.push_back(model);
  }
  return checked;
}

void FriendListScreen::RemoveAndUpdate(const FriendPtr& target) {
  std::vector<FriendPtr> list = _listView->GetData();
  std::erase(list, target);
  ShowList(std::move(list));
}

void FriendListScreen::Message(FriendPtr target) { StartRoutine(RunMessage(std::move(target))); }
void FriendListScreen::Greet(FriendPtr target) {
  StartRoutine(RunGreet({std::move(target)}, false));
}
void FriendListScreen::Cancel(FriendPtr target) { StartRoutine(RunCancel(std::move(target))); }
void FriendListScreen::Refuse(FriendPtr target) { StartRoutine(RunRefuse(std::move(target))); }
void FriendListScreen::Accept(FriendPtr target) {
  StartRoutine(RunAccept({std::move(target)}, false));
}
void FriendListScreen::Apply(FriendPtr target) { StartRoutine(RunApply(std::move(target))); }
void FriendListScreen::BlacklistDelete(FriendPtr target) {
  StartRoutine(RunBlacklistDelete(std::move(target)));
}
void FriendListScreen::ToggleCheck(FriendPtr target) {
  target->check.SetActive(!target->check.Active());
}

void FriendListScreen::OnClickAllGreetButton() {
  std::vector<FriendPtr> targets;
  for (const FriendPtr& model : _listView->GetData()) {
    if (!model->greeting_flg) targets.push_back(model);
  }
  if (!targets.empty()) StartRoutine(RunGreet(std::move(targets), true));
}

void FriendListScreen::OnClickAllCheckButton() {
  const auto& list = _listView->GetData();
  const bool all = Checked().size() == list.size();
  for (const FriendPtr& model : list) model->check.SetActive(!all);
}

void FriendListScreen::OnClickAllAcceptButton() {
  auto checked = Checked();
  if (!checked.empty()) StartRoutine(RunAccept(std::move(checked), true));
}

void FriendListScreen::OnClickBlacklistManage() { FriendBlacklistSceneController::ChangeScene(); }

void FriendListScreen::OnClickSortMenu() { StartRoutine(RunSort()); }

void FriendListScreen::ShowCard(const std::string& code) {
  CardModal::OpenByCode(*this, _masters, code, _cards);
}

Routine FriendListScreen::RunSort() {
  const Ref<FriendActionModal> menu = MakeDialog(nullptr);
  menu->SetLook({.title = Localize("FRIEND_LIST_SORT_TITLE"),
                 .announce = Localize("FRIEND_LIST_SORT_ANNOUNCE"),
                 .positive = Localize("FRIEND_LIST_SORT_FRIENDSHIP"),
                 .negative = Localize("FRIEND_LIST_SORT_LOGIN")});
  const int answer = co_await AwaitButton(menu);
  menu->CloseDestroy();
  if (answer != 0 && answer != 1) co_return;
  std::vector<FriendPtr> list = _listView->GetData();
  // Stable, so equal points keep the friendship order.
  std::ranges::stable_sort(list, std::greater(), &Friend::friend_date);
  if (answer == 0) std::ranges::stable_sort(list, std::greater(), &Friend::minigame_point);
  if (answer == 1) std::ranges::stable_sort(list, std::greater(), &Friend::last_login);
  ShowList(std::move(list));
}

Ref<FriendActionModal> FriendListScreen::MakeDialog(const FriendPtr& player) {
  const auto dialog = CreateDialog<FriendActionModal>(_dialog);
  if (player) {
    dialog->Bind(player, _masters, _avatarThumbnailLoader);
  } else {
    dialog->BindNobody();
  }
  return dialog;
}

Task<int> FriendListScreen::ShowError(std::string title, std::string message) {
  return ShowFriendError(_dialog, std::move(title), std::move(message));
}

Task<Option<JsonObject>> FriendListScreen::SendAction(std::string action, JsonObject params,
                                                      std::vector<std::string> codes,
                                                      std::string* refused) {
  return SendFriendAction(this, std::move(action), std::move(params), std::move(codes), refused);
}

Task<int> ShowFriendError(Template dialogTemplate, std::string title, std::string message) {
  const auto dialog = CreateDialog<FriendActionModal>(dialogTemplate);
  dialog->BindNobody();
  dialog->SetLook({.title = std::move(title), .announce = std::move(message)});
  const int answer = co_await AwaitButton(dialog);
  if (dialog) dialog->CloseDestroy();
  co_return answer;
}

Task<Option<JsonObject>> SendFriendAction(Component* host, std::string action, JsonObject params,
                                          std::vector<std::string> codes, std::string* refused) {
  ErrorHandlers handlers;
  for (const std::string& code : codes) {
    handlers[code] = {host, [refused](const WWWRecoverbleError& e) { *refused = e.Status; }};
  }
  // One request at a time: a second tap finds input locked until this one has ended.
  const InputLock lock;
  const auto reply = co_await RequestUser(host, {{action, std::move(params)}}, handlers);
  if (!reply) co_return {};
  co_return reply->GetObject(action);
}

namespace {

JsonObject TargetsParam(const std::vector<FriendPtr>& targets) {
  JsonArray list;
  for (const FriendPtr& target : targets) {
    list.push_back(JsonObject{{"friend_search_code", target->friend_search_code}});
  }
  return {{"friend_list", list}};
}

}  // namespace

Routine FriendListScreen::RunMessage(FriendPtr target) {
  co_await RunFriendMessage(this, _dialog, MakeDialog(target), std::move(target));
}

Routine RunFriendMessage(Component* host, Template dialogTemplate, Ref<FriendActionModal> dialog,
                         FriendPtr target) {
  const FriendActionModal::Look write{.title = Localize("FRIEND_LIST_MESSAGE_MODAL_TITLE"),
                                      .announce = Localize("NAME_ENTRY_NOTICE_3"),
                                      .positive = Localize("FRIEND_LIST_MESSAGE_CONFIRM"),
                                      .input = true};
  FriendActionModal::Look confirm{.title = Localize("FRIEND_LIST_MESSAGE_MODAL_CONFIRM_TITLE"),
                                  .announce = Localize("FRIEND_LIST_SEND_MESSAGE_ANNOUNCE2"),
                                  .positive = Localize("FRIEND_LIST_MESSAGE_SEND"),
                                  .negative = Localize("BACK"),
                                  .close = false,
                                  .input = true,
                                  .inputEditable = false};
  static constexpr const char* kDefaultMessages[] = {
      "FRIEND_MESSAGE_DEFAULT_1", "FRIEND_MESSAGE_DEFAULT_2", "FRIEND_MESSAGE_DEFAULT_3"};
  dialog->SetMessage(UserConfig::GetFixedPhraseMessageDispFlg()
                         ? Localize(kDefaultMessages[Random::Range(0, 3)])
                         : "");
  // Each step is shown anew only once the last has faded out, so the dialog never ends hidden.
  bool writing = true;
  while (dialog) {
    // The write step's announce comes back, whatever the confirm step showed.
    dialog->SetLook(writing ? write : confirm);
    const int answer = co_await AwaitButton(dialog);
    if (!dialog) co_return;
    if (writing) {
      if (answer != 0) break;
      const std::string problem = FriendMessageValidator::ProblemKey(dialog->GetMessage());
      if (!problem.empty()) {
        co_await ShowFriendError(dialogTemplate, Localize("ERROR_TITLE"), Localize(problem));
        continue;
      }
      writing = false;
      continue;
    }
    if (answer == 1) {
      writing = true;
      continue;
    }
    if (answer != 0) break;
    std::string refused;
    const auto sent = co_await SendFriendAction(
        host, "friendmessage/send",
        {{"friend_search_code", target->friend_search_code}, {"message", dialog->GetMessage()}},
        kMessageCodes, &refused);
    if (!sent) {
      if (refused.empty()) co_return;  // The common notice leads to the title.
      if (refused == "0208") {
        const auto [title, message] = ApplyErrorTexts(refused);
        co_await ShowFriendError(dialogTemplate, title, message);
      } else {
        co_await ShowFriendError(
            dialogTemplate, Localize("ERROR_TITLE"),
            Localize(IsContentsError(refused) ? "FRIEND_WARNING_NGWORD"
                                              : "FRIEND_MESSAGE_SEND_ERROR_MESSAGE"));
      }
      writing = true;  // Back to writing, with the text kept.
      continue;
    }
    const int before = sent->GetAsInt("before_gold");
    const int after = sent->GetAsInt("after_gold");
    dialog->SetLook({.title = Localize("FRIEND_LIST_MESSAGE_MODAL_COMPLETE_TITLE"),
                     .announce = Localize("FRIEND_LIST_SEND_MESSAGE_ANNOUNCE3"),
                     .input = true,
                     .inputEditable = false,
                     .gold = std::pair{before, after},
                     .showNoGold = before == after});
    co_await AwaitButton(dialog);
    break;
  }
  if (dialog) dialog->CloseDestroy();
}

Routine FriendListScreen::RunGreet(std::vector<FriendPtr> targets, bool isSummary) {
  const Ref<FriendActionModal> dialog = MakeDialog(isSummary ? nullptr : targets[0]);
  const std::string announce = isSummary
                                   ? Localize("FRIEND_LIST_ALL_GREET_MESSAGE1", targets.size())
                                   : Localize("FRIEND_GREET_MESSAGE");
  dialog->SetLook({.title = Localize("FRIEND_LIST_GREET_TITLE"),
                   .announce = announce,
                   .positive = Localize("FRIEND_LIST_GREET")});
  while (dialog) {
    if (co_await AwaitButton(dialog) != 0 || !dialog) break;
    std::string refused;
    JsonObject params = TargetsParam(targets);
    params.Set("greeting_type", isSummary ? 1 : 0);
    const auto sent = co_await SendAction("friend/greet", params,
                                          {"0115", "0305", "0306", "0301", "0321"}, &refused);
    if (!sent) {
      if (refused.empty()) co_return;
      co_await ShowError(Localize("FRIEND_LIST_GREET_ERROR_TITLE"),
                         Localize("FRIEND_LIST_GREET_ERROR_MESSAGE"));
      continue;  // The question stays.
    }
    dialog->SetLook(
        {.title = Localize("FRIEND_LIST_GREET_FINISH_TITLE"),
         .announce = isSummary ? Localize("FRIEND_LIST_ALL_GREET_MESSAGE2", targets.size())
                               : Localize("FRIEND_GREET_MESSAGE"),
         .gold = std::pair{sent->GetAsInt("before_gold"), sent->GetAsInt("after_gold")}});
    if (isSummary) AdUtility::TrackFriendGreeting();
    co_await AwaitButton(dialog);
    for (const FriendPtr& target : targets) target->Greet();
    break;
  }
  if (dialog) dialog->CloseDestroy();
}

Routine FriendListScreen::RunCancel(FriendPtr target) {
  const Ref<FriendActionModal> dialog = MakeDialog(target);
  dialog->SetLook({.title = Localize("FRIEND_APPLICATE_CANCEL_ASK_TITLE"),
                   .announce = Localize("FRIEND_APPLICATE_ABANDON_ASK", target->nickname),
                   .negative = Localize("FRIEND_APPLICATE_CANCEL")});
  if (co_await AwaitButton(dialog) == 1 && dialog) {
    std::string refused;
    const auto sent = co_await SendAction("friend/cancel", TargetsParam({target}),
                                          {"0115", "0308", "0323"}, &refused);
    if (sent || refused == "0115" || refused == "0308") {
      dialog->SetLook({.title = Localize("FRIEND_APPLICATE_CANCEL_TITLE"),
                       .announce = Localize("FRIEND_APPLICATE_ABANDON_FINISH", target->nickname)});
      RemoveAndUpdate(target);
      co_await AwaitButton(dialog);
    } else if (refused == "0323") {
      RemoveAndUpdate(target);
      co_await ShowError(Localize("FRIEND_APPLICATE_CANCEL_ERROR_TITLE"),
                         Localize("FRIEND_APPLICATE_ABANDON_ERROR"));
    }
  }
  if (dialog) dialog->CloseDestroy();
}

Routine FriendListScreen::RunRefuse(FriendPtr target) {
  const Ref<FriendActionModal> dialog = MakeDialog(target);
  dialog->SetLook({.title = Localize("FRIEND_APPLOVAL_PENDING_REFUSE_TITLE"),
                   .announce = Localize("FRIEND_APPLOVAL_PENDING_REFUSE_ASK", target->nickname),
                   .negative = Localize("FRIEND_APPLOVAL_PENDING_REFUSE")});
  if (co_await AwaitButton(dialog) == 1 && dialog) {
    std::string refused;
    const auto sent = co_await SendAction("friend/refuse", TargetsParam({target}),
                                          {"0115", "0307", "0308", "0321"}, &refused);
    if (sent || !refused.empty()) {
      dialog->SetLook(
          {.title = Localize("FRIEND_APPLOVAL_PENDING_REFUSE_FINISH_TITLE"),
           .announce = Localize("FRIEND_APPLOVAL_PENDING_REFUSE_FINISH", target->nickname)});
      RemoveAndUpdate(target);
      co_await AwaitButton(dialog);
    }
  }
  if (dialog) dialog->CloseDestroy();
}

Routine FriendListScreen::RunAccept(std::vector<FriendPtr> targets, bool asked) {
  const Ref<FriendActionModal> dialog = MakeDialog(asked ? nullptr : targets[0]);
  if (asked) {
    dialog->SetLook(
        {.title = Localize("FRIEND_APPLOVAL_PENDING_ALL_TITLE"),
         .announce = Localize("FRIEND_APPLOVAL_PENDING_ALL_APPLOVE_ANNOUNCE", targets.size()),
         .positive = Localize("FRIEND_APPLOVAL_PENDING_ACCEPT")});
    if (co_await AwaitButton(dialog) != 0 || !dialog) {
      if (dialog) dialog->CloseDestroy();
      co_return;
    }
  }
  std::string refused;
  JsonObject params = TargetsParam(targets);
  params.Set("summary_flg", 0);
  const auto sent = co_await SendAction(
      "friend/approval", params,
      {"0304", "0313", "0314", "0307", "0308", "0115", "0301", "0632", "0321"}, &refused);
  if (!sent) {
    if (dialog) dialog->CloseDestroy();
    if (!refused.empty()) {
      co_await ShowError(Localize("FRIEND_APPLOVAL_PENDING_ERROR_TITLE"),
                         ApprovalErrorMessage(refused));
    }
    co_return;
  }
  std::vector<FriendPtr> list = _listView->GetData();
  std::erase_if(list, [&](const FriendPtr& f) { return std::ranges::count(targets, f) > 0; });
  ShowList(std::move(list));
  CoreManager::Instance().UserBadge().RefreshRequest();
  dialog->SetLook(
      {.title = Localize("FRIEND_APPLOVAL_PENDING_FINISH_TITLE"),
       .announce =
           asked ? Localize("FRIEND_APPLOVAL_PENDING_ALL_APPLOVE_ANNOUNCE1", targets.size())
                 : Localize("FRIEND_APPLOVAL_PENDING_APPLOVE_ANNOUNCE1", targets[0]->nickname)});
  co_await AwaitButton(dialog);
  if (dialog) dialog->CloseDestroy();
}

Routine FriendListScreen::RunApply(FriendPtr target) {
  const Ref<FriendActionModal> dialog = MakeDialog(target);
  if (!co_await RunFriendApply(this, _dialog, dialog, target, [this, target] {
        if (_idSearchControl) _idSearchControl->Refresh(target);
      })) {
    co_return;
  }
  RemoveAndUpdate(target);
}

Task<bool> RunFriendApply(Component* host, Template dialogTemplate, Ref<FriendActionModal> dialog,
                          FriendPtr target, std::function<void()> applied) {
  dialog->SetMessage(Localize("FRIEND_MESSAGE_DEFAULT"));
  const FriendActionModal::Look ask{.title = Localize("APPLICATE_CONFIRM_TITLE"),
                                    .announce = Localize("TO_RECOMMAND_ANNOUNCE", target->nickname),
                                    .positive = Localize("FRIEND_APPLY_SEND"),
                                    .input = true};
  bool sent = false;
  while (dialog) {
    dialog->SetLook(ask);
    if (co_await AwaitButton(dialog) != 0 || !dialog) break;
    const std::string problem = FriendMessageValidator::ProblemKey(dialog->GetMessage());
    if (!problem.empty()) {
      co_await ShowFriendError(dialogTemplate, Localize("ERROR_TITLE"), Localize(problem));
      continue;
    }
    std::string refused;
    const auto reply = co_await SendFriendAction(
        host, "friend/request",
        {{"friend_list", JsonArray{JsonObject{{"friend_search_code", target->friend_search_code},
                                              {"message", dialog->GetMessage()}}}}},
        kApplyCodes, &refused);
    if (!reply) {
      if (refused.empty()) co_return false;  // The common notice leads to the title.
      const auto [title, message] = ApplyErrorTexts(refused);
      co_await ShowFriendError(dialogTemplate, title, message);
      continue;  // The dialog comes back with the text as typed.
    }
    target->status = FriendStatus::Appiel;
    if (applied) applied();
    sent = true;
    dialog->SetLook({.title = Localize("FRIEND_RECOMMAND_FINISH_TITLE"),
                     .announce = Localize("FRIEND_RECOMMAND_FINISH", target->nickname)});
    co_await AwaitButton(dialog);
    break;
  }
  if (dialog) dialog->CloseDestroy();
  co_return sent;
}

Routine FriendListScreen::RunBlacklistDelete(FriendPtr target) {
  const Ref<FriendActionModal> dialog = MakeDialog(target);
  dialog->SetLook({.title = Localize("BLACKLIST_RELEASE"),
                   .announce = Localize("BLACKLIST_ANNOUNCE1", target->nickname) + "\n" +
                               Localize("BLACKLIST_ANNOUNCE", target->nickname),
                   .positive = Localize("BLACKLIST_RELEASE_BUTTON")});
  if (co_await AwaitButton(dialog) == 0 && dialog) {
    std::string refused;
    const auto sent =
        co_await SendAction("blacklist/delete", TargetsParam({target}), {"0115", "0309"}, &refused);
    if (sent || !refused.empty()) {
      dialog->SetLook({.title = Localize("BLACKLIST_FINISH_TITLE"),
                       .announce = Localize("BLACKLIST_ANNOUNCE2", target->nickname)});
      RemoveAndUpdate(target);
      co_await AwaitButton(dialog);
    }
  }
  if (dialog) dialog->CloseDestroy();
}

}  // namespace meridian
