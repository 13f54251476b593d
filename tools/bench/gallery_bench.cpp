/*
 * Times page turns in a card grid of 20 cards and in one of 1000, to show whether a turn's cost
 * grows with the number of cards. Both grids are built once in one engine, and each iteration then
 * times a round of turns on the small one and on the large one. Only the large one's time is
 * reported as the benchmark's own; the small one's serves the ratio.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/graphics/render/draw_list.h"
#include "platform/graphics/render/renderer.h"
#include "platform/scene/engine.h"
#include "scenes/collection/cards/collection_card_scene_controller.h"

namespace meridian {
namespace {

using collection::Card;
using collection::CardPagingGridViewController;

constexpr int kTurnsPerRound = 100;

/// The card gallery's grid as its scene has it, holding `count` cards whose thumbnails are in.
Ref<CardPagingGridViewController> MakeGallery(int count) {
  const Ref<GameObject> root = Template::Parse(R"(
    <Canvas><Object fill="24">
      <CardPagingGridViewController _cellBase="#Cell" _textCount="#Count" pageSize="16"/>
      <Text id="Count"/>
      <Grid columns="4" cellSize="150 150" spacing="18 22" padding="24" fill="0">
        <Button id="Cell" style="plain" onClick="OnThumbnailCellButton">
          <CardGridViewInPagingViewCell _iconImage="#Frame/Picture" _newImage="#New"/>
          <Object id="Frame" style="framed" frame="gold" size="150"/>
          <Image id="New" style="new" anchor="top-left" pos="-6 6"/>
        </Button>
      </Grid>
    </Object></Canvas>)")
                                   .Instantiate();
  Engine::Get().Step(1.0f / 60);
  const Sprite thumbnail = Sprite::Load("Theme/portrait_dummy");
  std::vector<std::shared_ptr<Card>> cards;
  for (int i = 0; i < count; ++i) {
    const JsonObject master{{"card_cd", std::to_string(1000 + i)}, {"chara_cd", "12"}};
    // The counts run 0, 1, 2, 0 and so on, so every third card, from the first, has a count of 0.
    const std::vector<JsonObject> held = {
        {{"card_cd", master.GetAsString("card_cd")}, {"count", i % 3}}};
    cards.push_back(std::make_shared<Card>(master, held));
    cards.back()->SetTextureThumbnail(thumbnail);
  }
  const auto gallery = root->GetComponentInChildren<CardPagingGridViewController>();
  gallery->SetData(std::move(cards), "0");
  gallery->Refresh();
  Engine::Get().Step(1.0f / 60);
  return gallery;
}

/// The seconds that a page turn takes, its frame drawn: forward to the end and back again.
double TimeTurns(CardPagingGridViewController& gallery) {
  const auto start = std::chrono::steady_clock::now();
  bool forward = true;
  for (int turn = 0; turn < kTurnsPerRound; ++turn) {
    const int page = gallery.List().GetPage();
    // `forward` starts true in every round, but the page carries over. With 63 pages (1000 cards,
    // 16 to a page), a first round from page 0 goes 62 turns up and 38 back, and the next starts
    // upward from page 24.
    if (forward && page == gallery.List().CountPages() - 1) forward = false;
    if (!forward && page == 0) forward = true;
    forward ? gallery.OnClickNext() : gallery.OnClickPrevious();
    Engine::Get().Step(1.0f / 60);
    Service<Renderer>().BuildBatches(GetDrawList());
  }
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  return taken.count() / kTurnsPerRound;
}

/// Alternates with a gallery of 20. Goal: "times 20 cards" near 1.
void PagingAThousandCards(benchmark::State& state) {
  // Declared before the galleries, which need it to be built, and so destroyed after them.
  Engine engine({.dataDir = std::filesystem::temp_directory_path() / "meridian-bench"});
  const auto twenty = MakeGallery(20);
  const auto thousand = MakeGallery(1000);
  // The result is dropped, which keeps the small gallery's first turns out of `small`.
  TimeTurns(*twenty);
  double small = 0;
  double large = 0;
  for (auto _ : state) {
    // A step runs the whole engine, so the gallery not being timed is switched off first.
    twenty->Object().SetActive(true);
    thousand->Object().SetActive(false);
    small += TimeTurns(*twenty);
    twenty->Object().SetActive(false);
    thousand->Object().SetActive(true);
    const double seconds = TimeTurns(*thousand);
    // This is the mean for one turn, not for the round of 100.
    state.SetIterationTime(seconds);
    large += seconds;
  }
  // Both sums have one mean per iteration, so they divide directly: 4.4 ms over 4 ms gives 1.1.
  state.counters["times 20 cards"] = large / small;
  state.counters["cells"] = static_cast<double>(thousand->GetCells().size());
}
BENCHMARK(PagingAThousandCards)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace
}  // namespace meridian
