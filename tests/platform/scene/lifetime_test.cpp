/*
 * Checks what still runs, and in which order, when objects, components, scenes and routines begin
 * and end. Busy counts the callbacks of its pending work, and HookRecorder writes its hooks to a
 * list shared by all recorders. Most tests start something, end it in an unusual way, step the
 * engine and compare the count or the list. Destruction is requested at once but carried out
 * during the next step, and many of the expectations rest on that.
 */
#include "platform/reactive/observable.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "tests/support/engine_test.h"

#include "foundation/files.h"

namespace meridian {
namespace {

using Trace = std::vector<std::string>;

/// Has one of everything pending, and counts whatever still runs.
class Busy : public Component {
 public:
  // Both arguments are kept by reference and must outlive the component.
  void Begin(int& runs, Subject<int>& stream) {
    _runs = &runs;
    Tween::Run(this, 100, [this](float) { Touch(); });
    Interval(0.01f).Subscribe(this, [this] { Touch(); });
    stream.Subscribe(this, [this] { Touch(); });
    StartRoutine(Forever());
  }

  Routine Forever() {
    const auto held = std::make_unique<int>();  // Leaks unless the routine is unwound.
    // The count goes up after each resumption, not when the routine starts.
    for (;; Touch()) co_await NextFrame();
  }

  Routine DestroySelf() {
    // The object outlives this call, so the routine goes on to the wait below, and the destruction
    // has to end it there.
    Object().Destroy();
    co_await Forever();
  }

  Task<int> NeverAnswers() {
    // The count never falls below zero, so nothing but destruction ends this wait.
    co_await Until([this] { return *_runs < 0; });
    co_return 0;
  }

  Event<> OnPoked;

 private:
  void Touch() { ++*_runs; }

  int* _runs = nullptr;
};

class HookRecorder : public Component {
 public:
  static void Describe(Schema<HookRecorder>&) {}

 private:
  void Note(const std::string& hook) { Service<Trace>().push_back(Object().GetName() + hook); }

  void Awake() override { Note(":awake"); }
  void OnEnable() override { Note(":enable"); }
  Routine Start() override { co_return Note(":start"); }
  void Update() override { Note(":update"); }
  void OnDisable() override { Note(":disable"); }
  void OnDestroy() override { Note(":destroy"); }
};
// Templates in the tests name this component in their markup; the other components here are added
// by type.
MERIDIAN_COMPONENT(HookRecorder);

class Thrower : public Component {
  // Following an empty reference throws, which makes this update fail in each frame.
  void Update() override { Ref<GameObject>()->Destroy(); }
};

/// Runs `work` from its destroy hook.
class LastWill : public Component {
 public:
  std::function<void()> work;

 private:
  void OnDestroy() override { work(); }
};

class Lifetimes : public EngineTest {
 protected:
  Lifetimes() {
    config.assetsDir = config.dataDir / "assets";
    for (const std::string name : {"A", "B"}) {
      EXPECT_TRUE(WriteFileAtomically(config.assetsDir / "Scenes" / (name + ".xml"), "<Scene/>"));
    }
    // The engine was started by the base class with the former assets folder, so it has to start
    // again to use the new one.
    Restart();
  }

  Ref<Busy> MakeBusy() {
    const Ref<Busy> busy = GameObject::Create("Busy")->AddComponent<Busy>();
    busy->Begin(runs, stream);
    return busy;
  }

  // Empties the list as well, so each call gives just the hooks since the one before.
  static Trace TakeTrace() { return std::exchange(Service<Trace>(), {}); }

  int runs = 0;
  Subject<int> stream;
};

Routine Await(Routine nested, bool& over) {
  co_await nested;
  over = true;
}

Routine AwaitAnswer(Task<int> nested) { co_await nested; }

TEST_F(Lifetimes, NothingRunsAfterDestruction) {
  const std::pair<const char*, void (*)(Ref<Busy>)> ways[] = {
      {"its own callback",
       [](Ref<Busy> busy) {
         busy->OnPoked.AddListener(busy, [busy] { busy->Object().Destroy(); });
         busy->OnPoked.Invoke();
       }},
      {"its own routine", [](Ref<Busy> busy) { busy->StartRoutine(busy->DestroySelf()); }},
      {"the component alone", [](Ref<Busy> busy) { busy->DestroyComponent(); }},
      {"a scene change", [](Ref<Busy>) { World::Get().LoadScene("A"); }},
  };
  for (const auto& [name, destroy] : ways) {
    SCOPED_TRACE(name);
    const Ref<Busy> busy = MakeBusy();
    Step();
    EXPECT_GT(runs, 0);
    destroy(busy);
    // Whichever way was taken, the reference holds until the step carries the destruction out.
    EXPECT_TRUE(busy);
    Step();
    EXPECT_FALSE(busy);
    // Reset only after that step, because work may still be counted in the frame that ends the
    // object.
    runs = 0;
    stream.OnNext(1);
    Step(3);
    EXPECT_EQ(runs, 0);
  }
}

TEST_F(Lifetimes, WaiterOutlivesTheObjectWhoseRoutineItAwaits) {
  const Ref<Busy> busy = MakeBusy();
  bool over = false;
  // The waiting routine belongs to the application, but the one it awaits belongs to the doomed
  // object.
  StartRoutine(Owner::App(), Await(busy->Forever(), over));
  const RoutineHandle asking = StartRoutine(Owner::App(), AwaitAnswer(busy->NeverAnswers()));
  busy->Object().Destroy();
  Step();
  runs = 0;
  // A plain routine that is cut off lets its waiter go on, so `over` becomes true. A task owes a
  // value it can no longer give, so its waiter ends with this error instead.
  ExpectError("destroyed before it answered");
  Step();
  EXPECT_TRUE(over);
  EXPECT_FALSE(asking.IsRunning());
  EXPECT_EQ(runs, 0);
}

TEST_F(Lifetimes, RoutinesEndWithInactivityAndDoNotComeBack) {
  const Ref<Busy> busy = MakeBusy();
  const RoutineHandle handle = busy->StartRoutine(busy->Forever());
  busy->Object().SetActive(false);
  // On an inactive object a routine does not even start.
  EXPECT_FALSE(busy->StartRoutine(busy->Forever()).IsRunning());
  busy->Object().SetActive(true);
  Step();
  EXPECT_FALSE(handle.IsRunning());
}

// With no steps before, `stop` strikes while StartRoutine is still running the first piece of the
// routine; with one, it strikes during a later frame. In both cases the routine is ended from
// inside and must not get past its next wait.
Routine Interrupt(Ref<Busy> host, void (*stop)(Ref<Busy>), int stepsBefore, bool& wentOn) {
  while (stepsBefore-- > 0) co_await NextFrame();
  stop(host);
  co_await NextFrame();
  wentOn = true;
}

TEST_F(Lifetimes, ARoutineCanBeEndedFromAnyOfItsOwnSteps) {
  void (*const ways[])(Ref<Busy>) = {
      [](Ref<Busy> host) { host->StopAllRoutines(); },
      [](Ref<Busy> host) { host->Object().SetActive(false); },
      [](Ref<Busy> host) {
        // By the time the routine waits again, its object is active, so looking at the activity at
        // that moment would not be enough to end it.
        host->Object().SetActive(false);
        host->Object().SetActive(true);
      },
  };
  for (const auto stop : ways) {
    for (const int stepsBefore : {0, 1}) {
      const Ref<Busy> host = MakeBusy();
      bool wentOn = false;
      host->StartRoutine(Interrupt(host, stop, stepsBefore, wentOn));
      Step(3);
      EXPECT_FALSE(wentOn) << stepsBefore;
    }
  }
}

TEST_F(Lifetimes, ADestroyHookMayMoveObjectsOutOfItsSubtreeOrIntoIt) {
  const auto doomed = Build(R"(<Object><Object id="out"><HookRecorder/></Object></Object>)");
  const auto in = Build(R"(<Object id="in"><HookRecorder/></Object>)");
  // The hook runs while the subtree is being destroyed. The object moved out must survive, shown
  // by its update in the second step, and the one moved in must be destroyed along with the rest.
  doomed->AddComponent<LastWill>()->work = [=] {
    doomed->Find("out")->SetParent({});
    in->SetParent(doomed);
  };
  doomed->Destroy();
  Step();
  EXPECT_EQ(TakeTrace().back(), "in:destroy");
  Step();
  EXPECT_EQ(TakeTrace(), Trace{"out:update"});
}

Routine Waits(Trace& trace) {
  const auto note = [&] { trace.push_back(std::to_string(Time::FrameCount())); };
  note();
  co_await NextFrame();
  note();
  co_await EndOfFrame();
  note();
  co_await EndOfFrame();
  note();
  co_await Seconds(0.1f);
  note();
  // Calls back before the wait has begun, which must not lose the call; the routine goes on in the
  // same frame.
  co_await UntilCalled([](Callback<> done) { done(); });
  note();
}

TEST_F(Lifetimes, WaitsEndInTheRightFrames) {
  Trace trace;
  StartRoutine(Owner::App(), Waits(trace));
  Step(10);
  // The start runs at once, in frame 0. The first EndOfFrame ends within frame 1, but a second one
  // asked for at the end of a frame means the next frame, 2. The 0.1 seconds then last until frame
  // 5.
  EXPECT_EQ(trace, (Trace{"0", "1", "1", "2", "5", "5"}));
}

TEST_F(Lifetimes, HooksRunInOrder) {
  const auto root = Build(R"(<Object id="p"><HookRecorder/>
      <Object id="c" active="false"><HookRecorder/></Object></Object>)");
  // The inactive child has no hooks yet; even its Awake waits until it is activated.
  EXPECT_EQ(TakeTrace(), (Trace{"p:awake", "p:enable"}));
  root->Find("c")->SetActive(true);
  root->Destroy();
  Step();
  // Destroy was called before the step, yet Start and Update still run in it. Disabling goes from
  // the child to the parent, destroying from the parent to the child.
  EXPECT_EQ(TakeTrace(), (Trace{"c:awake", "c:enable", "p:start", "c:start", "p:update", "c:update",
                                "c:disable", "p:disable", "p:destroy", "c:destroy"}));
}

TEST_F(Lifetimes, AnExceptionIsLoggedAndTheFrameGoesOn) {
  GameObject::Create("Bad")->AddComponent<Thrower>();
  GameObject::Create("good")->AddComponent<HookRecorder>();
  ExpectError("empty reference to GameObject");
  Step();
  EXPECT_EQ(TakeTrace().back(), "good:update");
}

TEST_F(Lifetimes, ScenesReplaceAddAndKeep) {
  World& world = World::Get();
  const auto kept = GameObject::Create("Kept");
  kept->KeepAcrossScenes();
  world.LoadScene("A");
  world.LoadSceneAdditive("B");
  Step();
  const auto a = world.Find("A");
  const auto b = world.Find("B");
  EXPECT_EQ(b->GetSceneName(), "B");

  world.UnloadScene("B");
  Step();
  // Loading and unloading take effect in the step, and the kept object survives both.
  EXPECT_TRUE(a && !b && kept);

  ExpectError("Scenes/Nowhere");
  world.LoadScene("Nowhere");
  Step();
  // A scene that cannot be loaded leaves the current one in place.
  EXPECT_TRUE(a);
  EXPECT_EQ(world.GetActiveSceneName(), "A");
}

}  // namespace
}  // namespace meridian
