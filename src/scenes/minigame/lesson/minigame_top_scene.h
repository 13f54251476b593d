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
class MinigameTopSceneController : public Component {
 public:
  static void Describe(Schema<MinigameTopSceneController>& schema);

  void OnLessonButton() { ExecuteMinigame(MinigameConfig::MINIGAME_EXEC_ONCE); }
  void OnLessonSummaryButton() { ExecuteMinigame(MinigameConfig::MINIGAME_EXEC_SUMMARY); }
  void ChangeRival();
  void ChangeMinigameHistoryScene();
  void ChangeDeckOrganizeScene();
  void OnParameterMissionButton();
  void GoToPointShop();
  void PlayKilnAds();
  void RefreshAllView();

 private:
  Routine Start() override;
  Routine ShowNoRival();
  Routine ShowCollectEvent(Response user);
  PlayerPtr MakePlayerModel(const JsonObject& data);
  void ExecuteMinigame(int summaryFlg);
  Routine Execute(int summaryFlg);
  Routine ShowRival(PlayerPtr rival);
  void OpenTutorial();

  void OnErrorNotEnoughStaminaError(const WWWRecoverbleError& error);
  void ShowMeters(int64_t stamina);

  Ref<PartnerController> _playerPartnerController;
  Ref<PartnerController> _enemyPartnerController;
  Ref<ExcellentCountController> _excellentCountController;
  Ref<MinigamePowerMeterController> _minigamePowerMeterController;
  Ref<GameObject> _minigameStartButton;
  Ref<GameObject> _minigameSummaryStartButton;
  Ref<GameObject> _secretDateButton;
  Ref<GameObject> _parameterMissionButton;
  Ref<GameObject> _changeRivalButton;
  Template _tutorial;
  Template _confirmUseStaminaRecoverModal;
  Template _confirmBuyStaminaRecoverModal;
  Template _confirmPointShopModal;
  Template _completeStaminaRecoverModal;
  Template _completeStaminaRecoveryByEarning;

  bool _isLessonButton = false;
  MinigameActions _actions;
  MinigameKeys _keys;
  std::optional<ApiLoader> _apiLoader;
  std::optional<StaminaShortageFlow> _staminaShortage;
  ResourceLoader _resourceLoader;
  std::shared_ptr<User> _user;
  PlayerPtr _player;
  PlayerPtr _rival;
  std::vector<PlayerPtr> _rivalList;
  std::map<std::string, JsonObject> _cardMstList;
  JsonObject _minigameEffectList;
};

}  // namespace minigame
}  // namespace meridian
