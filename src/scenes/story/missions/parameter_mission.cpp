/*
 * Shows a parameter mission: the partner's portrait and line, the mini-game points against the
 * target, and either the training buttons or the challenge button. Start fills the screen from the
 * shared MissionSceneContext and reports ready last; the first voice line follows once the screen
 * becomes visible. ParameterTarget does the arithmetic, and GaugeView and RatioView only display
 * its answer. A challenge sends the completion to the server, then opens the clear screen and
 * hands over to the host, which also decides how the mini-game and the items are reached.
 */
#include "scenes/story/missions/parameter_mission.h"

#include <algorithm>

#include "core/ui_manager/ui_manager.h"
#include "events/notices/main_part_scene_component.h"
#include "platform/controls/slider.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/story/missions/mission_clear.h"
#include "scenes/story/missions/mission_requests.h"
#include "ui/localize.h"

namespace meridian::mission {
namespace {

constexpr float kFirstVoiceDelay = 0.5f;

}  // namespace

MERIDIAN_COMPONENT(RatioView);
MERIDIAN_COMPONENT(GaugeView);
MERIDIAN_COMPONENT(MinigameButtonView);
MERIDIAN_COMPONENT(ParameterMissionController);

ParameterTarget ParameterTarget::Create(int current, const ParameterCondition& condition,
                                        int base) {
  // The base is added to the requirement, not taken off the player's points: a requirement of 50
  // over a base of 100 gives a target of 150, and the screen shows both numbers on that scale.
  return {current, condition.RequiredParameter + base};
}

int ParameterTarget::Percent() const {
  // Settles targets of zero or less before the division below: 0 points against a target of 0
  // count as reached and give 100.
  if (target <= 0 || IsReached()) return IsReached() ? 100 : 0;
  // Rounds down, so 199 of 200 gives 99 and the full 100 is kept for a reached target. The product
  // is taken in 64 bits because points times 100 can overflow an int.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{current} * 100 / target, 0, 100));
}

void RatioView::Describe(Schema<RatioView>& schema) {
  schema.Field("_digits", &RatioView::_digits);
}

std::string RatioView::CreateDigits(int percent) {
  return std::to_string(std::clamp(percent, 0, 100));
}

void RatioView::Show(int percent) { _digits->SetText(CreateDigits(percent) + "%"); }

void GaugeView::Describe(Schema<GaugeView>& schema) {
  schema.Field("_gauge", &GaugeView::_gauge);
  schema.Field("_status", &GaugeView::_status);
  schema.Field("_ratioView", &GaugeView::_ratioView);
  schema.Optional("_lackKey", &GaugeView::_lackKey);
  schema.Optional("_satisfyKey", &GaugeView::_satisfyKey);
}

void GaugeView::SetRatio(const ParameterTarget& target) {
  const int percent = target.Percent();
  _gauge->SetFillAmount(percent / 100.0f);
  _ratioView->Show(percent);
  // Only the lacking text takes a number; with 120 points of 150 the bar stands at 0.8 and the
  // text gets 30.
  _status->SetText(target.IsReached() ? Localize(_satisfyKey) : Localize(_lackKey, target.Lack()));
}

void MinigameButtonView::Describe(Schema<MinigameButtonView>& schema) {
  schema.Field("_staminaText", &MinigameButtonView::_staminaText);
  schema.Field("_staminaGauge", &MinigameButtonView::_staminaGauge);
}

void MinigameButtonView::SetStamina(int current) {
  _staminaText->SetText(std::to_string(current) + "/" + std::to_string(MaxStamina));
  // The cast keeps the division from being an integer one, which would give 0 for everything below
  // the maximum. Only the bar is clamped: a stamina of 120 reads "120/100" beside a full bar.
  _staminaGauge->SetNormalizedValue(
      std::clamp(current / static_cast<float>(MaxStamina), 0.0f, 1.0f));
}

void ParameterMissionController::Describe(Schema<ParameterMissionController>& schema) {
  using Self = ParameterMissionController;
  schema.Field("_serif", &Self::_serif);
  schema.Field("_requiredValue", &Self::_requiredValue);
  schema.Field("_myValue", &Self::_myValue);
  schema.Field("_character", &Self::_character);
  schema.Field("_trainingButtons", &Self::_trainingButtons);
  schema.Field("_challengeButton", &Self::_challengeButton);
  schema.Field("_serifSection", &Self::_serifSection);
  schema.Field("_gaugeView", &Self::_gaugeView);
  schema.Field("_completeMission", &Self::_completeMission);
  schema.Field("_minigameButtonView", &Self::_minigameButtonView);
  schema.Handler("ChallengeMission", &Self::ChallengeMission);
  schema.Handler("GotoMinigame", &Self::GotoMinigame);
  schema.Handler("ShowItems", &Self::ShowItems);
  schema.Handler("PlayVoice", &Self::PlayVoice);
}

Routine ParameterMissionController::Start() {
  SetReady(false);
  PackageTextureChara portraits;
  // When the package fails to load, the routine ends here and the screen never becomes ready.
  if (!co_await LoadPackage({portraits})) co_return;
  co_await portraits.LoadSprite(_character, "/" + SceneContext->CharaCode + "/portrait/b.png");
  _character->SetNativeSize();
  const auto& voice = SceneContext->Voice;
  if (voice) _serif->SetText(voice->MessageText);
  // Without a voice the whole speech section is hidden, so the text left unset above isn't seen.
  _serifSection->SetActive(voice.NonEmpty());
  // The hub's collect event appeals only where the hub's event standing was asked for.
  if (!SceneContext->Source.eventStatus.empty()) {
    using MainPart = CollectEventMainPartSceneComponent;
    // Awaited, so the numbers are filled in and the screen reports ready only after the appeal has
    // ended.
    co_await ShowCollectItemAppeal(GetComponent<MainPart>(),
                                   MainPart::MessageType::MissionParameter,
                                   SceneContext->EventStatus, SceneContext->Timestamp);
  }
  Show();
  SetReady(true);
}

void ParameterMissionController::Show() {
  const auto condition = SceneContext->Mission.GetCondition<ParameterCondition>();
  // A mission without a parameter condition leaves the texts and buttons as the template has them.
  if (!condition) return;
  const auto target = ParameterTarget::Create(SceneContext->MiniGamePoint, *condition,
                                              SceneContext->MissionMiniGamePointBase);
  _minigameButtonView->SetStamina(SceneContext->StaminaPoint);
  _gaugeView->SetRatio(target);
  _myValue->SetText(Localize("PARAM_MISSION_PARAM_FORMAT", target.current));
  _requiredValue->SetText(Localize("PARAM_MISSION_PARAM_FORMAT", target.target));
  // Exactly one of the two is active, by the same test that fills the gauge: reaching the target
  // swaps training for the challenge.
  _trainingButtons->SetActive(!target.IsReached());
  _challengeButton->SetActive(target.IsReached());
}

void ParameterMissionController::OnBecomeVisible() { StartRoutine(PlayVoiceFirst()); }

Routine ParameterMissionController::PlayVoiceFirst() {
  co_await Seconds(kFirstVoiceDelay);
  // The player may have started the voice by hand during the delay; it isn't started over then.
  if (!SceneContext->Voice || !SceneContext->Voice->IsPlaying()) PlayVoice();
}

void ParameterMissionController::PlayVoice() {
  if (SceneContext->Voice) SceneContext->Voice->Speak();
}

void ParameterMissionController::GotoMinigame() { SceneContext->Host->GotoMinigame(); }

void ParameterMissionController::ShowItems() { SceneContext->Host->ShowItems(); }

void ParameterMissionController::ChallengeMission() {
  // The flag is set before the routine starts, so a second tap can't send a second completion.
  if (_isChallenging) return;
  _isChallenging = true;
  StartRoutine(Challenge());
}

Routine ParameterMissionController::Challenge() {
  // Success leaves the flag true, which keeps the challenge locked while the clear screen is up. A
  // refusal sets it back to false, so the player can try again.
  _isChallenging =
      co_await SendCompletion(_completeMission, {{"mission_cd", SceneContext->Mission.Code}});
  if (_isChallenging) co_await ShowClearScreen();
}

Routine ParameterMissionController::ShowClearScreen() {
  // The context already holds the completion's result here, as SendCompletion stores it before
  // answering true. The host goes on to the story only after the clear screen's routine has ended.
  co_await MissionClearController::Show(SceneContext, Object().GetParent());
  co_await SceneContext->Host->Finish(SceneContext);
}

}  // namespace meridian::mission
