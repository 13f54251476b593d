/*
 * Measures whether scrolling a present box of 1,000 costs more per frame than one of 100. Both
 * boxes are built from the same kind of generated rows, loaded into tabs made from a template, and
 * kept side by side under one engine. The engine has to exist before a tab is made, because
 * making, loading and scrolling all step it. The two are then scrolled in turns, and the ratio of
 * their summed times becomes a counter.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/controls/scroll_view.h"
#include "platform/graphics/render/draw_list.h"
#include "platform/graphics/render/renderer.h"
#include "platform/scene/engine.h"
#include "resources/package_catalogue.h"
#include "scenes/gacha/present_box/present_paging.h"

namespace meridian {
namespace {

using presents::PresentPagingController;

constexpr float kUnitsPerFrame = 40;
// A sweep moves the content by 100 × 40 = 4,000 units, and TimeScrolling makes one in each
// direction.
constexpr int kFramesPerSweep = 100;

/// One tab of the box, as the screen has it.
Ref<PresentPagingController> MakeTab() {
  const Ref<GameObject> root = Template::Parse(R"(
    <Canvas><Object fill="24">
      <PresentPagingController _cellBase="#Row" pageSize="20"/>
      <ScrollView id="Page" style="scroll" fill="0" spacing="4">
        <Include id="Row" template="Prefabs/PresentBox/PresentRow"/>
      </ScrollView>
    </Object></Canvas>)")
                                   .Instantiate();
  Engine::Get().Step(1.0f / 60);
  return root->GetComponentInChildren<PresentPagingController>();
}

/// A box of `count`, as the server lists it: the presents of the reply built into rows.
presents::PresentRows MakeRows(int count) {
  // The generated rows use only the codes "tea" and "gem", so both need an entry here and a name
  // in the item master below.
  const presents::PresentMap presents = presents::BuildPresentMap(Json::Parse(
      R"({"a": {"present_cd": "tea", "type": "item", "item_cd": "tea", "item_count": 2},
          "b": {"present_cd": "gem", "type": "item", "item_cd": "gem", "item_count": 30}})"));
  const presents::PresentMasters masters(
      Json::Parse(
          R"([{"item_cd": "tea", "item_name": "花茶"}, {"item_cd": "gem", "item_name": "寶石"}])"),
      Json(JsonArray()), Json(JsonArray()));
  std::vector<JsonObject> elements;
  for (int i = 0; i < count; ++i) {
    // Every third row is a gem and every fifth has a limit: row 0 has both, row 3 only the gem,
    // row 5 only the limit. The pattern repeats after 15 rows, so both boxes have nearly the same
    // mix.
    elements.push_back({{"present_item_cd", i % 3 == 0 ? "gem" : "tea"},
                        {"user_present_id", i + 1},
                        {"add_present_time", 1900000000 + i},
                        {"accept_limit", i % 5 == 0 ? 1990000000 : 0}});
  }
  return presents::BuildRows(elements, presents::ItemType::item, presents, masters, false,
                             PackageTextureItem());
}

/// The seconds that a frame of scrolling the open page takes.
double TimeScrolling(PresentPagingController& tab) {
  // "Page" is the id that MakeTab's template gives the scroll view; the two have to agree.
  const Ref<GameObject> content =
      tab.Object().FindDescendant("Page")->GetComponent<ScrollView>()->GetContent();
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 2 * kFramesPerSweep; ++frame) {
    // Frames 0 to 99 add 40 units and frames 100 to 199 take them off again, so the next call can
    // start from about the same place.
    const float step = frame < kFramesPerSweep ? kUnitsPerFrame : -kUnitsPerFrame;
    content->SetAnchoredPosition(content->GetAnchoredPosition() + Vec2(0, step));
    Engine::Get().Step(1.0f / 60);
    Service<Renderer>().BuildBatches(GetDrawList());
  }
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  // Averaged over both sweeps: 0.5 seconds for the 200 frames gives 0.0025.
  return taken.count() / (2 * kFramesPerSweep);
}

/// Alternates with a box of 100.
void ScrollingAThousandPresents(benchmark::State& state) {
  Engine engine({.dataDir = std::filesystem::temp_directory_path() / "meridian-bench"});
  const auto open = [](int count) {
    const Ref<PresentPagingController> tab = MakeTab();
    tab->ListDataSource = MakeRows(count);
    tab->LoadData();
    // The first frame after loading is spent here, outside the timing.
    Engine::Get().Step(1.0f / 60);
    return tab;
  };
  const auto hundred = open(100);
  const auto thousand = open(1000);
  // This run's result is dropped, so that first-time costs do not fall on the small box's sum.
  TimeScrolling(*hundred);
  double small = 0;
  double large = 0;
  for (auto _ : state) {
    small += TimeScrolling(*hundred);
    const double seconds = TimeScrolling(*thousand);
    // Only the large box's frame time is reported as the iteration's; the small one's shows in the
    // counter alone.
    state.SetIterationTime(seconds);
    large += seconds;
  }
  // Near 1 when the number of presents makes no difference to a frame.
  state.counters["times 100 presents"] = large / small;
}
BENCHMARK(ScrollingAThousandPresents)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

}  // namespace
}  // namespace meridian
