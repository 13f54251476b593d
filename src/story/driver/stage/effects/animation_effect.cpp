#include "story/driver/stage/effects/animation_effect.h"

#include <array>

#include "foundation/log.h"
#include "platform/animation/animator.h"

namespace meridian::story {

std::string AnimationEffect::GetClipName() const {
  static constexpr std::array kNames = {"Nod",      "Surprise", "Collision", "Roll",
                                        "Pitching", "Shock",    "Shake"};
  const auto index = static_cast<size_t>(_type);
  return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(_type));
}

bool AnimationEffect::StartInner(NovelContext&, IAnimatorLayer& layer) {
  _animator = layer.GetAnimator();
  if (!_animator) return false;
  if (!_animator->HasState(GetClipName())) {
    LogWarning("{} has no motion \"{}\"", _animator->Object().GetName(), GetClipName());
    return false;
  }
  _animator->SetEnabled(true);
  return true;
}

bool AnimationEffect::UpdateInner(IAnimatorLayer& layer) {
  // No tap can end this effect, so it must not wait for a character who has left.
  if (_animator && _animator->IsActiveAndEnabled() && Advance()) return true;
  FlushInner(layer);
  return false;
}

bool AnimationEffect::Advance() {
  const bool isInClip = _animator->GetStateName() == GetClipName();
  switch (_status) {
    case Status::Initialize:
      _animator->SetTrigger(GetClipName());
      _status = Status::WaitStateChange;
      break;
    case Status::WaitStateChange:
      if (isInClip) _status = Status::Animating;
      break;
    case Status::Animating:
      return isInClip || --_restPlayCount > 0;
  }
  return true;
}

// The clips are offsets, so ending one puts the character back wherever he is meant to be by now.
void AnimationEffect::FlushInner(IAnimatorLayer&) {
  if (!_animator) return;
  _animator->Rebind();
  _animator->SetEnabled(false);
}

}  // namespace meridian::story
