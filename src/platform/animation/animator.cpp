/*
 * Plays clips as the states of a small state machine. Play, the default start and due transitions
 * all go through Enter, which replaces the current ClipPlayback. LateUpdate drives it each frame:
 * it follows a transition, advances the playback and then handles the end of the clip. Triggers
 * and integers are only stored by their setters and take effect in the next LateUpdate.
 */
#include "platform/animation/animator.h"

#include "foundation/log.h"
#include "foundation/option.h"
#include "platform/animation/clip_playback.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

MERIDIAN_COMPONENT(Animator);

void Animator::Describe(Schema<Animator>& schema) {
  schema.Field("clips", &Animator::_clips);
  schema.Field("autoPlay", &Animator::_autoPlay);
  schema.Field("speed", &Animator::_speed);
  schema.Field("onClipEnd", &Animator::OnClipEnd);
  schema.Field("onText", &Animator::OnText);
  schema.Handler("Play", &Animator::Play);
  schema.Handler("SetTrigger", &Animator::SetTrigger);
}

void Animator::SetClips(std::shared_ptr<const ClipSet> clips) {
  _clips = std::move(clips);
  Rebind();
}

void Animator::Play(std::string state) {
  // Nothing has played yet, so an empty name means the first clip. Once there is a playback, the
  // next line turns it into a restart of the current clip.
  if (state.empty() && !_playback && _clips && !_clips->clips.empty()) return Enter(0);
  if (state.empty()) state = GetStateName();
  if (!HasState(state)) return LogError("{} has no clip \"{}\"", Object().GetPath(), state);
  Enter(_clips->IndexOf(state));
}

void Animator::Stop() {
  if (_playback) _playback->Stop();
}

void Animator::Rebind() {
  Stop();
  _playback.reset();
  _triggers.clear();
  _integers.clear();
  // On an inactive object this leaves the start to the next OnEnable.
  _initialized = false;
  if (IsActiveAndEnabled()) EnterDefault();
}

void Animator::SetInteger(const std::string& name, int value) { _integers[name] = value; }

int Animator::GetInteger(const std::string& name) const {
  return GetOption(_integers, name).GetOrElse(0);
}

bool Animator::HasState(std::string_view name) const {
  return _clips && _clips->IndexOf(name) != ClipSet::kNone;
}

std::string Animator::GetStateName() const { return _playback ? _playback->GetClip().name : ""; }

float Animator::GetStateLength() const { return _playback ? _playback->GetClip().length : 0; }

float Animator::GetNormalizedTime() const { return _playback ? _playback->GetNormalizedTime() : 0; }

bool Animator::IsPlaying() const { return _playback && _playback->IsPlaying(); }

void Animator::OnEnable() {
  if (!_initialized) EnterDefault();
}

void Animator::OnDisable() {
  // If the object is still active, only the component was disabled; playback and parameters are
  // kept, and OnEnable carries on from there.
  if (!Object().IsActiveInHierarchy()) Rebind();
}

void Animator::LateUpdate() {
  if (!_clips) return;
  FollowTransition();
  // A local reference keeps the ended clip alive, since Play and the listeners below may replace
  // _playback. A negative speed counts as 0, so clips never run backwards.
  const auto playback = _playback;
  if (!playback || !playback->Advance(Time::Delta() * std::max(_speed, 0.f))) return;
  const AnimationClip& ended = playback->GetClip();
  if (!ended.next.empty()) Play(ended.next);
  // Raised after the next clip has started, so a Play called by a listener has the last word.
  OnClipEnd.Invoke(ended.name);
}

bool Animator::CanRest() {
  if (!_clips) return true;
  if (IsPlaying()) return false;
  // A transition that is already due still needs a LateUpdate to be followed.
  return std::ranges::none_of(
      _clips->transitions, [this](const ClipTransition& transition) { return IsDue(transition); });
}

void Animator::EnterDefault() {
  _initialized = true;
  // A clip that was asked for before the first activation goes first.
  if (_autoPlay && !_playback && _clips && !_clips->clips.empty()) Enter(0);
}

// The index must be valid for _clips; it is not checked here.
void Animator::Enter(int index) {
  Stop();
  const int playCount = _clips->clips[index].loop ? ClipPlayback::kEndless : 1;
  const auto playback = std::make_shared<ClipPlayback>(
      _clips, index, Object(), playCount, [this](const std::string& text) { OnText.Invoke(text); });
  _playback = playback;
  playback->Pose();
}

void Animator::FollowTransition() {
  // The first due transition in list order wins, and at most one is followed per frame. Its
  // trigger is used up before Play, even if the target clip does not exist.
  for (const ClipTransition& transition : _clips->transitions) {
    if (!IsDue(transition)) continue;
    if (!transition.compare) ResetTrigger(transition.parameter);
    return Play(transition.to);
  }
}

bool Animator::IsDue(const ClipTransition& transition) const {
  const std::string state = GetStateName();
  // An empty "from" list matches any state.
  if (!transition.from.empty() && std::ranges::count(transition.from, state) == 0) return false;
  if (!transition.compare) return _triggers.contains(transition.parameter);
  // A comparison can hold for many frames, so a transition to the current state is left out; it
  // would restart the clip each time. A trigger may restart it, as it is used up. An integer that
  // was never set does not take part, although GetInteger would report 0.
  return transition.to != state && _integers.contains(transition.parameter) &&
         transition.compare(static_cast<float>(GetInteger(transition.parameter)),
                            transition.operand);
}

}  // namespace meridian
