/*
 * Opens the date's top scene and carries out the date when the player asks for it. Open requests
 * the user and master data, builds the player with the partner card, and fills the view while the
 * screen is covered; Start reveals it only if that succeeded. The button then runs Execute, which
 * joins the server's reply, the matching effect row and the player into one container. That
 * container goes to the effect scene or, if effects are turned off, straight to the result.
 */
#include "scenes/minigame/bonus/bonus_minigame_top_scene.h"

#include "core/screen.h"
#include "core/user/user_config.h"
#include "foundation/log.h"
#include "platform/graphics/image.h"
#include "resources/resource_data_manager.h"
#include "scenes/home/tutorials/tutorial_controller_base.h"
#include "scenes/minigame/minigame_entries.h"
#include "ui/thumbnail_loader.h"

namespace meridian::bonus_minigame {

void BonusMinigameTopSceneController::Describe(Schema<BonusMinigameTopSceneController>& schema) {
  using Self = BonusMinigameTopSceneController;
  schema.Field("_partnerThumbnail", &Self::_partnerThumbnail);
  schema.Field("_avatarImage", &Self::_avatarImage);
  schema.Optional("_avatarFrame", &Self::_avatarFrame);
  schema.Field("_charaPanel", &Self::_charaPanel);
  schema.Field("_secreteDateTop", &Self::_secreteDateTop);
  schema.Field("_thumbnailLoader", &Self::_thumbnailLoader);
  schema.Optional("_feverIcons", &Self::_feverIcons);
  schema.Optional("_tutorial", &Self::_tutorial);
  schema.Handler("OnBonusMinigameButton", &Self::OnBonusMinigameButton);
  schema.Handler("ChangeDeckOrganizeScene", &Self::ChangeDeckOrganizeScene);
}

void BonusMinigameTopSceneController::OnBonusMinigameButton() {
  // The flag is set before anything else happens, so a second tap can neither send the request
  // twice nor change the scene again.
  if (_isBonusMinigameButton) return;
  _isBonusMinigameButton = true;
  // _user is empty until Open has read the status. Without it, or with fewer than five crowns, no
  // date is requested.
  if (!_user || !_user->IsBonusMinigameMode()) return ToTop();
  StartRoutine(Execute());
}

void BonusMinigameTopSceneController::ChangeDeckOrganizeScene() { ToDeck(); }

void BonusMinigameTopSceneController::ToDeck() { DeckOrganizeEntry::ChangeScene(false); }

void BonusMinigameTopSceneController::ToTop() { MinigameTopEntry::ChangeScene(); }

void BonusMinigameTopSceneController::ToEffect(std::shared_ptr<BonusMinigameContainer> container) {
  BonusMinigameEffectEntry::ChangeScene(std::move(container));
}

void BonusMinigameTopSceneController::ToResult(std::shared_ptr<BonusMinigameContainer> container) {
  BonusMinigameResultEntry::ChangeScene(std::move(container));
}

Routine BonusMinigameTopSceneController::Start() {
  co_await CoverScreen();
  // On false the scene stays covered, because a load or request has failed or the change to the
  // top scene is already under way.
  if (!co_await Open()) co_return;
  co_await SetUpHeader("SECRET_DATE", {.backButton = false});
  Reveal({this, &BonusMinigameTopSceneController::OpenTutorial});
}

Task<bool> BonusMinigameTopSceneController::Open() {
  if (!co_await _resourceLoader.Load()) co_return false;  // A notice leads back to the title.
  const auto replies =
      co_await RequestUserAndMaster(this, _actions.user, _actions.master, _actions.handlers);
  if (!replies) co_return false;
  // The two backgrounds below are read from this download, so it must be complete first.
  if (!co_await LoadPackage({_downloads})) co_return false;
  _charaPanel->SetSprite(co_await _downloads.LoadSprite(_actions.charaPanelPicture));
  _secreteDateTop->SetSprite(co_await _downloads.LoadSprite(_actions.topPicture));

  _cardMstList = minigame::IndexCards(replies->master.GetRows("card/mst"));
  _minigameEffectBonusList = replies->master.GetObject("minigame/effectbonus");
  JsonObject data = replies->user.GetObject(_actions.deck);
  // The status is laid over the deck, so that Player, the card and User can read from one object.
  // It is set last, so its value stands where both have the same key. An empty status name leaves
  // the deck's data as it came.
  if (!_actions.status.empty()) {
    for (const JsonMember& member : replies->user.GetObject(_actions.status)) {
      data.Set(member.key, member.value);
    }
  }
  _player = std::make_shared<Player>(data, _actions.keys);
  _player->PartnerCard =
      minigame::MakeCard(_cardMstList, data.GetAsString("partner_card_cd"), data);
  // Started without waiting, so it runs during the steps below; the Until further down waits for
  // its flag.
  StartRoutine(minigame::LoadThumbnailInto(_resourceLoader, _player->PartnerCard));
  _user.emplace(data);
  // The server's count decides, however the player got here: 5 crowns stay, 4 go to the top.
  // Returning false keeps Start from revealing a scene that is being left.
  if (!_user->IsBonusMinigameMode()) {
    ToTop();
    co_return false;
  }
  for (const Ref<GameObject>& icon : _feverIcons) icon->SetActive(_user->IsInFever());
  const auto player = _player;
  co_await Until([player] { return player->IsLoadedThumbnailResource(); });
  // The loader puts the avatar into the image, and the sprite is then read back from there for the
  // player, so the wait must come before the next line.
  co_await _thumbnailLoader->LoadSprite(_player->FriendSearchCode, _avatarImage);
  _player->SpriteAvatar = _avatarImage->GetSprite();
  if (_avatarFrame) _avatarFrame->SetActive(true);
  RefreshView();
  co_return true;
}

// Needs the thumbnail's load to have ended. Without a partner card the image is hidden, so it does
// not show a picture that belongs to no card.
void BonusMinigameTopSceneController::RefreshView() {
  const auto& card = *_player->PartnerCard;
  if (!card.IsEmptyCard()) _partnerThumbnail->SetSprite(card.SpriteThumbnail);
  _partnerThumbnail->Object().SetActive(!card.IsEmptyCard());
}

void BonusMinigameTopSceneController::OpenTutorial() {
  if (!_tutorial) {
    LogError("The secret date has no tutorial");
    return;
  }
  tutorial::TutorialControllerBase::Open(_tutorial,
                                         tutorial::TutorialControllerBase::Type::MiniGameBonus);
}

// Has the server carry out the date, then gathers what the next scenes need. Without a reply it
// ends here and no scene is opened.
Routine BonusMinigameTopSceneController::Execute() {
  const auto reply = co_await RequestUser(this, {_actions.exec}, _actions.handlers);
  if (!reply) co_return;
  const JsonObject exec = reply->GetObject(_actions.exec.ActionName);
  const std::string code = exec.GetAsString("minigame_effect_bonus_cd");
  // A code without a row is logged but does not stop the date, which the server has already
  // granted. The empty row gives an Effect with empty names whose pictures count as loaded, so the
  // effect scene does not wait for them.
  const auto row = _minigameEffectBonusList.GetAsDictionaryOption(code);
  if (!row) LogWarning("minigame/effectbonus has no row {}", code);
  // The container shares _player, so the partner card and whatever has been loaded into it go
  // along to the next scene.
  auto container = std::make_shared<BonusMinigameContainer>(
      BonusMinigameContainer{.Result = Result(exec, _actions.keys),
                             .Effect = Effect(row.GetOrElse(JsonObject())),
                             .Player = _player,
                             .Timestamp = reply->GetTimestamp()});
  if (UserConfig::GetMinigameEffectFlg()) {
    ToEffect(std::move(container));
    co_return;
  }
  // With effects on, the effect scene loads the card itself. Here that scene is skipped, so the
  // load starts now and must go on after this scene has gone; the result scene polls the same
  // shared card for it.
  _resourceLoader.LoadCardOutlivingScene(_player->PartnerCard);
  ToResult(std::move(container));
}

MERIDIAN_COMPONENT(BonusMinigameTopSceneController);

}  // namespace meridian::bonus_minigame
