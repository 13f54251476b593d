#pragma once

#include "story/driver/stage/effects/effect.h"

namespace meridian::story {

enum class AnimationEffectType { Nod, Surprise, Collision, Roll, Pitching, Shock, Shake };

/// Plays one of a character's motion clips. The clip plays once; each further count only holds the
/// effect for another frame.
class AnimationEffect : public LayerEffectBase<IAnimatorLayer> {
 public:
  AnimationEffect(std::string layerName, AnimationEffectType type, int count)
      : LayerEffectBase(std::move(layerName)), _type(type), _restPlayCount(count) {}

  bool IsFlushable() const override { return false; }

 private:
  enum class Status { Initialize, WaitStateChange, Animating };

  bool StartInner(NovelContext&, IAnimatorLayer& layer) override;
  bool UpdateInner(IAnimatorLayer& layer) override;
  void FlushInner(IAnimatorLayer&) override;
  bool Advance();
  std::string GetClipName() const;

  AnimationEffectType _type;
  int _restPlayCount;
  Status _status = Status::Initialize;
  Ref<Animator> _animator;
};

}  // namespace meridian::story
