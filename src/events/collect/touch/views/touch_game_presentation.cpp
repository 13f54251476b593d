/*
 * Plays the touch game's sounds, spoken lines and effects as routines that end when the
 * presentation does. SerifView fades a line in and leaves its voice to a TouchGameSoundPlayer,
 * whose completion callback raises a flag that the view's routine polls. The effect controller
 * makes a copy of a prefab under `_effectRoot` and later finds it again among the root's children,
 * so Show and Hide share the effect through the scene and not through a member.
 */
#include "events/collect/touch/views/touch_game_presentation.h"

#include "foundation/sampling.h"
#include "platform/animation/animator.h"
#include "platform/graphics/canvas_group.h"
#include "platform/text/text.h"
#include "sound/mixer_sound_sub_system.h"
#include "sound/simple_se_player.h"

namespace meridian::collect_event::touch_game {

MERIDIAN_COMPONENT(SerifView);
MERIDIAN_COMPONENT(TouchGameEffectAnimation);
MERIDIAN_COMPONENT(TouchGameEffectAnimator);
MERIDIAN_COMPONENT(TouchGameEffectController);

namespace {

constexpr int kSoundFadeMilliseconds = 10;

}  // namespace

TouchGameSoundPlayer::TouchGameSoundPlayer(SoundChannelKind kind, std::string soundName,
                                           Callback<> completion, Component& coroutineHost)
    : _kind(kind), _soundName(std::move(soundName)) {
  // `soundName` has been moved from by now, so the routine is started with the member, of which
  // Play takes its own copy.
  _coroutine = coroutineHost.StartRoutine(Play(kind, _soundName, std::move(completion)));
}

Routine TouchGameSoundPlayer::Play(SoundChannelKind kind, std::string soundName,
                                   Callback<> completion) {
  MixerSoundSubSystem& sound = GetSound();
  // A missing sound completes at once, so whoever waits for the callback is not left hanging.
  if (!sound.IsSoundAvailable(soundName)) {
    completion();
    co_return;
  }
  sound.Stop(kind, soundName, false);
  // An earlier playback of the same sound must be over first, or the checks below would take it
  // for the new one.
  co_await While([kind, soundName] { return GetSound().IsPlaying(kind, soundName); });
  GetSound().Play(
      kind, soundName, false,
      SoundFadeSetting{SoundFadeKind::FadeInOut, kSoundFadeMilliseconds, kSoundFadeMilliseconds});
  const double giveUpAt = Time::Now() + StartTimeoutSeconds;
  // The sound may not report as playing right after Play; without this wait the next loop could
  // end before it is heard. If it does not start in time, that loop finds nothing playing and the
  // completion still comes.
  co_await Until([kind, soundName, giveUpAt] {
    return GetSound().IsPlaying(kind, soundName) || Time::HasReached(giveUpAt);
  });
  co_await While([kind, soundName] { return GetSound().IsPlaying(kind, soundName); });
  completion();
}

void TouchGameSoundPlayer::Stop() {
  if (!_coroutine.IsRunning() && _soundName.empty()) return;
  // The routine is stopped before the sound, or it would take the silence for a normal end and
  // call the completion. Emptying `_soundName` makes a second Stop return early.
  _coroutine.Stop();
  _coroutine = {};
  if (!_soundName.empty()) GetSound().Stop(_kind, std::exchange(_soundName, {}), false);
}

void SerifView::Describe(Schema<SerifView>& schema) {
  schema.Field("_canvasGroup", &SerifView::_canvasGroup);
  schema.Field("_serif", &SerifView::_serif);
  schema.Field("_voiceIcon", &SerifView::_voiceIcon);
  schema.Field("_fadeInSeconds", &SerifView::_fadeInSeconds);
  schema.Field("_fadeOutSeconds", &SerifView::_fadeOutSeconds);
  schema.Optional("_voicelessWaitSeconds", &SerifView::_voicelessWaitSeconds);
}

void SerifView::Setup(const std::string& serif, const std::string& voice) {
  _isShown = false;
  _canvasGroup->SetAlpha(0);
  _voice = voice;
  _serif->SetText(serif);
  _voiceIcon->SetActive(!voice.empty());
}

void SerifView::KillPresentTween() {
  _tween.Kill();
  _tween = {};
  // Lowered here as well as on completion, so that a FadeTo waiting on a killed tween is not
  // stuck.
  _isFading = false;
}

Routine SerifView::FadeTo(float alpha, float seconds) {
  KillPresentTween();
  // Raised before the tween is made, so that a completion arriving at once would not be
  // overwritten.
  _isFading = true;
  _tween =
      TweenAlpha(_canvasGroup, alpha, seconds).OnComplete({this, [this] { _isFading = false; }});
  co_await While([this] { return _isFading; });
}

Routine SerifView::Show(std::string serif, std::string voice) {
  Setup(serif, voice);
  co_await FadeTo(1, _fadeInSeconds);
  if (_voice.empty()) {
    co_await Seconds(_voicelessWaitSeconds);
  } else {
    co_await PlayVoice();
  }
  // Set once the voice or the fixed wait is over, not when the fade-in ends; Setup lowers it for
  // the next line.
  _isShown = true;
}

Routine SerifView::PlayVoice() {
  bool done = false;
  TouchGameSoundPlayer player(SoundChannelKind::Voice, _voice, {this, [&done] { done = true; }},
                              *this);
  // The player also completes for a sound that is missing or does not start, so this wait ends in
  // those cases too.
  co_await Until([&done] { return done; });
  player.Stop();
}

Routine SerifView::Hide() {
  GetSound().Stop(SoundChannelKind::Voice);
  co_await FadeTo(0, _fadeOutSeconds);
}

void TouchGameEffect::DestroySelf() {
  // The sound is stopped while its player can still be reached, before the object is destroyed.
  if (const auto player = Object().GetComponentInChildren<SimpleSePlayer>(true)) player->Stop();
  Object().Destroy();
}

void TouchGameEffectAnimation::Gather() {
  // The search is done once, so animators added below the object later are not picked up.
  if (std::exchange(_gathered, true)) return;
  _animations = Object().GetComponentsInChildren<Animator>(true);
}

void TouchGameEffectAnimation::Play() {
  Gather();
  for (const Ref<Animator>& animation : _animations) animation->Play();
}

// The effect lasts as long as its longest animation. Before Play has gathered them, the list is
// empty and the answer is false.
bool TouchGameEffectAnimation::IsPlaying() const {
  for (const Ref<Animator>& animation : _animations) {
    if (animation && animation->IsPlaying()) return true;
  }
  return false;
}

Ref<Animator> TouchGameEffectAnimator::Find() {
  if (!_animator) _animator = Object().GetComponentInChildren<Animator>(true);
  return _animator;
}

void TouchGameEffectAnimator::Play() {
  if (const auto animator = Find()) animator->Play();
}

bool TouchGameEffectAnimator::IsPlaying() const {
  // Normalized time reaches 1 at the end of the first pass: 0.4 is still playing, 1.3 on a looping
  // clip counts as finished.
  return _animator && _animator->GetNormalizedTime() < 1;
}

void TouchGameEffectController::EffectInfo::Describe(Schema<EffectInfo>& schema) {
  schema.Field("Code", &EffectInfo::Code);
  schema.Field("Prefab", &EffectInfo::Prefab);
}

void TouchGameEffectController::Describe(Schema<TouchGameEffectController>& schema) {
  schema.Field("_effectRoot", &TouchGameEffectController::_effectRoot);
  schema.Optional("_effects", &TouchGameEffectController::_effects);
}

Ref<TouchGameEffect> TouchGameEffectController::CreateEffect(const std::string& effectCode) const {
  std::vector<Template> prefabs;
  for (const EffectInfo& info : _effects) {
    // Several entries may share a code; they become the candidates from which Sample picks. With
    // none, no effect is made.
    if (info.Code == effectCode) prefabs.push_back(info.Prefab);
  }
  const auto prefab = Sample(prefabs);
  if (!prefab) return {};
  const Ref<GameObject> copy = prefab->Instantiate(_effectRoot);
  const auto effect = copy->GetComponent<TouchGameEffect>();
  // A copy without a TouchGameEffect would stay under the root, where GetEffect could not find it
  // to remove it.
  if (!effect) copy->Destroy();
  return effect;
}

Ref<TouchGameEffect> TouchGameEffectController::GetEffect() const {
  for (const Ref<GameObject>& child : _effectRoot->GetChildren()) {
    if (const auto effect = child->GetComponent<TouchGameEffect>()) return effect;
  }
  return {};
}

bool TouchGameEffectController::IsEffectPlaying() const {
  const auto effect = GetEffect();
  return effect && effect->IsPlaying();
}

Routine TouchGameEffectController::Show(std::string effectCode) {
  _isCompleted = false;
  const Ref<TouchGameEffect> effect = CreateEffect(effectCode);
  if (!effect) {
    _isCompleted = true;
    co_return;
  }
  effect->Object().SetLayer(_effectRoot->GetLayer());
  effect->Play();
  // Gives the animation a frame to start before it is first asked whether it is playing.
  co_await NextFrame();
  co_await While([this] { return IsEffectPlaying(); });
  // Hide may have destroyed the effect during the wait; that ends the loop as well, hence the
  // check.
  if (effect) effect->DestroySelf();
  _isCompleted = true;
}

void TouchGameEffectController::Hide() {
  if (const auto effect = GetEffect()) effect->DestroySelf();
  _isCompleted = true;
}

}  // namespace meridian::collect_event::touch_game
