// The goals: a frame with three keepers and typing text costs under 1 ms before drawing, and no
// frame of a page whose pictures must be loaded takes more than 33 ms.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/application.h"
#include "core/app_host.h"
#include "net/client_conf.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/window.h"
#include "tools/drive/rehearsal.h"

namespace meridian {
namespace {

using Clock = std::chrono::steady_clock;
using drive::Rehearsal;

constexpr float kFrame = 1.0f / 60;
constexpr char kLine[] =
    "歡迎來到子午鐘塔，修鐘師。從今天起，這座城市的每一個小時，都要交到妳的手上了。";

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
    stage->AddBackground(background);
    stage->Add<story::CharaImageCommand>(std::move(keepers));
  }

  /// Plays in real time until all is shown. Answers the seconds of the slowest frame.
  double PlayAndDraw() {
    std::chrono::duration<double> slowest{};
    do {
      const auto start = Clock::now();
      Engine::Get().Step(kFrame);
      if (Service<Renderer>().Present()) glFinish();
      slowest = std::max<decltype(slowest)>(slowest, Clock::now() - start);
      std::this_thread::sleep_until(start + std::chrono::duration<float>(kFrame));
    } while (!stage->HasCaughtUp());
    return slowest.count();
  }

  Ref<Rehearsal> stage;

 private:
  static Window OpenWindow() {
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

/// A new background and three new keepers. The time is that of the slowest frame, drawing included.
void StoryLoadingPage(benchmark::State& state) {
  const std::string backgrounds[] = {"bg_hall", "bg_garden", "bg_harbour", "bg_library"};
  Theatre theatre;
  theatre.AddPage(backgrounds[0], 1);
  theatre.PlayAndDraw();
  int page = 0;
  double worst = 0;
  for (auto _ : state) {
    page = (page + 1) % std::ssize(backgrounds);
    theatre.AddPage(backgrounds[page], 1 + 3 * page);
    const double slowest = theatre.PlayAndDraw();
    state.SetIterationTime(slowest);
    worst = std::max(worst, slowest);
  }
  state.counters["worst_frame_ms"] = worst * 1000;
}
BENCHMARK(StoryLoadingPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(12);

}  // namespace
}  // namespace meridian
