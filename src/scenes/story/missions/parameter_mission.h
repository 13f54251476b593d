#pragma once

#include <string>

#include "scenes/story/missions/mission_scene.h"

namespace meridian {
class Button;
class Image;
class Slider;
class Text;
}  // namespace meridian

namespace meridian::story {
class CompleteMission;
}

namespace meridian::mission {

/// How far the player's mini-game points are from a parameter mission's target. Integers
/// throughout, so that 53 of 100 shows as 53 %.
struct ParameterTarget {
  /// The condition's points above the base that earlier missions have used up.
  static ParameterTarget Create(int current, const ParameterCondition& condition, int base);

  bool IsReached() const { return current >= target; }
  int Lack() const { return IsReached() ? 0 : target - current; }
  /// 0 to 100, rounded down; a target of 0 is reached at once and shows full.
  int Percent() const;

  int current = 0;
  int target = 0;
};

/// The reached share as digits and a percent sign.
class RatioView : public Component {
 public:
  static void Describe(Schema<RatioView>& schema);
  /// "0", "5", "53", "100": the digits that a percentage shows.
  static std::string CreateDigits(int percent);
  void Show(int percent);

 private:
  Ref<Text> _digits;
};

/// The bar, the share reached and what is still lacking.
class GaugeView : public Component {
 public:
  static void Describe(Schema<GaugeView>& schema);
  void SetRatio(const ParameterTarget& target);

 private:
  Ref<Image> _gauge;
  Ref<Text> _status;
  Ref<RatioView> _ratioView;
  /// The texts of what is lacking and of a target reached: the charm's, or an event's parameter.
  std::string _lackKey = "PARAM_MISSION_LACK";
  std::string _satisfyKey = "PARAM_MISSION_CONDITION_SATISFY";
};

/// The stamina that a mini-game lesson spends, out of its maximum.
class MinigameButtonView : public Component {
 public:
  static constexpr int MaxStamina = 100;

  static void Describe(Schema<MinigameButtonView>& schema);
  void SetStamina(int current);

 private:
  Ref<Text> _staminaText;
  Ref<Slider> _staminaGauge;
};

/// The parameter mission: the partner asks for mini-game points before the story goes on.
class ParameterMissionController : public MissionController {
 public:
  static void Describe(Schema<ParameterMissionController>& schema);

  void OnBecomeVisible() override;
  void Show();
  void ChallengeMission();
  void GotoMinigame();
  void ShowItems();
  void PlayVoice();

 private:
  Routine Start() override;
  Routine PlayVoiceFirst();
  Routine Challenge();
  Routine ShowClearScreen();

  Ref<Text> _serif;
  Ref<Text> _requiredValue;
  Ref<Text> _myValue;
  Ref<Image> _character;
  Ref<GameObject> _trainingButtons;
  Ref<GameObject> _challengeButton;
  Ref<GameObject> _serifSection;
  Ref<GaugeView> _gaugeView;
  Ref<story::CompleteMission> _completeMission;
  Ref<MinigameButtonView> _minigameButtonView;
  bool _isChallenging = false;
};

}  // namespace meridian::mission
