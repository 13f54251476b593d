#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/track_binding.h"

namespace meridian {

/// One run of a clip over an object tree. What it sets off may stop or replace it, so its player
/// holds it by `shared_ptr` and keeps a copy of that during each call.
class ClipPlayback {
 public:
  static constexpr int kEndless = 0;
  using TextListener = std::function<void(const std::string&)>;

  /// A track that does not fit the objects is logged and left out.
  ClipPlayback(std::shared_ptr<const ClipSet> set, int index, GameObject& root, int playCount,
               TextListener onText);

  const AnimationClip& GetClip() const { return _clip; }
  bool IsPlaying() const { return _playing; }
  /// Plays done so far, with the fraction of the present one.
  float GetNormalizedTime() const;

  /// Shows the pose of the present time.
  void Pose();
  /// True when this step completed the last play.
  bool Advance(float seconds);
  void Stop();

 private:
  void RaiseEvents();
  void Raise(const ClipEvent& event);

  std::shared_ptr<const ClipSet> _set;
  const AnimationClip& _clip;
  Ref<GameObject> _root;
  TextListener _onText;
  std::vector<TrackBinding> _bindings;
  int _playCount;
  int _playsDone = 0;
  float _time = 0;
  size_t _nextEvent = 0;
  bool _playing = true;
};

}  // namespace meridian
