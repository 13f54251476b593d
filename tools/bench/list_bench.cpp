#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "events/common/ranking/ranking_pager.h"
#include "foundation/files.h"
#include "foundation/json/json.h"
#include "platform/controls/scroll_view.h"
#include "platform/graphics/render/draw_list.h"
#include "platform/graphics/render/renderer.h"
#include "platform/scene/engine.h"
#include "resources/binders.h"
#include "resources/package_catalogue.h"
#include "scenes/friend/common/friend_list_screen.h"
#include "scenes/friend/ranking_scene_controller.h"
#include "scenes/shop/item_shop/item_shop_controller.h"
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

/// The sample's items that have a thumbnail, as the item master has them.
std::vector<JsonObject> ReadSampleItems() {
  const std::filesystem::path content = Engine::BuildDir() / "content";
  const Option<std::string> master = ReadFile(content / "masters/item/mst.json");
  if (!master) throw std::runtime_error("no item master: build the sample content first");
  std::vector<JsonObject> items;
  const Json rows = Json::Parse(*master);
  for (const Json& item : rows.Elements()) {
    items.push_back(item.Members());
  }
  return items;
}

/// The item shop's thumbnails, from the sample's package as it is built, so that every row shows
/// its picture as the shop does.
std::shared_ptr<ArchiveBinder> BindItemPictures() {
  const std::filesystem::path folder = Engine::BuildDir() / "content/packages/PackageTextureItem";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    auto binder = std::make_shared<ArchiveBinder>();
    if (entry.path().extension() == ".zip" && binder->Bind(entry.path())) return binder;
  }
  throw std::runtime_error("no item pictures: build the sample content first");
}

/// The item shop's own list, whose rows with a notice are taller. Goal: "times 100 rows" near 1.
/// The shop's controller stays switched off, so that it asks no server; its rows are the sample's
/// items, with their pictures.
Ref<shop::item_shop::ItemShopListViewController> MakeShopList(int rowCount) {
  const Ref<GameObject> root = Template::Parse(R"(
    <Canvas><ItemShopController enabled="false" _itemShopListView="#List" _emptyNotice="#List"/>
      <ScrollView id="List" style="list" fill="24">
        <ItemShopListViewController _cellBase="#Row"/>
        <Include id="Row" template="Prefabs/Shop/ItemShopRow"/>
      </ScrollView></Canvas>)")
                                   .Instantiate();
  PackageTextureItem pictures =
      root->GetComponent<shop::item_shop::ItemShopController>()->GetItemPictures();
  pictures.SetBinder(BindItemPictures());
  const std::vector<JsonObject> items = ReadSampleItems();
  std::vector<shop::item_shop::ShopItem> rows;
  for (int i = 0; i < rowCount; ++i) {
    const JsonObject& item = items[i % items.size()];
    const JsonObject sale{{"shop_item_cd", "bench_" + std::to_string(i)},
                          {"item_cd", item.GetAsString("item_cd")},
                          {"shop_item_name", item.GetAsString("item_name")},
                          {"shop_item_description", item.GetAsString("description")},
                          {"gold_price", 100 + i},
                          {"one_time_limit_count", 10}};
    shop::item_shop::ShopItem row(sale, item);
    row.attention = i % 3 == 0 ? "每日限購 3 個・今天還能買 2 個" : "";
    row.height = row.attention.empty() ? 170 : 230;
    rows.push_back(std::move(row));
  }
  const auto list = root->GetComponentInChildren<shop::item_shop::ItemShopListViewController>();
  list->LoadData(std::move(rows));
  const Ref<GameObject> content = list->CachedScrollRect()->GetContent();
  content->SetAnchoredPosition({0, (content->GetSize().y - kUnitsPerFrame * kFramesPerSweep) / 3});
  list->Object().SetActive(false);
  return list;
}

/// Sweeps a list of `many` rows and one of `few`, in turns, and gives the long one's cost in the
/// short one's as "times N rows".
template <class MakeOne>
void CompareWithRows(benchmark::State& state, MakeOne make, int few, int many) {
  Engine engine({.dataDir = std::filesystem::temp_directory_path() / "meridian-bench"});
  const auto shortList = make(few);
  const auto longList = make(many);
  TimeSweeps(*shortList);
  double shortSeconds = 0;
  double longSeconds = 0;
  for (auto _ : state) {
    shortSeconds += TimeSweeps(*shortList);
    const double seconds = TimeSweeps(*longList);
    state.SetIterationTime(seconds);
    longSeconds += seconds;
  }
  state.counters["times " + std::to_string(few) + " rows"] = longSeconds / shortSeconds;
  state.counters["row objects"] = static_cast<double>(longList->GetCells().size());
}

template <class MakeOne>
void CompareWithHundredRows(benchmark::State& state, MakeOne make) {
  CompareWithRows(state, make, 100, 10000);
}

/// A list whose content starts a third of a sweep in, hidden until it is timed.
template <class List>
Ref<List> ReadyToSweep(const Ref<List>& list) {
  const Ref<GameObject> content = list->CachedScrollRect()->GetContent();
  content->SetAnchoredPosition({0, (content->GetSize().y - kUnitsPerFrame * kFramesPerSweep) / 3});
  list->Object().SetActive(false);
  return list;
}

/// The friend list's rows, with pictures and buttons. Its screen stays switched off, so that it
/// asks no server.
Ref<FriendListView> MakeFriendListOf(const std::string& spec, int rowCount) {
  const Ref<GameObject> root = Template::Parse(R"(
    <Canvas><FriendListScreen enabled="false" spec=")" +
                                               spec + R"(" _listView="#List"
        _cautionText="#Caution" _avatarThumbnailLoader="#Loader" _dialog="Prefabs/FriendActionModal"/>
      <ThumbnailLoader id="Loader"/><Text id="Caution"/>
      <ScrollView id="List" style="list" fill="24">
        <FriendListView _cellBase="#Row"/>
        <Include id="Row" template="Prefabs/FriendRow"/>
      </ScrollView></Canvas>)")
                                   .Instantiate();
  std::vector<FriendPtr> rows;
  for (int i = 0; i < rowCount; ++i) {
    rows.push_back(std::make_shared<Friend>(JsonObject{
        {"nickname", "林小雨"}, {"introduction", "每天都準時上鐘塔報到！"}, {"friend_date", i}}));
  }
  const auto list = root->GetComponentInChildren<FriendListView>();
  list->SetData(std::move(rows));
  list->RefreshAndGoToTop();
  return ReadyToSweep(list);
}

Ref<FriendListView> MakeFriendList(int rowCount) {
  return MakeFriendListOf("FriendList", rowCount);
}
Ref<FriendListView> MakeEventFriendList(int rowCount) {
  return MakeFriendListOf("EventFriendList", rowCount);
}

/// An event's ranking page, through the pager's list and row.
Ref<events::EventRankingListViewController> MakeEventRanking(int rowCount) {
  const Ref<GameObject> root = Template::Parse(R"(
    <Canvas><ThumbnailLoader/><ScrollView style="list" fill="24">
      <EventRankingListViewController _cellBase="#Row"/>
      <Include id="Row" template="Prefabs/Ranking/EventRankingRow"/>
    </ScrollView></Canvas>)")
                                   .Instantiate();
  std::vector<events::RankingPagerRow> rows;
  for (int i = 0; i < rowCount; ++i) {
    rows.push_back({i + 1, "陳雪兒", std::to_string(1000000001 + i), {12000 - i, 800 + i}});
  }
  const auto list = root->GetComponentInChildren<events::EventRankingListViewController>();
  list->LoadData(std::move(rows), nullptr);
  return ReadyToSweep(list);
}

Ref<RankingListViewController> MakeRanking(int rowCount) {
  const Ref<GameObject> root = Template::Parse(R"(
    <Canvas><ThumbnailLoader/><ScrollView style="list" fill="24">
      <RankingListViewController _cellBase="#Row"/>
      <Include id="Row" template="Prefabs/Ranking/RankingRow"/>
    </ScrollView></Canvas>)")
                                   .Instantiate();
  std::vector<RankingItemPtr> rows;
  for (int i = 0; i < rowCount; ++i) {
    auto row = std::make_shared<RankingItemData>(
        JsonObject{{"rank", i + 1}, {"nickname", "陳雪兒"}, {"point", 4000 - i}}, nullptr);
    row->Height = 190;
    rows.push_back(std::move(row));
  }
  const auto list = root->GetComponentInChildren<RankingListViewController>();
  list->LoadData(std::move(rows), nullptr);
  return ReadyToSweep(list);
}

/// Goal: "times 20 rows" near 1, for a friend list as long as the server allows and for a ranking
/// of 1,000 players.
void ScrollingFullFriendList(benchmark::State& state) {
  CompareWithRows(state, MakeFriendList, 20, FriendConfig::MaxFriendCount);
}
void ScrollingThousandRankingRows(benchmark::State& state) {
  CompareWithRows(state, MakeRanking, 20, 1000);
}
/// Goal: the same for the event's friend list at its limit of 30, and for an event's ranking of
/// 101 players, its first page and one row of the
/// second, which the pager shows apart.
void ScrollingFullEventFriendList(benchmark::State& state) {
  CompareWithRows(state, MakeEventFriendList, 20, 30);
}
void ScrollingEventRankingRows(benchmark::State& state) {
  CompareWithRows(state, MakeEventRanking, 20, 101);
}
BENCHMARK(ScrollingFullEventFriendList)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(40);
BENCHMARK(ScrollingEventRankingRows)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(40);
BENCHMARK(ScrollingFullFriendList)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);
BENCHMARK(ScrollingThousandRankingRows)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(40);

/// Alternates with a list of 100 rows, so that both meet the same load.
void ScrollingTenThousandRows(benchmark::State& state) { CompareWithHundredRows(state, MakeList); }
void ScrollingTenThousandShopRows(benchmark::State& state) {
  CompareWithHundredRows(state, MakeShopList);
}
BENCHMARK(ScrollingTenThousandShopRows)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(40);
BENCHMARK(ScrollingTenThousandRows)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

}  // namespace
}  // namespace meridian
