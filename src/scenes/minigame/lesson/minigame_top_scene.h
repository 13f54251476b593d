#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template.h"
#include "scenes/minigame/lesson/minigame_models.h"
#include "scenes/minigame/lesson/minigame_service.h"
#include "scenes/minigame/lesson/stamina_shortage.h"

namespace meridian {

class ExcellentCountController;
class Image;
class MinigamePowerMeterController;
class Text;
class ThumbnailLoader;
struct WWWRecoverbleError;

namespace minigame {

/// One side of the top screen: a player's deck, name, charm and points.
class PartnerController : public Component {
 public:
  static void Describe(Schema<PartnerController>& schema);

  void SetPlayer(const Player& player);

 private:
  static void SetPartnerImage(const Card& card, Ref<Image> image);

  Ref<Image> _mainPartnerImage;
  Ref<Image> _subPartnerImage;
  Ref<Image> _avatarImage;
  Ref<GameObject> _avatarFrame;
  Ref<Text> _nicknameText;
  Ref<Text> _charmText;
  Ref<Text> _minigamePointText;
  Ref<ThumbnailLoader> _thumbnailLoader;
  Ref<GameObject> _mainCollectMark;
  Ref<GameObject> _subCollectMark;
};

/// The hub of the lesson: the player's deck against a rival's, the crowns and the stamina meter.
/// An event's top is this scene with its actions, keys, header and ways on: it overrides the
/// hooks below and may add a second meter, small buttons and fever icons to its template.
class MinigameTopSceneController : public Component {
 public:
  static void Describe(Schema<MinigameTopSceneController>& schema);
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<MinigameTopSceneController>();
  }

  void OnLessonButton() { ExecuteMinigame(MinigameConfig::MINIGAME_EXEC_ONCE); }
  void OnLessonSummaryButton() { ExecuteMinigame(MinigameConfig::MINIGAME_EXEC_SUMMARY); }
  void ChangeRival();
  void ChangeMinigameHistoryScene() { ToHistory(); }
  void ChangeDeckOrganizeScene() { ToDeck(); }
  void OnParameterMissionButton();
  void GoToPointShop();
  void PlayKilnAds();
  void RefreshAllView();

 protected:
  /// Sets `_actions`, `_keys` and `_handlers` before the first request; false stops the scene.
  virtual Task<bool> Prepare() { co_return true; }
  /// The player's deck with her status, and whether her parameter mission is cleared.
  virtual JsonObject ReadPlayerData(const Replies& replies) const;
  virtual bool ReadMissionClear(const Replies& replies, const JsonObject& data) const;
  virtual Routine SetUpBars();
  /// Waited for, with the screen set up, before it uncovers.
  virtual Routine BeforeReveal() { co_return; }
  /// When the fade-in ends: the lesson's tutorial.
  virtual void OnRevealed() { OpenTutorial(); }
  /// Once the screen shows: the running collect event's balloon and ribbon.
  virtual Routine AfterReveal(Replies replies);
  /// With the stamina for one play: the play itself.
  virtual void Play(int summaryFlg);
  virtual void ToBonusTop();
  virtual void ToHistory();
  virtual void ToDeck();
  virtual void ToMission();
  /// Opens the stamina offers, as a play short of stamina does.
  void OfferStamina();
  /// The balloon of what the deck earns for its event, from the deck's reply, if it says anything.
  void ShowDeckGain(const JsonObject& deckReply);
  void OpenTutorial();

  MinigameActions _actions;
  MinigameKeys _keys;
  /// Beside the shortage's own.
  ErrorHandlers _handlers;
  std::optional<ApiLoader> _apiLoader;
  ResourceLoader _resourceLoader;
  std::shared_ptr<User> _user;
  PlayerPtr _player;
  PlayerPtr _rival;
  JsonObject _minigameEffectList;

 private:
  Routine Start() override;
  Routine ShowNoRival();
  PlayerPtr MakePlayerModel(const JsonObject& data);
  void ExecuteMinigame(int summaryFlg);
  Routine AskForPartner();
  Routine Execute(int summaryFlg);
  Routine ShowRival(PlayerPtr rival);
  void OnErrorNotEnoughStaminaError(const WWWRecoverbleError& error);
  void ShowMeters(int64_t stamina);

  Ref<PartnerController> _playerPartnerController;
  Ref<PartnerController> _enemyPartnerController;
  Ref<ExcellentCountController> _excellentCountController;
  Ref<MinigamePowerMeterController> _minigamePowerMeterController;
  Ref<MinigamePowerMeterController> _minigamePowerMeterSmallController;
  Ref<GameObject> _minigameStartButton;
  Ref<GameObject> _minigameSummaryStartButton;
  Ref<GameObject> _minigameStartSmallButton;
  Ref<GameObject> _secretDateButton;
  Ref<GameObject> _secretDateSmallButton;
  Ref<GameObject> _parameterMissionButton;
  Ref<GameObject> _changeRivalButton;
  std::vector<Ref<GameObject>> _feverIcons;
  Template _tutorial;
  Template _confirmUseStaminaRecoverModal;
  Template _confirmBuyStaminaRecoverModal;
  Template _confirmPointShopModal;
  Template _completeStaminaRecoverModal;
  Template _completeStaminaRecoveryByEarning;

  bool _isLessonButton = false;
  std::optional<StaminaShortageFlow> _staminaShortage;
  std::vector<PlayerPtr> _rivalList;
  std::map<std::string, JsonObject> _cardMstList;
};

/// Sends one play with the loader and builds what the screens after it need; none when it is
/// refused. When the staging is off, the player's pictures for the result start loading from
/// `resources`, whose card package is loaded, where they outlive the scene.
Task<std::shared_ptr<MinigameContainer>> SendPlay(ApiLoader loader, ResourceLoader resources,
                                                  MinigameKeys keys, PlayerPtr player,
                                                  PlayerPtr rival, JsonObject effects,
                                                  int summaryFlg,
                                                  std::vector<std::string> helpFriendSearchCodes);

}  // namespace minigame
}  // namespace meridian
