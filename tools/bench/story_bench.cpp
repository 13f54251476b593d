// The goals: a frame with three keepers and typing text costs under 1 ms before drawing, and no
// frame of a page whose pictures must be loaded takes more than 33 ms.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/application.h"
#include "core/app_host.h"
#include "foundation/log.h"
#include "net/client_conf.h"
#include "platform/graphics/render/draw_list.h"
#include "platform/graphics/render/renderer.h"
#include "platform/graphics/render/window.h"
#include "tools/drive/rehearsal.h"

namespace meridian {
namespace {

using Clock = std::chrono::steady_clock;
using drive::Rehearsal;

constexpr float kFrame = 1.0f / 60;
constexpr char kLine[] =
    "歡迎來到子午鐘塔，修鐘師。從今天起，這座城市的每一個小時，都要交到妳的手上了。";

/// In milliseconds.
struct FrameTimes {
  double update = 0;
  double drawing = 0;
  double whole = 0;
};

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Milliseconds(void (*work)()) {
  const auto start = Clock::now();
  work();
  return MillisecondsSince(start);
}

void Draw() {
  if (Service<Renderer>().Present()) glFinish();
}

/// The game's wiring, with a window that needs no display.
class Theatre {
 public:
  Theatre() {
    Service<Renderer>().SetWindow(_window);
    InstallAppHost();
    WWWClientConf::Initialize();
    stage = Rehearsal::Create();
  }

  void AddPage(const std::string& background, int firstKeeper) {
    std::vector<story::CharaImageParam> keepers;
    for (const char* layer : {"center", "left", "right"}) {
      keepers.push_back(Rehearsal::Keeper(layer, std::to_string(firstKeeper++), "smile"));
    }
    stage->AddBackground(background, std::move(keepers));
  }

  /// Plays in real time until all is shown. Answers the slowest parts of its frames.
  FrameTimes PlayAndDraw() {
    FrameTimes slowest;
    do {
      const auto start = Clock::now();
      slowest.update = std::max(slowest.update, Milliseconds([] { Engine::Get().Step(kFrame); }));
      slowest.drawing = std::max(slowest.drawing, Milliseconds(Draw));
      slowest.whole = std::max(slowest.whole, MillisecondsSince(start));
      std::this_thread::sleep_until(start + std::chrono::duration<float>(kFrame));
    } while (!stage->HasCaughtUp());
    return slowest;
  }

  Ref<Rehearsal> stage;

 private:
  static Window OpenWindow() {
    SetLogFilter(LogLevel::Warning);
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
    return Window("Benchmark", PixelSize{750, 1334});
  }

  Window _window = OpenWindow();
  Application _application{
      {.engine = {.dataDir = std::filesystem::temp_directory_path() / "meridian-story-bench"}}};
};

/// Update, layout and batching.
void StoryTypingFrame(benchmark::State& state) {
  Theatre theatre;
  theatre.AddPage("bg_hall", 1);
  theatre.PlayAndDraw();
  for (auto _ : state) {
    if (theatre.stage->HasCaughtUp()) theatre.stage->AddText("索倫", kLine);
    Engine::Get().Step(kFrame);
    Service<Renderer>().BuildBatches(GetDrawList());
  }
}
BENCHMARK(StoryTypingFrame)->Unit(benchmark::kMillisecond);

/// A new background and three new keepers, in the order of a story's scene: all of them load before
/// the background is shown, so that the page comes in one frame, as a player sees it. The time is
/// that of the slowest frame, drawing included.
void StoryLoadingPage(benchmark::State& state) {
  const std::string backgrounds[] = {"bg_hall", "bg_garden", "bg_harbour", "bg_library"};
  Theatre theatre;
  theatre.AddPage(backgrounds[0], 1);
  theatre.PlayAndDraw();
  int page = 0;
  FrameTimes worst;
  double redrawing = 0;
  for (auto _ : state) {
    page = (page + 1) % std::ssize(backgrounds);
    theatre.AddPage(backgrounds[page], 1 + 3 * page);
    const FrameTimes slowest = theatre.PlayAndDraw();
    state.SetIterationTime(slowest.whole / 1000);
    worst.update = std::max(worst.update, slowest.update);
    worst.drawing = std::max(worst.drawing, slowest.drawing);
    worst.whole = std::max(worst.whole, slowest.whole);
    Service<Renderer>().RedrawWhole();
    Engine::MarkChanged();
    redrawing += Milliseconds(Draw);
  }
  state.counters["worst_frame_ms"] = worst.whole;
  state.counters["worst_update_ms"] = worst.update;
  state.counters["worst_drawing_ms"] = worst.drawing;
  // What any frame of that page takes to draw, which without a graphics card is most of it.
  state.counters["plain_drawing_ms"] = {redrawing, benchmark::Counter::kAvgIterations};
}
BENCHMARK(StoryLoadingPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(12);

}  // namespace
}  // namespace meridian
