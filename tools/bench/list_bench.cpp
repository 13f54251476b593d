#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/controls/scroll_view.h"
#include "platform/graphics/render/draw_list.h"
#include "platform/graphics/render/renderer.h"
#include "platform/scene/engine.h"
#include "ui/views/stock_views.h"

namespace meridian {
namespace {

constexpr float kUnitsPerFrame = 40;
/// A hundred rows are a little longer than this, so both lists sweep to and fro over as much.
constexpr int kFramesPerSweep = 200;

Ref<ListViewInPagingViewController> MakeList(int rowCount) {
  const Ref<GameObject> root = Template::Parse(R"(
    <Canvas><ScrollView style="list" fill="24">
      <ListViewInPagingViewController _cellBase="#Row"/>
      <Include id="Row" template="Prefabs/Samples/ItemRow"/>
    </ScrollView></Canvas>)")
                                   .Instantiate();
  std::vector<SimpleItemData> items;
  for (int i = 0; i < rowCount; ++i) items.push_back({"1_l", std::to_string(10000 + i), "故事券"});
  const auto list = root->GetComponentInChildren<ListViewInPagingViewController>();
  list->LoadData(std::move(items));
  const Ref<GameObject> content = list->CachedScrollRect()->GetContent();
  content->SetAnchoredPosition({0, (content->GetSize().y - kUnitsPerFrame * kFramesPerSweep) / 3});
  list->Object().SetActive(false);
  return list;
}

/// The seconds that a frame of scrolling takes: update, layout and batching.
double TimeSweeps(ListViewBase& list) {
  const Ref<GameObject> content = list.CachedScrollRect()->GetContent();
  list.Object().SetActive(true);
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 2 * kFramesPerSweep; ++frame) {
    const float step = frame < kFramesPerSweep ? kUnitsPerFrame : -kUnitsPerFrame;
    content->SetAnchoredPosition(content->GetAnchoredPosition() + Vec2(0, step));
    Engine::Get().Step(1.0f / 60);
    Service<Renderer>().BuildBatches(GetDrawList());
  }
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  list.Object().SetActive(false);
  return taken.count() / (2 * kFramesPerSweep);
}

/// Alternates with a list of 100 rows, so that both meet the same load.
void ScrollingTenThousandRows(benchmark::State& state) {
  Engine engine({.dataDir = std::filesystem::temp_directory_path() / "meridian-bench"});
  const auto shortList = MakeList(100);
  const auto longList = MakeList(10000);
  TimeSweeps(*shortList);
  double shortSeconds = 0;
  double longSeconds = 0;
  for (auto _ : state) {
    shortSeconds += TimeSweeps(*shortList);
    const double seconds = TimeSweeps(*longList);
    state.SetIterationTime(seconds);
    longSeconds += seconds;
  }
  state.counters["times 100 rows"] = longSeconds / shortSeconds;
  state.counters["row objects"] = static_cast<double>(longList->GetCells().size());
}
BENCHMARK(ScrollingTenThousandRows)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

}  // namespace
}  // namespace meridian
