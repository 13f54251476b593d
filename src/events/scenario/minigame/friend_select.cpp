/*
 * Lets the player choose the event friends who help in a mini-game play, then sends that play. The
 * scene fetches the friend list, turns it into shared row models and hands them to the list. A tap
 * on a cell flips the tick in its model; the list applies the limit to all rows again and reports
 * the count, by which the scene opens or closes its three battle buttons. Two of the buttons play
 * without friends, the third with the ticked ones. All three pass through one lock and one
 * request, whose result goes to the staging or straight to the result scene.
 */
#include "events/scenario/minigame/friend_select.h"

#include <algorithm>

#include "core/screen.h"
#include "core/ui_manager/ui_manager.h"
#include "core/user/user_config.h"
#include "events/common/assets_loader.h"
#include "events/scenario/common/action_names.h"
#include "events/scenario/minigame/event_minigame.h"
#include "events/scenario/scenario_event_entries.h"
#include "foundation/log.h"
#include "foundation/text/format.h"
#include "net/statuses.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pictures.h"
#include "ui/thumbnail_loader.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(FriendSelectListViewController);
MERIDIAN_COMPONENT(FriendSelectListCell);
MERIDIAN_COMPONENT(FriendSelectScene);

namespace {

constexpr int64_t kBattleCost = minigame::MinigameConfig::MinimumRequiredStaminaPerPlay;
constexpr int kSingle = minigame::MinigameConfig::MINIGAME_EXEC_ONCE;
constexpr int kMultiple = minigame::MinigameConfig::MINIGAME_EXEC_SUMMARY;

}  // namespace

std::vector<FriendSelectRow> FriendSelectViewModel::MakeByFriendListAPI(
    const JsonObject& friendList) {
  std::vector<FriendSelectRow> rows;
  for (const JsonObject& entry : friendList.GetAsArray<JsonObject>("friend_list")) {
    // Rows are shared rather than copied: the tapped cell, the limit and the list hold the same
    // model, so a tick set through one is seen by the others.
    auto row = std::make_shared<FriendSelectViewModel>();
    row->nickname = entry.GetAsString("nickname");
    row->friend_search_code = entry.GetAsString("friend_search_code");
    row->friend_date = entry.GetAsLong("friend_date");
    row->partner_card_cd = entry.GetAsString("partner_card_cd");
    row->used_date = entry.GetAsLong("used_date");
    row->friend_card_parameter = entry.GetAsLong("friend_card_parameter");
    row->next_reset_limit = entry.GetAsLong("next_reset_limit");
    rows.push_back(std::move(row));
  }
  return rows;
}

// Three caps work together and the smallest wins. With an `enableCount` of 3, a `battleFrequency`
// of 5 and four friends free, the third tick fills the limit; with a `battleFrequency` of 1 the
// first tick does. When the stamina pays for no play, 0 >= 0 holds and every unticked row is
// closed from the start.
int FriendSelectLimit::Apply(const std::vector<FriendSelectRow>& rows) const {
  const auto ticked =
      std::ranges::count_if(rows, [](const FriendSelectRow& row) { return row->check.select; });
  // Resting friends do not count, as their cells cannot be ticked: of five rows with two resting,
  // 3 are available.
  const auto available = std::ranges::count_if(
      rows, [](const FriendSelectRow& row) { return row->next_reset_limit == 0; });
  const bool isFull =
      ticked >= enableCount || ticked >= std::min<int64_t>(battleFrequency, available);
  for (const FriendSelectRow& row : rows) {
    // Ticked rows are passed over, so that reaching the limit never locks a tick in place.
    if (!row->check.select) row->check.enable = !isFull;
  }
  return static_cast<int>(ticked);
}

// The list.

void FriendSelectListViewController::LoadData(std::vector<FriendSelectRow> rows,
                                              int64_t battleFrequency, Callback<int> changed) {
  // `enableCount` is copied into the limit here, so the scene must set it before this call. The
  // limit is applied before the rows reach the view, so that the first binding already shows which
  // are closed. `changed` is not called for this first pass; it reports only later ticks.
  _limit = {.enableCount = enableCount, .battleFrequency = battleFrequency};
  _changed = std::move(changed);
  _limit.Apply(rows);
  DataListView<FriendSelectRow>::LoadData(std::move(rows));
}

void FriendSelectListViewController::OnCheckButton() {
  // One tick can close or reopen all the other rows, so the limit is applied to the whole list
  // before the cells are redrawn. The scene hears of the new count last.
  const int ticked = _limit.Apply(GetData());
  UpdateContents();
  _changed(ticked);
}

std::vector<std::string> FriendSelectListViewController::GetSelectFriendList() {
  std::vector<std::string> codes;
  // Reads the models and not the cells, so ticked friends scrolled out of view are included.
  for (const FriendSelectRow& row : GetData()) {
    if (row->check.select) codes.push_back(row->friend_search_code);
  }
  return codes;
}

void FriendSelectListCell::Describe(Schema<FriendSelectListCell>& schema) {
  using Self = FriendSelectListCell;
  schema.Inherit<ItemView>();
  schema.Field("_avatar", &Self::_avatar);
  schema.Field("_nickName", &Self::_nickName);
  schema.Field("_statusValue", &Self::_statusValue);
  schema.Field("_mainPartnerImage", &Self::_mainPartnerImage);
  schema.Field("_checkButton", &Self::_checkButton);
  schema.Field("_checkOn", &Self::_checkOn);
  schema.Field("_cover", &Self::_cover);
  schema.Field("_coverText", &Self::_coverText);
  schema.Handler("OnClickCheck", &Self::OnClickCheck);
}

/// Every part is set at each binding, the cover's text too, so that a reused row keeps nothing of
/// the friend it showed before.
void FriendSelectListCell::UpdateContent(const FriendSelectRow& row) {
  // Kept for OnClickCheck, which must flip the tick of the friend shown at the time of the tap.
  _model = row;
  const auto list = Object().GetComponentInParent<FriendSelectListViewController>();
  _nickName->SetText(row->nickname);
  _statusValue->SetText(
      Localize("SCENARIO_EVENT_MINIGAME_FRIEND_SELECT_EVENT_PARAMETER_UP_WITH_UNIT",
               row->friend_card_parameter));
  if (list && list->cards && !row->partner_card_cd.empty()) {
    LoadPicture(_mainPartnerImage, *list->cards, Format("thumbnail/{0}.png", row->partner_card_cd));
  } else {
    SetPicture(_mainPartnerImage, Sprite());
  }
  if (list && list->avatars) {
    StartRoutine(list->avatars->LoadSprite(row->friend_search_code, _avatar));
  }
  _checkOn->SetActive(row->check.select);

  // Without a list the limit counts as 0, and a limit below 1 treats every row as resting: covered
  // and not to be tapped, even if the friend herself is free.
  const int64_t enableCount = list ? list->enableCount : 0;
  const bool isResting = enableCount < 1 || row->next_reset_limit > 0;
  if (isResting) {
    _checkButton->SetInteractable(false);
    _cover->SetActive(true);
    _coverText->SetText(LocalizeTimeLeft(
        "SCENARIO_EVENT_MINIGAME_FRIEND_SELECT_REMAINING_RESET_TIME", row->next_reset_limit));
    // Only a friend who is back before the event ends says when.
    const bool isBackInTime = list && row->next_reset_limit > 0 &&
                              list->timestamp + row->next_reset_limit < list->eventEndedAt;
    // With a timestamp of 1000 and an event ending at 5000, a rest of 3000 ends at 4000 and is
    // shown, while a rest of 4000 ends at 5000 and is not, as the comparison is strict. A row
    // covered only because the event's limit is below 1 has a rest of 0 and shows no text either.
    _coverText->Object().SetActive(isBackInTime);
    return;
  }
  // Either flag keeps the button open: a ticked friend can still be given up at the limit, and
  // only rows neither ticked nor enabled get the cover with the limit's text.
  _checkButton->SetInteractable(row->check.enable || row->check.select);
  const bool isClosed = !row->check.enable && !row->check.select;
  _cover->SetActive(isClosed);
  _coverText->SetText(isClosed ? Localize("SCENARIO_EVENT_MINIGAME_FRIEND_SELECT_TAKE_FRIEND_LIMIT")
                               : "");
  _coverText->Object().SetActive(isClosed);
}

void FriendSelectListCell::OnClickCheck() {
  if (!_model) return;
  // The model is flipped before the list is told, because OnCheckButton counts the ticks in the
  // models. The cell's own mark is set directly, so it is right even when no list is found.
  _model->check.select = !_model->check.select;
  _checkOn->SetActive(_model->check.select);
  if (const auto list = Object().GetComponentInParent<FriendSelectListViewController>()) {
    list->OnCheckButton();
  }
}

// The scene.

void FriendSelectScene::Describe(Schema<FriendSelectScene>& schema) {
  using Self = FriendSelectScene;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Optional("backgroundPatternImage", &Self::backgroundPatternImage);
  schema.Field("_friendSelectListViewController", &Self::_friendSelectListViewController);
  schema.Field("_descriptionText", &Self::_descriptionText);
  schema.Field("_cautionText", &Self::_cautionText);
  schema.Field("_multipleBattleText", &Self::_multipleBattleText);
  schema.Field("_takeFriendBattleText", &Self::_takeFriendBattleText);
  schema.Field("_battleFrequencyText", &Self::_battleFrequencyText);
  schema.Field("_makeFriendButton", &Self::_makeFriendButton);
  schema.Field("_singleBattleButton", &Self::_singleBattleButton);
  schema.Field("_multipleBattleButton", &Self::_multipleBattleButton);
  schema.Field("_takeFriendBattleButton", &Self::_takeFriendBattleButton);
  schema.Field("_avatarLoader", &Self::_avatarLoader);
  schema.Handler("OnClickSingleBattleButton", &Self::OnClickSingleBattleButton);
  schema.Handler("OnClickMultipleBattleButton", &Self::OnClickMultipleBattleButton);
  schema.Handler("OnClickTakeFriendBattleButton", &Self::OnClickTakeFriendBattleButton);
  schema.Handler("OnClickAttentionButton", &Self::OnClickAttentionButton);
  schema.Handler("OnClickMakeFriendButton", &Self::OnClickMakeFriendButton);
}

Routine FriendSelectScene::Start() {
  co_await CoverScreen();
  _param = GetSceneParam<ScenarioEventMinigameFriendSelectEntry::SceneParam>();
  // The parameter is kept as a member because Execute needs it long after Start has ended. A play
  // cannot be sent without its user, player and rival, so a missing one leads back to the top
  // before anything is requested.
  if (!_param || !_param->user || !_param->player || !_param->rival) {
    LogWarning("The choice of help friends opened without a play");
    ScenarioEventMinigameTopEntry::ChangeScene();
    co_return;
  }
  // Whole plays that the stamina pays for, rounded down: if a play cost 20, then 50 stamina would
  // give 2.
  _battleFrequency = _param->user->StaminaPoint / kBattleCost;
  const ScenarioEvent* mst = co_await WaitForEvent(_eventComponent);
  if (!mst) co_return ReturnToPreviousScene();
  const auto reply = co_await RequestUser(
      this, {EventAction(ActionNames::EventFriendList, *mst, {{"friend_key", 1}})},
      MinigameErrorHandlers());
  if (!reply) co_return;  // The period's notice leads to the title.
  // The card pictures are read here for a result without staging.
  if (!co_await LoadPackage({_package, _cards, _resources.NotPackageTextureCard})) co_return;
  if (backgroundPatternImage) {
    events::AssetsLoader::LoadSprite(_package, *mst, backgroundPatternImage,
                                     "common/bg_pattern.png", *this);
  }
  const JsonObject friendList = reply->GetObject(ActionNames::EventFriendList);
  _enableCount = friendList.GetAsLong("friend_minigame_enable_count");
  auto rows = FriendSelectViewModel::MakeByFriendListAPI(friendList);
  for (const FriendSelectRow& row : rows) row->friend_enable_count = _enableCount;
  // LoadData reports no count for its first pass, so the buttons and their texts are set here for
  // no ticks. This reads `_battleFrequency`, which must be worked out first.
  SetBattleButtons(0);
  // All of these go in before LoadData, which copies `enableCount` into the limit and whose cells
  // read the rest as they bind. The time comes from the reply, so rests and the event's end are
  // measured from the moment of the answer. The list only borrows `_cards`; the scene owns it.
  _friendSelectListViewController->enableCount = _enableCount;
  _friendSelectListViewController->timestamp = reply->GetTimestamp();
  _friendSelectListViewController->eventEndedAt = mst->ended_at;
  _friendSelectListViewController->cards = &_cards;
  _friendSelectListViewController->avatars = _avatarLoader;
  // Noted before `rows` is moved into the list, after which it can no longer be asked.
  const bool hasFriends = !rows.empty();
  _cautionText->Object().SetActive(!hasFriends);
  _makeFriendButton->SetActive(!hasFriends);
  _friendSelectListViewController->LoadData(std::move(rows), _battleFrequency,
                                            {this, &FriendSelectScene::SetBattleButtons});
  bool showsEmptyNotice = false;
  if (!hasFriends) {
    _cautionText->SetText(
        Localize("SCENARIO_EVENT_MINIGAME_FRIEND_SELECT_CAUTION_NOT_HAVE_FRIEND", _enableCount));
    // The saved event code limits the notice to once an event; an event with another code brings
    // it up again. The code is stored at once, but the message waits until the screen has been
    // revealed.
    if (UserConfig::GetScenarioEventMinigameFriendSelectEventCode() != mst->event_cd) {
      UserConfig::SetScenarioEventMinigameFriendSelectEventCode(mst->event_cd);
      showsEmptyNotice = true;
    }
  }
  _descriptionText->SetText(
      Localize("SCENARIO_EVENT_MINIGAME_FRIEND_SELECT_FEATURE_DESCRIPTION", _enableCount));
  _battleFrequencyText->SetText(
      Localize("SCENARIO_EVENT_MINIGAME_FRIEND_SELECT_BATTLE_FREQUENCY", _battleFrequency));
  co_await SetUpEventBars(_eventComponent, "SCENARIO_EVENT_MINIGAME_FRIEND_SELECT_SCENE_TITLE",
                          [] { ScenarioEventMinigameTopEntry::ChangeScene(); });
  Reveal();
  if (showsEmptyNotice) {
    co_await ShowMessage(Localize("SCENARIO_EVENT_FRIEND_LIST_EMPTY_TITLE"),
                         Localize("SCENARIO_EVENT_FRIEND_LIST_EMPTY_CONTENTS"));
  }
}

void FriendSelectScene::SetBattleButtons(int selected) {
  // The ways to play exclude each other: without ticks the first two buttons are open, with ticks
  // only the third. With a `_battleFrequency` of 3 and no ticks, single and multiple are both
  // open; with 1, multiple is closed, as it would be no more than a single play. The single button
  // does not look at the stamina, since Execute deals with a refusal.
  const bool none = selected < 1;
  _singleBattleButton->SetInteractable(none);
  _multipleBattleButton->SetInteractable(none && _battleFrequency > 1);
  _multipleBattleText->SetText(Localize(
      "SCENARIO_EVENT_MINIGAME_FRIEND_SELECT_GO_MINIGAME_MULTIPLE_BATTLE", _battleFrequency));
  _takeFriendBattleButton->SetInteractable(!none);
  _takeFriendBattleText->SetText(
      none ? Localize("SCENARIO_EVENT_MINIGAME_FRIEND_SELECT_GO_MINIGAME_SELECT_FRIEND_BATTLE")
           : Localize("SCENARIO_EVENT_MINIGAME_FRIEND_SELECT_GO_MINIGAME_TAKE_FRIEND_BATTLE",
                      selected));
}

void FriendSelectScene::OnClickSingleBattleButton() { StartPlay(kSingle, {}); }

void FriendSelectScene::OnClickMultipleBattleButton() { StartPlay(kMultiple, {}); }

void FriendSelectScene::OnClickTakeFriendBattleButton() {
  auto codes = _friendSelectListViewController->GetSelectFriendList();
  // One friend makes a single play, two or more a multiple one. The size has to be read before the
  // codes are moved into StartPlay.
  const int summary = codes.size() > 1 ? kMultiple : kSingle;
  StartPlay(summary, std::move(codes));
}

void FriendSelectScene::OnClickAttentionButton() {
  StartRoutine(ShowMessage(
      Localize("SCENARIO_EVENT_MINIGAME_FRIEND_SELECT_DETAIL_DESCRIPTION_TITLE"),
      Localize("SCENARIO_EVENT_MINIGAME_FRIEND_SELECT_DETAIL_DESCRIPTION", _enableCount)));
}

void FriendSelectScene::OnClickMakeFriendButton() { ScenarioEventFriendTopEntry::ChangeScene(); }

void FriendSelectScene::StartPlay(int summaryFlg, std::vector<std::string> codes) {
  if (!_param) {
    LogWarning("A play was asked for without its top");
    return;
  }
  // The exchange sets the flag and returns its old value in one step, so the first tap goes on and
  // a second finds true and stops.
  if (std::exchange(_isPlaying, true)) return;
  StartRoutine(Execute(summaryFlg, std::move(codes)));
}

/// A refusal for stamina goes back to the top, which offers a refill; the period's notice leads
/// to the title. Either way this scene is left, so the lock stays.
Routine FriendSelectScene::Execute(int summaryFlg, std::vector<std::string> codes) {
  // InputNG is answered by InputOK on both ways that lead from here to another scene: in the
  // stamina handler and after a successful play.
  UIManager::Instance().InputNG();
  ErrorHandlers handlers = MinigameErrorHandlers();
  // The stamina handler is added to the common ones and takes effect only if they have no entry
  // for this status, since `try_emplace` never replaces one. Its function captures nothing of this
  // scene.
  handlers.try_emplace(Statuses::NotEnoughStaminaError,
                       OnRecoverbleError(Owner::App(), [](const WWWRecoverbleError&) {
                         UIManager::Instance().InputOK();
                         ScenarioEventMinigameTopEntry::ChangeSceneOfferingStamina();
                       }));
  const minigame::ApiLoader loader(this, std::move(handlers), _param->actions);
  auto container = co_await minigame::SendPlay(
      loader, _resources, GetMinigameKeys(), _param->player, _param->rival,
      _param->minigameEffectList, summaryFlg, std::move(codes));
  if (!container) co_return;
  UIManager::Instance().InputOK();
  // The new count is written to the user that the parameter points at, and must be read before the
  // container is moved away below.
  _param->user->ExcellentCount = container->Result.ExcellentCount;
  // The player's setting decides whether the staging is shown. Both ways end at the result scene,
  // as the staging hands the same container on when it is left.
  if (UserConfig::GetMinigameEffectFlg()) {
    ScenarioEventMinigameEffectEntry::ChangeScene(std::move(container));
    co_return;
  }
  ScenarioEventMinigameResultEntry::ChangeScene(std::move(container));
}

}  // namespace meridian::scenario_event
