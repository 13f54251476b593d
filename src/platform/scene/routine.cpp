/*
 * Runs coroutines in steps from the frame loop. The scheduler wraps a started routine in a fiber
 * and runs its first step at once. A wait reached in that step writes its condition and the paused
 * coroutine into the fiber that `current` names, so waits that pause must be awaited within a
 * step. `Resume` later tests the condition and goes on from there, while `IsResting` reads the
 * same fields to tell whether the loop may sleep.
 */
#include "platform/scene/routine.h"

#include <stdexcept>

#include "platform/scene/engine.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/unrest.h"

namespace meridian {

struct detail::Fiber {
  static inline Fiber* current = nullptr;

  Fiber(Owner owner, Routine routine) : owner(std::move(owner)), root(std::move(routine)) {}

  bool IsRunning() const { return !stopped && owner.IsAlive(); }

  void Begin() {
    if (root.await_ready() || !IsRunning()) return Stop();
    Step(root._handle);
  }

  void Step(std::coroutine_handle<> routine) {
    isOver = nullptr;
    // A step may start another routine, whose first step runs inside this one, so the outer fiber
    // is put back afterwards.
    Fiber* const outer = std::exchange(current, this);
    stepping = true;
    routine.resume();
    stepping = false;
    current = outer;

    // A nested routine's exception is rethrown in its caller, so what arrives at the root was
    // caught by none of them. It is logged here and does not reach the frame loop.
    if (const auto failure = root._handle.promise().failure) {
      RunGuarded([&] { std::rethrow_exception(failure); });
    }
    if (stopped || root._handle.done()) Stop();
  }

  void Continue() {
    // A routine whose object is gone must not even have its condition tested.
    for (PromiseBase* promise = &root._handle.promise(); promise; promise = promise->nested) {
      // The walk goes from the root inwards. When a nested routine's object is gone, its caller is
      // resumed instead of the paused coroutine, and gets an exception if an answer is missing.
      // The root has no caller to tell, so the fiber ends.
      if (!promise->HasLostObject()) continue;
      return promise == &root._handle.promise() ? Stop() : Step(promise->caller);
    }
    // Stays true when there is no condition, as after `NextFrame`, so the step follows directly.
    bool over = true;
    // Marks the test as a step, so that a `Stop` made by the predicate does not destroy the
    // coroutine whose locals it may be reading.
    stepping = true;
    const bool tested = !isOver || RunGuarded([&] { over = isOver(); });
    stepping = false;
    if (!tested || stopped) return Stop();
    if (over) Step(paused);
  }

  void Stop() {
    stopped = true;
    // A coroutine cannot be destroyed while it runs. The mark is enough here, as `Step` and
    // `Continue` call this again once control is back.
    if (stepping) return;
    isOver = nullptr;
    // Leaves `root` empty before the coroutine's locals are destroyed, so a destructor among them
    // that calls `Stop` again finds nothing to destroy twice.
    const Routine ended = std::move(root);
  }

  Owner owner;
  Routine root;
  std::coroutine_handle<> paused;
  Wait::Point point = Wait::Point::NextFrame;
  std::int64_t pausedInFrame = 0;
  std::function<bool()> isOver;
  Wait::Wake wake = Wait::Wake::EveryFrame;
  double moment = 0;
  bool stepping = false;
  bool stopped = false;
};

void detail::ThrowUnanswered() {
  throw std::logic_error("An awaited routine's object was destroyed before it answered");
}

void detail::KeepAwake() { Engine::KeepAwake(); }

void Wait::await_suspend(std::coroutine_handle<> routine) {
  detail::Fiber& fiber = *detail::Fiber::current;
  fiber.paused = routine;
  fiber.point = _point;
  fiber.pausedInFrame = Time::FrameCount();
  fiber.isOver = std::move(_isOver);
  fiber.wake = _wake;
  fiber.moment = _moment;
}

Wait NextFrame() { return {Wait::Point::NextFrame, {}, false}; }

Wait EndOfFrame() { return {Wait::Point::EndOfFrame, {}, false}; }

Wait Seconds(float seconds) {
  // Fixed when the wait is made, not when it is awaited: made at 10 with 2.5 seconds, it is due at
  // 12.5.
  const double due = Time::Now() + seconds;
  return {Wait::Point::NextFrame, [due] { return Time::HasReached(due); }, false,
          Wait::Wake::AtMoment, due};
}

Wait Until(std::function<bool()> predicate) {
  return {Wait::Point::NextFrame, std::move(predicate), true};
}

Wait While(std::function<bool()> predicate) {
  return Until([predicate = std::move(predicate)] { return !predicate(); });
}

Wait UntilSignalled(std::function<bool()> predicate) {
  return {Wait::Point::NextFrame, std::move(predicate), true, Wait::Wake::OnCall};
}

Routine UntilCalled(std::function<void(Callback<>)> start) {
  // Lives in the coroutine's frame beside `called`, so the callback's owner ends together with the
  // flag that it writes to.
  Lifetime waiting;
  bool called = false;
  start({waiting, [&called] {
           called = true;
           Engine::KeepAwake();
         }});
  co_await UntilSignalled([&] { return called; });
}

bool RoutineHandle::IsRunning() const {
  const auto fiber = _fiber.lock();
  return fiber && fiber->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto fiber = _fiber.lock()) fiber->Stop();
}

Wait RoutineHandle::operator co_await() const {
  // Holds a copy, since the awaited handle may be a temporary.
  return While([handle = *this] { return handle.IsRunning(); });
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
  return Service<Scheduler>().Start(std::move(owner), std::move(routine));
}

RoutineHandle Scheduler::Start(Owner owner, Routine routine, std::vector<RoutineHandle>* group) {
  const auto fiber = std::make_shared<detail::Fiber>(std::move(owner), std::move(routine));
  // Listed before its first step, so that routines started by that step come after it.
  _fibers.push_back(fiber);
  if (group) group->emplace_back(fiber);
  fiber->Begin();
  return RoutineHandle(fiber);
}

void Scheduler::Resume(Wait::Point point) {
  // A list of its own, because a step may start routines and so change `_fibers`. The shared
  // pointers also keep a fiber alive if a step calls `StopAll`.
  std::vector<std::shared_ptr<detail::Fiber>> due;
  for (const auto& fiber : _fibers) {
    // Paused in frame 7 for the next frame, a routine is passed over for the rest of frame 7 and
    // goes on in frame 8.
    const bool tooSoon =
        point == Wait::Point::NextFrame && fiber->pausedInFrame == Time::FrameCount();
    if (!fiber->IsRunning() || (fiber->point == point && !tooSoon)) due.push_back(fiber);
  }
  for (const auto& fiber : due) {
    // Tested again, since an earlier fiber in this pass may have stopped this one or destroyed its
    // owner.
    if (fiber->IsRunning()) {
      fiber->Continue();
    } else {
      fiber->Stop();
    }
  }
  std::erase_if(_fibers, [](const auto& fiber) { return fiber->stopped; });
}

bool Scheduler::IsResting() const {
  const std::type_info*& polling = detail::LastUnrest().routine;
  polling = nullptr;
  bool resting = true;
  for (const auto& fiber : _fibers) {
    // A fiber that has stopped is let go of in the next frame, with nothing to do.
    if (!fiber->IsRunning()) continue;
    if (!polling &&
        (fiber->point == Wait::Point::EndOfFrame || fiber->wake == Wait::Wake::EveryFrame)) {
      const Tracked& owner = *fiber->owner.GetTracked();
      polling = &typeid(owner);
    }
    if (fiber->point == Wait::Point::EndOfFrame) return false;
    switch (fiber->wake) {
      case Wait::Wake::EveryFrame:
        // The loop goes on, so that later fibers still name their moments.
        resting = false;
        break;
      case Wait::Wake::AtMoment:
        Engine::WakeAt(fiber->moment);
        break;
      case Wait::Wake::OnCall:
        break;
    }
  }
  return resting;
}

void Scheduler::StopAll() {
  // The list is emptied first, so a destructor that starts a routine does not alter the one being
  // walked.
  for (const auto& fiber : std::exchange(_fibers, {})) fiber->Stop();
}

}  // namespace meridian
