/*
 * Runs one clip: the constructor binds its tracks, and Advance moves the time, poses the objects,
 * raises the events passed and counts the plays. Handlers may call Stop in the middle of this, so
 * the loops test _playing again as they go.
 */
#include "platform/animation/clip_playback.h"

#include "foundation/log.h"

namespace meridian {
namespace {

/// Forgives the rounding of summed frame lengths.
constexpr float kTolerance = 1e-4f;
/// A clip shorter than this counts as a still pose when it repeats.
constexpr float kShortestLoop = 0.005f;

}  // namespace

// _clip refers into _set, so _set must stay declared before it. An index outside the set throws
// from at().
ClipPlayback::ClipPlayback(std::shared_ptr<const ClipSet> set, int index, GameObject& root,
                           int playCount, TextListener onText)
    : _set(std::move(set)),
      _clip(_set->clips.at(index)),
      _root(root),
      _onText(std::move(onText)),
      _playCount(playCount) {
  for (const ClipTrack& track : _clip.tracks) {
    // Guarded singly, so one track that throws leaves the others bound.
    RunGuarded([&] { _bindings.emplace_back(track, root, _set->source); });
  }
}

float ClipPlayback::GetNormalizedTime() const {
  return static_cast<float>(_playsDone) + (_clip.length > 0 ? _time / _clip.length : 0);
}

void ClipPlayback::Pose() {
  for (TrackBinding& binding : _bindings) {
    if (_playing) binding.Apply(std::min(_time, _clip.length));
  }
}

bool ClipPlayback::Advance(float seconds) {
  if (!_playing) return false;
  _time += seconds;
  while (_playing && _time + kTolerance >= _clip.length) {
    // One step can cross the end: from 0.9 in a clip of 1 second, 0.3 more shows the pose at 1,
    // then goes on from 0.2.
    const float beyond = std::max(0.f, _time - _clip.length);
    _time = _clip.length;
    Pose();
    RaiseEvents();
    // An endless clip of no length would keep this loop going for ever.
    if (!_playing || (_playCount == kEndless && _clip.length < kShortestLoop)) return false;
    _time = 0;
    // The count is at least 1 here, so kEndless is not met.
    if (++_playsDone == _playCount) {
      Stop();
      return true;
    }
    _time = beyond;
    _nextEvent = 0;
  }
  Pose();
  RaiseEvents();
  return false;
}

void ClipPlayback::Stop() {
  _playing = false;
  for (TrackBinding& binding : _bindings) binding.Release();
}

void ClipPlayback::RaiseEvents() {
  while (_playing && _nextEvent < _clip.events.size() &&
         _clip.events[_nextEvent].time <= _time + kTolerance) {
    // The index moves on before the call, so an event that throws is not raised again.
    RunGuarded([&] { Raise(_clip.events[_nextEvent++]); });
  }
}

void ClipPlayback::Raise(const ClipEvent& event) {
  if (!event.text.empty()) _onText(event.text);
  if (event.call.empty()) return;
  for (Ref<GameObject> object = _root; object; object = object->GetParent()) {
    if (object->SendMessage(event.call, event.argument)) return;
  }
  LogError("Nothing handles the event {} of the clip {}", event.call, _clip.name);
}

}  // namespace meridian
