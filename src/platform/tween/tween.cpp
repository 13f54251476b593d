/*
 * Plays animations by seeking each to a point in time during the Animation phase. Tweens owns the
 * running states and handles hold weak references, so a setter does nothing once its state is
 * gone. Advance adds the frame's time and calls Seek, which finds the loop cycle and hands the
 * progress to Show; Show eases it, calls apply and seeks a sequence's children in the same way. A
 * sequence shares ownership of its children, which Tweens then drops from its own list.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/engine.h"

namespace meridian {

struct Tween::State {
  struct Child {
    float at;
    std::shared_ptr<State> state;
  };

  bool IsLive() const { return !killed && owner.IsAlive(); }
  bool IsHidden() const { return shownWith && !shownWith->IsActiveInHierarchy(); }
  float Total() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + length * loops;
  }

  /// Shows the animation as it stands `time` seconds after its start.
  void Seek(float time) {
    // Once begun, a time before the delay is still shown, as progress 0. A sequence that runs
    // backward needs this to bring a child back to its start.
    if (!IsLive() || (time < delay && !begun)) return;
    begun = true;
    const bool atEnd = time + kTolerance >= Total();
    if (atEnd && ended) return;
    ended = atEnd;

    const float played = std::max(time - delay, 0.f);
    // With delay 1, length 2 and 3 loops, time 4.5 gives played 3.5: cycle 1 at progress 0.75. At
    // time 7 the division would give 3, so the end is pinned to the last cycle, 2.
    const int now = atEnd ? loops - 1 : length > 0 ? static_cast<int>(played / length) : 0;
    if (now > cycle) {
      // Finishes the old cycle first, so that children due near its end still run when a frame
      // steps across it. Cycles skipped in between are not shown.
      if (!Show(1)) return;
      if (loopType == LoopType::Restart) Rewind();
    }
    cycle = now;
    if (!Show(atEnd || length <= 0 ? 1 : played / length - cycle)) return;
    if (atEnd && !killed) onComplete();
  }

  /// False when a callback completed the animation meanwhile, which must not be undone.
  bool Show(float progress) {
    const bool hadEnded = ended;
    const bool backward = loopType == LoopType::Yoyo && cycle % 2 == 1;
    const float eased = Evaluate(ease, backward ? 1 - progress : progress);
    if (apply && IsLive()) apply(eased);
    for (std::size_t i = 0; i < children.size() && IsLive() && ended == hadEnded; ++i) {
      // Copied, because a callback may insert into children and move the vector's storage. Going
      // backward, later children are undone first, so the earliest has the last word on a shared
      // property.
      const Child child = children[backward ? children.size() - 1 - i : i];
      const float time = eased * length - child.at;
      // Rounding can put a child that is just due slightly below 0, where Seek would not begin it.
      child.state->Seek(time < 0 && time > -kTolerance ? 0 : time);
    }
    return ended == hadEnded;
  }

  // Puts the children back to their start values, last first, so that the earliest start value of
  // a shared property remains. The cycle is cleared before Show(0), which in an odd Yoyo cycle
  // would show the end value. Clearing begun makes the delay count again.
  void Rewind() {
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      State& state = *child->state;
      state.cycle = 0;
      if (state.begun && state.apply) state.Show(0);
      state.Rewind();
      state.begun = state.ended = false;
    }
  }

  static constexpr float kTolerance = 1e-5f;

  // Run fills owner, length and apply by position, so these three have to stay first and in this
  // order.
  Owner owner;
  float length = 0;
  std::function<void(float)> apply;
  std::vector<Child> children;
  float lastAppendedAt = 0;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Callback<> onComplete;
  Ref<GameObject> shownWith;

  double elapsed = 0;
  int cycle = 0;
  bool begun = false;
  bool ended = false;
  bool killed = false;
  bool nested = false;
};

namespace {

using State = Tween::State;

class Tweens : public Tracked {
 public:
  Tweens() { Engine::Get().On(Phase::Animation).AddListener(this, &Tweens::Advance); }

  std::shared_ptr<State> Add(State state) {
    // One started after this frame's turn moves first in the next, which must come by itself.
    Engine::KeepAwake();
    return _playing.emplace_back(std::make_shared<State>(std::move(state)));
  }

 private:
  void Advance() {
    // Iterates over a copy, as callbacks may start tweens and so change _playing. The copied
    // pointers also keep each state alive during its own callbacks.
    for (const auto& state : std::vector(_playing)) {
      if (state->nested || state->ended) continue;
      // Added before the hidden check, so that a tween shown again catches up in a single Seek.
      state->elapsed += Time::Delta();
      if (state->IsHidden()) continue;
      if (!RunGuarded([&] { state->Seek(state->elapsed); })) state->killed = true;
    }
    std::erase_if(_playing, [](const auto& s) { return s->nested || s->ended || !s->IsLive(); });
    // What is hidden waits for the frame that shows it, which input or another change brings.
    if (std::ranges::any_of(_playing, [](const auto& s) { return !s->IsHidden(); })) {
      Engine::KeepAwake();
    }
  }

  std::vector<std::shared_ptr<State>> _playing;
};

template <class V>
Tween TweenProperty(Ref<GameObject> object, V (GameObject::*get)() const,
                    void (GameObject::*set)(V), V end, float seconds) {
  return Tween::To(
      object, [=] { return (*object.*get)(); }, [=](V value) { (*object.*set)(value); }, end,
      seconds);
}

}  // namespace

Tween Tween::Run(Owner owner, float seconds, std::function<void(float)> apply) {
  return Tween(Service<Tweens>().Add({std::move(owner), std::max(seconds, 0.f), std::move(apply)}));
}

Tween Tween::SetEase(Ease ease) const {
  if (const auto state = _state.lock()) state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto state = _state.lock()) state->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (const auto state = _state.lock()) {
    // With 0 loops Seek would arrive at cycle -1, so 0 counts as 1. A negative count never ends.
    state->loops = count == 0 ? 1 : count;
    state->loopType = type;
  }
  return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
  if (const auto state = _state.lock()) state->onComplete = std::move(callback);
  return *this;
}

Tween Tween::ShownWith(Ref<GameObject> object) const {
  if (const auto state = _state.lock()) state->shownWith = std::move(object);
  return *this;
}

bool Tween::IsPlaying() const {
  const auto state = _state.lock();
  return state && state->IsLive() && !state->ended;
}

void Tween::Complete() const {
  const auto state = _state.lock();
  if (state && state->loops > 0) state->Seek(state->Total());
}

void Tween::Kill() const {
  if (const auto state = _state.lock()) state->killed = true;
}

Wait Tween::operator co_await() const {
  return While([tween = *this] { return tween.IsPlaying(); });
}

Sequence::Sequence(Owner owner)
    : Tween(Service<Tweens>().Add({.owner = std::move(owner), .ease = Ease::Linear})) {}

Sequence Sequence::Insert(float at, const Tween& tween) const {
  const auto state = _state.lock();
  const auto child = tween._state.lock();
  if (!state || !child) return *this;
  child->nested = true;
  child->loops = std::max(child->loops, 1);  // A time line has an end.
  const auto later = std::ranges::upper_bound(state->children, at, {}, &State::Child::at);
  state->children.insert(later, {at, child});
  // Total is read just once, here, so a child's delay and loops have to be set before it is
  // inserted.
  state->length = std::max(state->length, at + child->Total());
  return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
  // Appending 0.5 s and joining 0.8 s makes the length 0.8. The next Append starts there, and so
  // do the Joins after it.
  if (const auto state = _state.lock()) state->lastAppendedAt = state->length;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto state = _state.lock();
  return state ? Insert(state->lastAppendedAt, tween) : *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  return Append(Run(Owner::App(), seconds, {}));
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
  // A tween of no length ends as soon as the time line reaches it, and that runs the callback.
  return Append(Run(Owner::App(), 0, {}).OnComplete(std::move(callback)));
}

Sequence Sequence::InsertCallback(float at, Callback<> callback) const {
  return Insert(at, Run(Owner::App(), 0, {}).OnComplete(std::move(callback)));
}

Tween TweenAnchoredPosition(Ref<GameObject> object, Vec2 end, float seconds) {
  return TweenProperty(object, &GameObject::GetAnchoredPosition, &GameObject::SetAnchoredPosition,
                       end, seconds);
}

Tween TweenLocalPosition(Ref<GameObject> object, Vec3 end, float seconds) {
  return TweenProperty(object, &GameObject::GetLocalPosition, &GameObject::SetLocalPosition, end,
                       seconds);
}

Tween TweenScale(Ref<GameObject> object, Vec3 end, float seconds) {
  return TweenProperty(object, &GameObject::GetLocalScale, &GameObject::SetLocalScale, end,
                       seconds);
}

Tween TweenRotation(Ref<GameObject> object, Vec3 endDegrees, float seconds) {
  // The angles are blended as plain numbers: from 350 to 10 the object turns back through 180, not
  // across 360.
  return TweenProperty(object, &GameObject::GetLocalEulerAngles, &GameObject::SetLocalEulerAngles,
                       endDegrees, seconds);
}

Tween TweenSizeDelta(Ref<GameObject> object, Vec2 end, float seconds) {
  return TweenProperty(object, &GameObject::GetSizeDelta, &GameObject::SetSizeDelta, end, seconds);
}

}  // namespace meridian
