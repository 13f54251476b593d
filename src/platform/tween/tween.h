#pragma once

#include <functional>
#include <memory>

#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"
#include "platform/tween/ease.h"

namespace meridian {

enum class LoopType { Restart, Yoyo };

/// A handle on a running animation, which plays from the frame in which it is made and dies with
/// its owner or target. It takes its start value when it first moves. Dropping the handle does
/// not stop it; `co_await tween` waits until it has ended or been killed.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  /// Calls `apply` with the eased progress from 0 to 1.
  static Tween Run(Owner owner, float seconds, std::function<void(float)> apply);

  /// Moves a float, vector or colour from what `get` answers at the start to `end`.
  template <class Get, class Set, class V = std::invoke_result_t<Get>>
  static Tween To(Owner owner, Get get, Set set, std::type_identity_t<V> end, float seconds) {
    return Run(std::move(owner), seconds, [=, start = std::optional<V>()](float t) mutable {
      if (!start) start = get();
      set(Lerp(*start, end, t));
    });
  }

  /// The default is `Ease::OutQuad`; for a sequence, `Ease::Linear`.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween OnComplete(Callback<> callback) const;
  /// While `object` is hidden, the animation shows nothing and keeps the game awake no longer;
  /// its time runs on with the frames, so that once the object shows again, so does the
  /// animation, where it then stands.
  Tween ShownWith(Ref<GameObject> object) const;

  bool IsPlaying() const;
  /// Jumps to the end and runs what is still due. An endless tween is left alone.
  void Complete() const;
  /// Stops where it is, without the completion callback.
  void Kill() const;
  Wait operator co_await() const;

  struct State;

 protected:
  explicit Tween(std::shared_ptr<State> state) : _state(state) {}

 private:
  friend class Sequence;

  std::weak_ptr<State> _state;
};

/// Tweens and callbacks on one time line. Fill it in the frame in which it is made.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Owner owner);

  /// After everything so far.
  Sequence Append(const Tween& tween) const;
  /// Together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float at, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Callback<> callback) const;
  Sequence InsertCallback(float at, Callback<> callback) const;
};

Tween TweenAnchoredPosition(Ref<GameObject> object, Vec2 end, float seconds);
Tween TweenLocalPosition(Ref<GameObject> object, Vec3 end, float seconds);
Tween TweenScale(Ref<GameObject> object, Vec3 end, float seconds);
Tween TweenRotation(Ref<GameObject> object, Vec3 endDegrees, float seconds);
Tween TweenSizeDelta(Ref<GameObject> object, Vec2 end, float seconds);

/// For anything with `GetColor` and `SetColor`.
template <class T>
Tween TweenColor(Ref<T> target, Color end, float seconds) {
  return Tween::To(
      target, [=] { return target->GetColor(); }, [=](Color color) { target->SetColor(color); },
      end, seconds);
}

/// For anything with `GetAlpha` and `SetAlpha`.
template <class T>
Tween TweenAlpha(Ref<T> target, float end, float seconds) {
  return Tween::To(
      target, [=] { return target->GetAlpha(); }, [=](float alpha) { target->SetAlpha(alpha); },
      end, seconds);
}

}  // namespace meridian
