#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/graphics/image.h"
#include "platform/graphics/render/draw_list.h"
#include "platform/graphics/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/template.h"

namespace meridian {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWidgetCount = 300;
constexpr std::string_view kWidgets[] = {
    R"(<Button style="small" text="確定" fontSize="16" inset="4"/>)",
    R"(<Button style="small-gold" text="領取" fontSize="16" inset="4"/>)",
    R"(<Text style="label" text="鐘塔12" fontSize="16"/>)",
    R"(<Image style="icon" icon="gem"/>)",
    R"(<Slider style="gauge" value="0.6"/>)",
};

double GetThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// A running engine and a texture of the screen's size to draw into.
class Stage {
 public:
  Ref<GameObject> ShowWidgets() {
    return ShowWidgets(kWidgetCount, "columns=\"10\" cellSize=\"70 40\"");
  }

  /// `grid` gives the grid's columns and cells.
  Ref<GameObject> ShowWidgets(int count, std::string_view grid) {
    std::string widgets;
    for (int i = 0; i < count; ++i) widgets += kWidgets[i % std::size(kWidgets)];
    return Show(R"(<Image sprite="Theme/page" fill="0"/><Grid id="Widgets" fill="8" )" +
                std::string(grid) + R"( spacing="3">)" + widgets + "</Grid>");
  }

  Ref<GameObject> ShowFullScreenQuads() {
    Bitmap picture{750, 1334};
    picture.pixels.assign(750 * 1334 * Bitmap::kChannels, 128);
    const Sprite sprite = Sprite::Decode(picture.EncodePng(/*withAlpha=*/true));
    const Ref<GameObject> root = Show(R"(<Image fill="0"/><Image fill="0"/>
                                         <Image fill="0"/><Image fill="0"/>)");
    for (const Ref<Image>& image : root->GetComponentsInChildren<Image>()) image->SetSprite(sprite);
    return root;
  }

  void Step() { _engine.Step(kFrame); }

  /// The seconds of the thread's processor time that batching a frame of `root` takes, with one of
  /// its widgets moving. Other work on the machine changes them less than the time that passes.
  double TimeBatching(const Ref<GameObject>& root) {
    root->SetActive(true);
    Step();
    Batch();
    const Ref<GameObject> moving = root->Find("Widgets")->GetChild(0);
    double seconds = 0;
    for (int frame = 0; frame < 4; ++frame) {
      moving->SetLocalScale(Vec3(1 + 0.1f * static_cast<float>(frame % 2)));
      Step();
      GetDrawList();
      const double start = GetThreadSeconds();
      Batch();
      seconds += GetThreadSeconds() - start;
    }
    root->SetActive(false);
    return seconds;
  }
  size_t Batch() { return Service<Renderer>().BuildBatches(GetDrawList()); }

  /// The seconds that drawing takes with only `root` shown.
  double TimeDrawing(const Ref<GameObject>& root) {
    root->SetActive(true);
    Step();
    Batch();
    const auto start = std::chrono::steady_clock::now();
    Service<Renderer>().DrawBatches(Color::Black(), *_target);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    root->SetActive(false);
    return taken.count();
  }

 private:
  static Ref<GameObject> Show(const std::string& children) {
    return Template::Parse("<Canvas>" + children + "</Canvas>").Instantiate();
  }

  Engine _engine{{.dataDir = std::filesystem::temp_directory_path() / "meridian-bench"}};
  std::shared_ptr<RenderTexture> _target = RenderTexture::Create(750, 1334);
};

/// Update, layout and batching, with one widget moving.
void WidgetFrame(benchmark::State& state) {
  Stage stage;
  const Ref<GameObject> moving = stage.ShowWidgets()->Find("Widgets")->GetChild(kWidgetCount / 2);
  size_t drawCalls = 0;
  for (auto _ : state) {
    moving->SetLocalScale(Vec3(1 + 0.1f * static_cast<float>(std::sin(Time::Now()))));
    stage.Step();
    drawCalls = stage.Batch();
  }
  state.counters["draw calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(WidgetFrame)->Unit(benchmark::kMillisecond);

void UnchangedFrame(benchmark::State& state) {
  Stage stage;
  stage.ShowWidgets();
  for (auto _ : state) stage.Step();
}
BENCHMARK(UnchangedFrame)->Unit(benchmark::kMillisecond);

/// Batching grows with the number of widgets, not faster: goal 12 times for ten times as many. The
/// widgets are packed onto one screen, so that many of them overlap.
void BatchingGrowth(benchmark::State& state) {
  constexpr int kFew = 3'000;
  constexpr int kMany = 30'000;
  Stage stage;
  const Ref<GameObject> few = stage.ShowWidgets(kFew, R"(columns="50" cellSize="11 11")");
  few->SetActive(false);
  const Ref<GameObject> many = stage.ShowWidgets(kMany, R"(columns="150" cellSize="2 2")");
  many->SetActive(false);
  double fewSeconds = 0;
  double manySeconds = 0;
  for (auto _ : state) {
    fewSeconds += stage.TimeBatching(few);
    manySeconds += stage.TimeBatching(many);
  }
  state.counters["few_ms"] = fewSeconds * 1000 / state.iterations() / 4;
  state.counters["many_ms"] = manySeconds * 1000 / state.iterations() / 4;
  state.counters["times_few"] = manySeconds / fewSeconds;
}
BENCHMARK(BatchingGrowth)->Unit(benchmark::kSecond)->Iterations(3);

/// Alternates with four full-screen blended quads, so that both meet the same load.
void WidgetDrawing(benchmark::State& state) {
  Stage stage;
  const Ref<GameObject> widgets = stage.ShowWidgets();
  const Ref<GameObject> quads = stage.ShowFullScreenQuads();
  stage.TimeDrawing(widgets);
  stage.TimeDrawing(quads);
  double widgetSeconds = 0;
  double quadSeconds = 0;
  for (auto _ : state) {
    const double seconds = stage.TimeDrawing(widgets);
    state.SetIterationTime(seconds);
    widgetSeconds += seconds;
    quadSeconds += stage.TimeDrawing(quads);
  }
  state.counters["times four quads"] = widgetSeconds / quadSeconds;
}
BENCHMARK(WidgetDrawing)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace meridian
