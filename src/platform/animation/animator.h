#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace meridian {

class ClipPlayback;
struct ClipSet;
struct ClipTransition;

/// A state machine whose states are clips (docs/animation.md). It starts in the first clip, and
/// does so afresh whenever its object becomes active. Disabling it pauses it.
class Animator : public Component {
 public:
  static void Describe(Schema<Animator>& schema);

  void SetClips(std::shared_ptr<const ClipSet> clips);

  /// Starts a clip from its beginning; without a name, the current one, or else the first.
  void Play(std::string state = "");
  void Stop();
  /// Forgets the parameters and returns to the start.
  void Rebind();
  /// False until it has been enabled on an active object.
  bool IsInitialized() const { return _initialized; }

  /// Stays set until a transition uses it.
  void SetTrigger(std::string name) { _triggers.insert(std::move(name)); }
  void ResetTrigger(const std::string& name) { _triggers.erase(name); }
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetBool(const std::string& name, bool value) { SetInteger(name, value ? 1 : 0); }
  void SetSpeed(float speed) { _speed = speed; }

  bool HasState(std::string_view name) const;
  /// Empty before any clip has started.
  std::string GetStateName() const;
  /// In seconds; 0 without a clip.
  float GetStateLength() const;
  /// 1 at the end of the clip; a loop counts on.
  float GetNormalizedTime() const;
  bool IsPlaying() const;

  /// With the name of a clip that has played to its end.
  Event<const std::string&> OnClipEnd;
  /// With the text of an event that playback passes.
  Event<const std::string&> OnText;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  /// Once its clip has ended, it waits for a call or a change of its parameters.
  bool CanRest() override;

  void EnterDefault();
  void Enter(int index);
  void FollowTransition();
  bool IsDue(const ClipTransition& transition) const;

  std::shared_ptr<const ClipSet> _clips;
  bool _autoPlay = true;
  float _speed = 1;
  bool _initialized = false;
  std::shared_ptr<ClipPlayback> _playback;
  std::set<std::string> _triggers;
  std::map<std::string, int> _integers;
};

}  // namespace meridian
