/*
 * Runs the lesson's top screen, from the first requests to the change of scene after a play. Start
 * loads the packages and the player's data, builds the player, the user and the rivals, waits for
 * the thumbnails of the first pair and then reveals the screen. A tap on the lesson button passes
 * through a chain of checks that leads to the bonus screen, the deck, the stamina offers or a
 * play. SendPlay turns the server's reply into the container that the next scene receives. One
 * flag, _isLessonButton, blocks further taps while such a step is under way, and the paths that
 * stay on this screen have to release it.
 */
#include "scenes/minigame/lesson/minigame_top_scene.h"

#include <utility>

#include "core/screen.h"
#include "core/user/user_config.h"
#include "events/notices/main_part_scene_component.h"
#include "foundation/log.h"
#include "foundation/text/format.h"
#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "platform/text/text.h"
#include "scenes/home/tutorials/tutorial_controller_base.h"
#include "scenes/minigame/minigame_entries.h"
#include "scenes/minigame/minigame_views.h"
#include "scenes/mission/mission_scene_controller.h"
#include "scenes/shop/gem_shop_root_controller.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/thumbnail_loader.h"

namespace meridian::minigame {

MERIDIAN_COMPONENT(PartnerController);
MERIDIAN_COMPONENT(MinigameTopSceneController);

namespace {

constexpr int64_t kRequiredStamina = MinigameConfig::MinimumRequiredStaminaPerPlay;

std::string Number(int64_t value) { return Format("{0:#,0}", value); }

// The upper bound is excluded, so a list's size can be passed as it is: a size of 3 gives 0, 1 or
// 2. It also serves as the random source for choosing a play's effect.
int RandomIndex(int low, int high) { return Random::Range(low, high); }

/// The cleared flag of the player's current parameter mission.
bool IsParameterMissionClear(const JsonObject& status, const JsonObject& missions) {
  // The first mission of type "parameter" settles the answer; later ones are not looked at.
  for (const JsonObject& mission : status.GetAsArray<JsonObject>("mission_list")) {
    if (mission.GetAsString("type") != "parameter") continue;
    const std::string code = mission.GetAsString("mission_cd");
    for (const JsonObject& row : missions.GetAsArray<JsonObject>("parameter")) {
      if (row.GetAsString("mission_cd") != code) continue;
      // The goal counts from the points held as the mission's base. With a condition of 500 and a
      // base of 1,200 the goal is 1,700: a player with 1,700 points has cleared it, one with 1,699
      // has not.
      const int64_t goal = row.GetAsDictionary("conditions").GetAsLong("parameter") +
                           status.GetAsLong("mission_minigame_p_base");
      return status.GetAsLong("minigame_point") >= goal;
    }
    // A mission without a row in the master counts as not cleared.
    return false;
  }
  return false;
}

}  // namespace

// Parts registered as Optional may be absent from a layout and are tested before each use below;
// those registered as Field are used without a test. Moving a part from one kind to the other
// means changing its uses too.
void PartnerController::Describe(Schema<PartnerController>& schema) {
  using Self = PartnerController;
  schema.Field("_mainPartnerImage", &Self::_mainPartnerImage);
  schema.Field("_subPartnerImage", &Self::_subPartnerImage);
  schema.Field("_avatarImage", &Self::_avatarImage);
  schema.Optional("_avatarFrame", &Self::_avatarFrame);
  schema.Field("_nicknameText", &Self::_nicknameText);
  schema.Optional("_charmText", &Self::_charmText);
  schema.Field("_minigamePointText", &Self::_minigamePointText);
  schema.Field("_thumbnailLoader", &Self::_thumbnailLoader);
  schema.Optional("_mainCollectMark", &Self::_mainCollectMark);
  schema.Optional("_subCollectMark", &Self::_subCollectMark);
}

// Shows one side, the player's or the rival's. The partner pictures are taken from the cards as
// they are at this moment, so callers first wait until both thumbnails are loaded. The avatar is
// different: it has its own routine and may arrive after the texts. Each call starts that routine
// again.
void PartnerController::SetPlayer(const Player& player) {
  // The callback holds its own reference to the frame, which is switched on when the loader calls
  // back and not before.
  const Ref<GameObject> frame = _avatarFrame;
  StartRoutine(_thumbnailLoader->LoadSprite(player.FriendSearchCode, _avatarImage,
                                            {this, [frame] {
                                               if (frame) frame->SetActive(true);
                                             }}));
  _nicknameText->SetText(player.Nickname);
  if (_charmText) _charmText->SetText(Number(player.TotalParameter()));
  _minigamePointText->SetText(Number(player.MinigamePoint));
  SetPartnerImage(*player.PartnerCard, _mainPartnerImage);
  SetPartnerImage(*player.SubPartnerCard, _subPartnerImage);
  if (_mainCollectMark) _mainCollectMark->SetActive(player.PartnerCard->IsGainCollectEvent);
  if (_subCollectMark) _subCollectMark->SetActive(player.SubPartnerCard->IsGainCollectEvent);
}

void PartnerController::SetPartnerImage(const Card& card, Ref<Image> image) {
  // An empty card leaves the old sprite on the image, but the next line hides the object, so the
  // earlier partner does not show.
  if (!card.IsEmptyCard()) image->SetSprite(card.SpriteThumbnail);
  image->Object().SetActive(!card.IsEmptyCard());
}

// The optional parts let one controller drive several layouts: with or without small buttons, a
// summary button, a second meter, fever icons, a change of rival or a tutorial. The code below
// tests for each of them.
void MinigameTopSceneController::Describe(Schema<MinigameTopSceneController>& schema) {
  using Self = MinigameTopSceneController;
  schema.Field("_playerPartnerController", &Self::_playerPartnerController);
  schema.Field("_enemyPartnerController", &Self::_enemyPartnerController);
  schema.Field("_excellentCountController", &Self::_excellentCountController);
  schema.Field("_minigamePowerMeterController", &Self::_minigamePowerMeterController);
  schema.Field("_minigameStartButton", &Self::_minigameStartButton);
  schema.Optional("_minigameSummaryStartButton", &Self::_minigameSummaryStartButton);
  schema.Optional("_minigamePowerMeterSmallController", &Self::_minigamePowerMeterSmallController);
  schema.Optional("_minigameStartSmallButton", &Self::_minigameStartSmallButton);
  schema.Field("_secretDateButton", &Self::_secretDateButton);
  schema.Optional("_secretDateSmallButton", &Self::_secretDateSmallButton);
  schema.Optional("_feverIcons", &Self::_feverIcons);
  schema.Field("_parameterMissionButton", &Self::_parameterMissionButton);
  schema.Optional("_changeRivalButton", &Self::_changeRivalButton);
  schema.Optional("_tutorial", &Self::_tutorial);
  schema.Field("_confirmUseStaminaRecoverModal", &Self::_confirmUseStaminaRecoverModal);
  schema.Field("_confirmBuyStaminaRecoverModal", &Self::_confirmBuyStaminaRecoverModal);
  schema.Field("_confirmPointShopModal", &Self::_confirmPointShopModal);
  schema.Field("_completeStaminaRecoverModal", &Self::_completeStaminaRecoverModal);
  schema.Field("_completeStaminaRecoveryByEarning", &Self::_completeStaminaRecoveryByEarning);
  schema.Handler("OnLessonButton", &Self::OnLessonButton);
  schema.Handler("OnLessonSummaryButton", &Self::OnLessonSummaryButton);
  schema.Handler("ChangeRival", &Self::ChangeRival);
  schema.Handler("ChangeMinigameHistoryScene", &Self::ChangeMinigameHistoryScene);
  schema.Handler("ChangeDeckOrganizeScene", &Self::ChangeDeckOrganizeScene);
  schema.Handler("OnParameterMissionButton", &Self::OnParameterMissionButton);
  schema.Handler("GoToPointShop", &Self::GoToPointShop);
  schema.Handler("PlayKilnAds", &Self::PlayKilnAds);
}

// Merges two replies into one object, the status laid over the deck. Start builds both the
// player's model and the user's stamina and crowns from it, so it has to carry the partner card
// codes as well as the status values.
JsonObject MinigameTopSceneController::ReadPlayerData(const Replies& replies) const {
  JsonObject data = replies.user.GetObject(_actions.deck);
  for (const JsonMember& member : replies.user.GetObject("user/status")) {
    data.Set(member.key, member.value);
  }
  return data;
}

bool MinigameTopSceneController::ReadMissionClear(const Replies& replies, const JsonObject&) const {
  return IsParameterMissionClear(replies.user.GetObject("user/status"),
                                 replies.master.GetObject("mission/mst"));
}

Routine MinigameTopSceneController::SetUpBars() {
  co_await SetUpHeader("TITLE_MINIGAME_TOP", {.backButton = false});
}

Routine MinigameTopSceneController::Start() {
  co_await CoverScreen();
  if (!co_await Prepare()) co_return;
  ErrorHandlers handlers = _handlers;
  // try_emplace leaves an entry that _handlers already has for this status untouched; the stamina
  // offers are the default. The loader gets its handlers when it is built, so this has to come
  // first.
  handlers.try_emplace(
      Statuses::NotEnoughStaminaError,
      OnRecoverbleError(this, &MinigameTopSceneController::OnErrorNotEnoughStaminaError));
  _apiLoader.emplace(this, std::move(handlers), _actions);
  if (!co_await _resourceLoader.Load()) co_return;  // A notice leads back to the title.
  const auto replies = co_await _apiLoader->LoadInitializeTop();
  if (!replies) co_return;

  // Has to be filled before the first call of MakePlayerModel, which looks up both partner cards
  // in it.
  _cardMstList = IndexCards(replies->master.GetRows("card/mst"));
  _minigameEffectList = replies->master.GetObject("minigame/effect");
  const JsonObject userData = ReadPlayerData(*replies);
  _player = MakePlayerModel(userData);
  _user = std::make_shared<User>(userData, ReadMissionClear(*replies, userData));
  // Built after _user, which it shares with this screen. Its callbacks tie it back to the view: a
  // refill redraws the meters, earned stamina redraws the whole screen, and onOffered releases the
  // lesson button that ExecuteMinigame had locked.
  _staminaShortage.emplace(
      *_apiLoader,
      StaminaDialogs{_confirmUseStaminaRecoverModal, _confirmBuyStaminaRecoverModal,
                     _confirmPointShopModal, _completeStaminaRecoverModal,
                     _completeStaminaRecoveryByEarning},
      _user,
      StaminaShortageViews{.onRefilled = {this, &MinigameTopSceneController::ShowMeters},
                           .onEarned = {this, &MinigameTopSceneController::RefreshAllView},
                           .onOffered = {this, [this] { _isLessonButton = false; }}});

  const auto rivals = replies->user.GetObject(_actions.rivals).GetAsArray<JsonObject>("rivals");
  // An empty list must not go further: there would be no index to draw and no rival to stage.
  if (rivals.empty()) {
    co_await ShowNoRival();
    co_return;
  }
  const int first = RandomIndex(0, static_cast<int>(rivals.size()));
  _rival = MakePlayerModel(rivals[first]);
  // The chosen rival goes in first and the rest follow in the reply's order. With three rivals and
  // a first index of 1, the list holds 1, 0, 2.
  _rivalList.push_back(_rival);

  // RefreshAllView copies the thumbnails as they stand, so both sides must be loaded by then. Both
  // loads are already running, so the two waits together last about as long as the slower side.
  co_await Until([player = _player] { return player->IsLoadedThumbnailResource(); });
  co_await Until([rival = _rival] { return rival->IsLoadedThumbnailResource(); });
  RefreshAllView();
  co_await SetUpBars();
  // The other rivals are built after the first pair is drawn, so their thumbnails do not compete
  // with the ones the screen is waiting for. Nobody waits for them here; ShowRival does so when
  // one is chosen.
  for (int index = 0; index < std::ssize(rivals); ++index) {
    if (index != first) _rivalList.push_back(MakePlayerModel(rivals[index]));
  }
  // The second refresh is needed for the change button, which depends on the length of _rivalList:
  // at the first refresh the list held a single rival.
  RefreshAllView();
  co_await BeforeReveal();
  Reveal({this, &MinigameTopSceneController::OnRevealed});
  co_await AfterReveal(*replies);
}

/// What a lesson earns for the running collect event, in a balloon that takes its place in the
/// column until it is closed, and the event's fever ribbon on the lesson button.
Routine MinigameTopSceneController::AfterReveal(Replies replies) {
  using MainPart = CollectEventMainPartSceneComponent;
  co_await ShowCollectItemAppeal(GetComponent<MainPart>(), MainPart::MessageType::MinigameTop,
                                 replies.user.GetObject("user/eventstatus"),
                                 replies.user.GetTimestamp());
}

void MinigameTopSceneController::ShowDeckGain(const JsonObject& deckReply) {
  // Does nothing on a screen without the collect event's component, or when that component makes
  // no popup for the reply.
  if (const auto mainPart = GetComponent<CollectEventMainPartSceneComponent>()) {
    if (const auto popup = mainPart->MakeScenarioBonusAppielPpoup(deckReply)) popup->Show();
  }
}

/// The server always offers someone; should it not, the player is told and goes back.
Routine MinigameTopSceneController::ShowNoRival() {
  LogWarning("deck/rival offers no rival");
  // The player's side, crowns and meter as they stand, under the message.
  co_await Until([player = _player] { return player->IsLoadedThumbnailResource(); });
  // _rival is still null on this path. RefreshAllView allows for that and leaves the enemy's side
  // alone.
  RefreshAllView();
  Reveal();
  co_await ShowMessage(Localize("TITLE_MINIGAME_TOP"), Localize("MINIGAME_NO_RIVAL"));
  // Reached once the message has been awaited, so the player can read it before the scene changes.
  ReturnToPreviousScene();
}

// Builds either side from its reply data. It returns at once while the thumbnails are still
// loading, so the model must not be drawn before IsLoadedThumbnailResource is true.
PlayerPtr MinigameTopSceneController::MakePlayerModel(const JsonObject& data) {
  auto player = std::make_shared<Player>(data, _keys);
  player->PartnerCard = MakeCard(_cardMstList, data.GetAsString("partner_card_cd"), data);
  player->SubPartnerCard = MakeCard(_cardMstList, data.GetAsString("sub_partner_card_cd"), data);
  for (const CardPtr& card : {player->PartnerCard, player->SubPartnerCard}) {
    // The routine shares ownership of the card, so the sprite lands in the same object that the
    // model points to.
    StartRoutine(LoadThumbnailInto(_resourceLoader, card));
  }
  return player;
}

void MinigameTopSceneController::OpenTutorial() {
  if (!_tutorial) {
    LogError("The mini-game top has no tutorial");
    return;
  }
  tutorial::TutorialControllerBase::Open(_tutorial,
                                         tutorial::TutorialControllerBase::Type::MiniGame);
}

// Redraws everything from _player, _rival, _user and _rivalList and keeps no state of its own, so
// it can be called again after any of them changes. _player and _user must exist; _rival may be
// null.
void MinigameTopSceneController::RefreshAllView() {
  _playerPartnerController->SetPlayer(*_player);
  if (_rival) _enemyPartnerController->SetPlayer(*_rival);
  _excellentCountController->SetExcellentCount(_user->ExcellentCount);
  ShowMeters(_user->StaminaPoint);
  // Bonus mode begins at five crowns, as the count has to exceed 4. From then on the secret date's
  // button replaces the lesson's.
  const bool isBonus = _user->IsBonusMinigameMode();
  const bool isMission = _user->IsParameterMissionClear;
  // With small buttons, they stand beside the mission's button in place of the large ones.
  const bool hasSmall = _minigameStartSmallButton && _secretDateSmallButton;
  // At most one of the four start and date buttons is on. With small buttons present, three crowns
  // and a cleared mission, the small lesson button shows; with five crowns, the small date button;
  // without a cleared mission, the large one of the pair. A layout lacking either small button
  // keeps to the large ones.
  _minigameStartButton->SetActive(!isBonus && !(hasSmall && isMission));
  if (_minigameSummaryStartButton) _minigameSummaryStartButton->SetActive(!isBonus);
  _secretDateButton->SetActive(isBonus && !(hasSmall && isMission));
  if (hasSmall) {
    _minigameStartSmallButton->SetActive(!isBonus && isMission);
    _secretDateSmallButton->SetActive(isBonus && isMission);
  }
  _parameterMissionButton->SetActive(isMission);
  for (const Ref<GameObject>& icon : _feverIcons) icon->SetActive(_user->IsInFever());
  // Hidden when there is nobody to change to, and in bonus mode, where the lesson button does not
  // lead to a play against the rival.
  if (_changeRivalButton) _changeRivalButton->SetActive(_rivalList.size() > 1 && !isBonus);
}

// Decides what a tap on a lesson button leads to. The order matters: bonus mode comes first, so
// neither a missing partner nor low stamina keeps the player from the bonus screen.
void MinigameTopSceneController::ExecuteMinigame(int summaryFlg) {
  if (_isLessonButton) return;
  // Set before any branch, so a second tap cannot send a second play. It stays set when the scene
  // changes; AskForPartner releases it on a refusal, and the stamina offers release it through
  // onOffered.
  _isLessonButton = true;
  if (_user->IsBonusMinigameMode()) return ToBonusTop();
  // No lesson is played without a partner: she is asked to choose one before anything is spent.
  if (_player->PartnerCard->IsEmptyCard()) {
    StartRoutine(AskForPartner());
    return;
  }
  // With 19 points the offers open, with 20 the play is sent. The server may still refuse, which
  // OnErrorNotEnoughStaminaError handles.
  if (_user->StaminaPoint < kRequiredStamina) return _staminaShortage->Start();
  Play(summaryFlg);
}

Routine MinigameTopSceneController::AskForPartner() {
  if (co_await Confirm(Localize("MINIGAME_NO_PARTNER_TITLE"), Localize("MINIGAME_NO_PARTNER"),
                       Localize("MINIGAME_TO_DECK"))) {
    // The button stays locked here, as the deck screen takes over.
    co_return ToDeck();
  }
  _isLessonButton = false;
}

void MinigameTopSceneController::Play(int summaryFlg) { StartRoutine(Execute(summaryFlg)); }

void MinigameTopSceneController::ToBonusTop() { BonusMinigameTopEntry::ChangeScene(); }

void MinigameTopSceneController::ToHistory() { MiniGameHistoryEntry::ChangeScene(); }

void MinigameTopSceneController::ToDeck() { DeckOrganizeEntry::ChangeScene(false); }

void MinigameTopSceneController::ToMission() { MissionSceneController::ChangeScene(); }

Routine MinigameTopSceneController::Execute(int summaryFlg) {
  // The rival that was sent is the one staged, whatever is tapped meanwhile.
  auto container = co_await SendPlay(*_apiLoader, _resourceLoader, _keys, _player, _rival,
                                     _minigameEffectList, summaryFlg, {});
  if (!container) co_return;  // A refusal for stamina opens the offers instead.
  // Takes over the reply's crown count, so IsBonusMinigameMode already reflects this play.
  _user->ExcellentCount = container->Result.ExcellentCount;
  // The player's setting decides whether the staging is shown or skipped. SendPlay reads the same
  // setting to decide whether to start loading the card pictures.
  if (UserConfig::GetMinigameEffectFlg()) {
    MinigameEffectEntry::ChangeScene(std::move(container));
    co_return;
  }
  MinigameResultEntry::ChangeScene(std::move(container));
}

// Sends one play and packs all that the next scene needs, or returns null when no reply came. It
// is free of the controller and takes its arguments by value, so they stay alive across the wait
// for the server.
Task<std::shared_ptr<MinigameContainer>> SendPlay(ApiLoader loader, ResourceLoader resources,
                                                  MinigameKeys keys, PlayerPtr player,
                                                  PlayerPtr rival, JsonObject effects,
                                                  int summaryFlg,
                                                  std::vector<std::string> helpFriendSearchCodes) {
  const auto reply = co_await loader.LoadMinigameExec(rival->FriendSearchCode, summaryFlg,
                                                      std::move(helpFriendSearchCodes));
  if (!reply) co_return nullptr;
  const JsonObject exec = reply->GetObject(loader.GetActions().exec);
  // The container shares the player and rival models, it does not copy them. A picture that
  // arrives later is therefore seen through the container too.
  auto container = std::make_shared<MinigameContainer>(MinigameContainer{
      .Result = Result(exec, keys),
      .Effect = Effect(effects, *player, *rival, reply->GetTimestamp(), RandomIndex),
      .Player = player,
      .Rival = rival,
      .Timestamp = reply->GetTimestamp()});
  // The result waits for these; read where the next scene finds them.
  if (!UserConfig::GetMinigameEffectFlg()) {
    // Just the player's two cards are loaded, not the rival's. With the staging switched on, no
    // card picture is requested at this point.
    for (const CardPtr& card : {player->PartnerCard, player->SubPartnerCard}) {
      resources.LoadCardOutlivingScene(card);
    }
  }
  co_return container;
}

void MinigameTopSceneController::ChangeRival() {
  // More than one entry in the list also means that _rival is set, since Start puts it there
  // first.
  if (_isLessonButton || _rivalList.size() <= 1) return;
  std::vector<PlayerPtr> others;
  for (const PlayerPtr& rival : _rivalList) {
    // Compares search codes and not pointers, so a second entry for the rival now shown is left
    // out as well. With A, B and C listed and B shown, the draw is between A and C.
    if (rival->FriendSearchCode != _rival->FriendSearchCode) others.push_back(rival);
  }
  // Still possible with several entries, when all of them carry the same code; the rival then
  // stays.
  if (others.empty()) return;
  // Takes effect at once, ahead of the picture: a play started while the thumbnail is loading is
  // already against the new rival.
  _rival = others[RandomIndex(0, static_cast<int>(others.size()))];
  StartRoutine(ShowRival(_rival));
}

Routine MinigameTopSceneController::ShowRival(PlayerPtr rival) {
  // Rivals other than the first may still be loading, as Start did not wait for them. The loading
  // display appears just in that case, so a ready rival is shown without a flicker.
  if (!rival->IsLoadedThumbnailResource()) {
    UIManager::Instance().ShowLoadingDisplay();
    co_await Until([rival] { return rival->IsLoadedThumbnailResource(); });
    UIManager::Instance().CloseLoadingDisplay();
  }
  _enemyPartnerController->SetPlayer(*rival);
}

void MinigameTopSceneController::OnParameterMissionButton() {
  // _user is null until Start has read the replies, so an earlier tap is ignored.
  if (_user && _user->IsParameterMissionClear) ToMission();
}

void MinigameTopSceneController::GoToPointShop() { GemShopRootController::ChangeScene(); }

void MinigameTopSceneController::OnErrorNotEnoughStaminaError(const WWWRecoverbleError&) {
  // Answers a refusal by the server after the local stamina check had passed. The handler is
  // installed before the offers are built, so it can be called while they do not exist yet.
  if (_staminaShortage) _staminaShortage->Start();
}

void MinigameTopSceneController::OfferStamina() {
  // The order of the two tests matters. The flag is set once the offers are known to exist; set
  // earlier, it would lock the lesson button with no offer to release it.
  if (!_staminaShortage || std::exchange(_isLessonButton, true)) return;
  _staminaShortage->Start();
}

// Draws the given value and leaves _user unchanged. It is both a step of RefreshAllView and the
// callback after a refill.
void MinigameTopSceneController::ShowMeters(int64_t stamina) {
  _minigamePowerMeterController->SetMinigamePower(stamina);
  if (_minigamePowerMeterSmallController) {
    _minigamePowerMeterSmallController->SetMinigamePower(stamina);
  }
}

void MinigameTopSceneController::PlayKilnAds() {
  // Goes straight to the advert without taking the lesson button's lock.
  if (_staminaShortage) _staminaShortage->PlayAdvert();
}

}  // namespace meridian::minigame
