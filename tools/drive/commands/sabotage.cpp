#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/scene/world.h"
#include "tools/drive/command.h"
#include "tools/drive/hand.h"

// Things that go wrong at a chosen moment; see docs/faults.md.
namespace meridian::drive {
namespace {

struct Sabotage {
  bool hasStruck = false;
};

void ListRequests(Journey& journey, const Arguments&) {
  journey.Watch([&journey, listed = size_t{0}]() mutable {
    const std::vector<server::RecordedRequest> requests = journey.GetServer().GetRequests();
    for (; listed < requests.size(); ++listed) {
      fmt::print("request {} {} {} {}\n", Time::FrameCount(), requests[listed].batch,
                 World::Get().GetActiveSceneName(), requests[listed].action);
    }
    std::fflush(stdout);
  });
}

/// "SPARED VERB TARGET [VALUE]"
void SabotageReply(Journey& journey, const Arguments& words) {
  const auto spared = static_cast<int>(words.GetNumber(0));
  journey.GetServer().Control("after" + words.GetLine().substr(words.GetLine().find(' ')));
  journey.Watch([&journey, spared, target = words[2]] {
    bool& hasStruck = Service<Sabotage>().hasStruck;
    if (hasStruck) return;
    const std::vector<server::RecordedRequest> requests = journey.GetServer().GetRequests();
    hasStruck = std::ranges::count(requests, target, &server::RecordedRequest::action) > spared;
    if (hasStruck) throw Interruption();
  });
}

/// "SPARED ACTION": the server carries out that request and its reply is lost; the player taps
/// the retry notice's button whenever it shows, and the journey goes on with its own lines.
void LoseReply(Journey& journey, const Arguments& words) {
  words.RequireAtMost(2);
  journey.GetServer().Control(fmt::format("server after {} lose {}", words[0], words[1]));
  journey.Watch([&journey, isTapping = false]() mutable {
    if (isTapping) return;
    const Aim aim = AimAt("ForceNotice/text:NETWORK_RETRY_NOTICE_BUTTON");
    if (!aim.point) return;
    // The tap lets frames pass, and with them this watch.
    isTapping = true;
    Tap(journey, *aim.point);
    isTapping = false;
  });
}

void Interrupted(Journey& journey, const Arguments&) {
  try {
    journey.Await([] { return Verdict{Service<Sabotage>().hasStruck, "no fault has struck"}; });
  } catch (const Interruption&) {
    // The lines before ended with the request still on its way.
  }
}

void AtFrame(Journey& journey, float frame, std::function<void()> act) {
  journey.Watch([frame, act]() mutable {
    if (act && static_cast<float>(Time::FrameCount()) >= frame) std::exchange(act, {})();
  });
}

/// A write that would pass the limit is cut short there, and the next one raises the signal.
void LimitFileSize(rlim_t bytes, void (*onSignal)(int)) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  std::signal(SIGXFSZ, onSignal);
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw Failure("cannot limit the size of files");
}

void Die(int = 0) { kill(getpid(), SIGKILL); }

int64_t NowMicroseconds() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

/// The kill of `kill-at` once its frame has come: when it came, and how long the kill waits.
struct PendingKill {
  int64_t frame = 0;
  int64_t beganMicroseconds = 0;
  int64_t delayMicroseconds = 0;
};
PendingKill gPendingKill;

/// A process that ends before its kill comes says so, and how long after the kill's frame it
/// ended: "ended-before-kill FRAME MICROSECONDS".
void TellOfAnEndBeforeTheKill() {
  const int64_t after = NowMicroseconds() - gPendingKill.beganMicroseconds;
  if (after >= gPendingKill.delayMicroseconds) return;
  fmt::print("ended-before-kill {} {}\n", gPendingKill.frame, after);
  std::fflush(stdout);
}

/// "FRAME MICROSECONDS"
void KillAt(Journey& journey, const Arguments& words) {
  const std::chrono::microseconds delay(static_cast<int>(words.GetNumber(1)));
  const auto frame = static_cast<int64_t>(words.GetNumber(0));
  AtFrame(journey, words.GetNumber(0), [delay, frame] {
    gPendingKill = {frame, NowMicroseconds(), delay.count()};
    std::atexit(TellOfAnEndBeforeTheKill);
    std::thread([delay] {
      std::this_thread::sleep_for(delay);
      Die();
    }).detach();
  });
}

/// "FRAME BYTES"
void KillInWrite(Journey& journey, const Arguments& words) {
  const auto bytes = static_cast<rlim_t>(words.GetNumber(1));
  AtFrame(journey, words.GetNumber(0), [bytes] { LimitFileSize(bytes, Die); });
}

/// "BYTES [FRAME]"
void FillDisk(Journey& journey, const Arguments& words) {
  const auto fill = [bytes = static_cast<rlim_t>(words.GetNumber(0))] {
    LimitFileSize(bytes, SIG_IGN);
  };
  if (words.size() == 1) return fill();
  AtFrame(journey, words.GetNumber(1), fill);
}

constexpr Command::Kind kSetUp = Command::Kind::SetUp;

const Command kCommands[] = {
    {"list-requests", ListRequests, kSetUp},
    {"allow-errors", [](Journey& journey, const Arguments&) { journey.AllowErrors(); }, kSetUp},
    {"sabotage", SabotageReply, kSetUp},
    {"interrupted", Interrupted, kSetUp},
    {"lose-reply", LoseReply, kSetUp},
    {"kill-at", KillAt, kSetUp},
    {"kill-in-write", KillInWrite, kSetUp},
    {"disk full", FillDisk, kSetUp},
    {"disk free", [](Journey&, const Arguments&) { LimitFileSize(RLIM_INFINITY, SIG_IGN); },
     kSetUp},
};

}  // namespace
}  // namespace meridian::drive
