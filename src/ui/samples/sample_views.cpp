/*
 * Feeds fixed items to sample lists, grids, pages and tabs. Apart from the tab view, each Start
 * waits for its base class's Start and then loads its data. For the paged views SplitIntoPages
 * cuts the items up, and each page cell hands its share to an inner list or grid. The plain and
 * the paged list filter by title through WithTitle and load the result in place of what is shown.
 */
#include "ui/samples/sample_views.h"

#include "platform/graphics/image.h"
#include "platform/text/text.h"

namespace meridian {
namespace {

constexpr char kTicket[] = "チケット";

std::vector<SimpleItemData> MakeListItems() {
  const std::string reading = "物語を読むチケット";
  return {
      {"1_l", kTicket, reading},
      {"2_l", "ケーキセット", "体力回復"},
      {"3_l", "タンス", "アバターの服の保有数の上限を上げる"},
      {"4_l", "タンスx5", "アバターの服の保有数の上限を上げる(5枚分)"},
      {"5_l", "タンスx5", reading},
      {"6_l", "ケーキセット", reading},
      {"7_l", "タンス", reading},
      {"8_l", "タンスx5", reading, true, "", 140},
      {"9_l", kTicket, reading},
      {"10_l", kTicket, reading},
  };
}

std::vector<SimpleGridData> MakeGridItems() {
  std::vector<SimpleGridData> items;
  for (int i = 0; i < 12; ++i) {
    // The number runs from 1 to 6 twice, so "4_s" falls on i = 3 and i = 9, and only those two
    // items get the extra values.
    const std::string icon = std::to_string(i % 6 + 1) + "_s";
    items.push_back(icon == "4_s" ? SimpleGridData{icon, true, "6"} : SimpleGridData{icon});
  }
  return items;
}

// Works on its own copy, so the caller's list stays whole, and keeps the order of what remains. T
// needs a Title member. The match is exact: "タンス" does not keep "タンスx5".
template <class T>
std::vector<T> WithTitle(std::vector<T> items, const std::string& title) {
  std::erase_if(items, [&](const T& item) { return item.Title != title; });
  return items;
}

}  // namespace

MERIDIAN_COMPONENT(SimpleListViewController);
MERIDIAN_COMPONENT(SimpleListViewCell);
MERIDIAN_COMPONENT(SimpleGridViewController);
MERIDIAN_COMPONENT(SimpleGridViewCell);
MERIDIAN_COMPONENT(SimplePagingListViewController);
MERIDIAN_COMPONENT(SimplePagingListViewCell);
MERIDIAN_COMPONENT(SimplePagingGridViewContoroller);
MERIDIAN_COMPONENT(SimplePagingGridViewCell);
MERIDIAN_COMPONENT(SimpleTabViewController);
MERIDIAN_COMPONENT(CharacterListViewController);
MERIDIAN_COMPONENT(CharacterCell);

void SimpleListViewController::Describe(Schema<SimpleListViewController>& schema) {
  schema.Inherit<ListViewInPagingViewController>();
  schema.Handler("Sort", &SimpleListViewController::Sort);
}

Routine SimpleListViewController::Start() {
  // The base class's start has to finish before the data is loaded.
  co_await ListViewInPagingViewController::Start();
  LoadData(MakeListItems());
}

// Starts from a new full list and not from the rows shown, so repeated calls give the same three
// rows: "1_l", "9_l" and "10_l".
void SimpleListViewController::Sort() { LoadData(WithTitle(MakeListItems(), kTicket)); }

Routine SimpleGridViewController::Start() {
  co_await GridViewInPagingViewController::Start();
  LoadData(MakeGridItems());
}

void SimplePagingListViewController::Describe(Schema<SimplePagingListViewController>& schema) {
  schema.Inherit<PagingViewBase>();
  schema.Handler("Sort", &SimplePagingListViewController::Sort);
  schema.Handler("RevertList", &SimplePagingListViewController::RevertList);
}

Routine SimplePagingListViewController::Start() {
  co_await PagingViewBase::Start();
  const std::vector<SimpleItemData> items = MakeListItems();
  for (int round = 0; round < 3; ++round) {
    _listDataSorce.insert(_listDataSorce.end(), items.begin(), items.end());
  }
  // Seven more copies of the last item bring 3 * 10 up to 37. At 14 a page that makes two full
  // pages and one of 9, so a partly filled page is shown as well.
  _listDataSorce.insert(_listDataSorce.end(), 7, items.back());
  RevertList();
}

void SimplePagingListViewController::Sort(const std::string& key) {
  // Filters the kept full list, so each call starts afresh and an empty key brings everything
  // back. The ticket title keeps 3 * 3 + 7 = 16 items, which still need a second page.
  const auto shown = key.empty() ? _listDataSorce : WithTitle(_listDataSorce, key);
  LoadPages(SplitIntoPages(shown, ListMaxCountPerPage));
}

void SimplePagingListViewCell::Describe(Schema<SimplePagingListViewCell>& schema) {
  schema.Optional("ListViewController", &SimplePagingListViewCell::ListViewController);
}

void SimplePagingListViewCell::UpdateContent(const SimplePagingListViewData& page) {
  // The inner list is an optional field, so a page without one shows nothing here instead of
  // failing.
  if (ListViewController) ListViewController->ReloadData(page.GetData());
}

Routine SimplePagingGridViewContoroller::Start() {
  co_await PagingViewBase::Start();
  // Twelve items at four a page fill exactly three pages.
  LoadPages(SplitIntoPages(MakeGridItems(), ListMaxCountPerPage));
}

void SimplePagingGridViewCell::Describe(Schema<SimplePagingGridViewCell>& schema) {
  schema.Optional("GridViewController", &SimplePagingGridViewCell::GridViewController);
}

void SimplePagingGridViewCell::UpdateContent(const SimplePagingGridViewData& page) {
  if (GridViewController) GridViewController->ReloadData(page.GetData());
}

Routine SimpleTabViewController::Start() {
  tabDatas = {{.Title = "イベント"},
              {.Title = "魔法石"},
              {.Title = "コイン", .VisibiltyBadge = true, .BadgeText = "!"}};
  // The tabs are filled in before the views are updated from them, and the first tab is selected
  // last.
  UpdateContents();
  OnSelectTab(0);
  // Nothing is awaited here; co_return is what makes the body a coroutine, as its Routine result
  // requires.
  co_return;
}

Routine CharacterListViewController::Start() {
  co_await StockView::Start();
  std::vector<CharacterCellData> items;
  for (const SimpleItemData& item : MakeListItems())
    items.push_back({item.IconName, item.IconName});
  LoadData(std::move(items));
}

void CharacterListViewController::Sort() { LoadData(WithTitle(GetData(), kTicket)); }

void CharacterCell::Describe(Schema<CharacterCell>& schema) {
  schema.Field("_charaImage", &CharacterCell::_charaImage);
  schema.Field("_charaText", &CharacterCell::_charaText);
}

void CharacterCell::UpdateContent(const CharacterCellData& item) {
  _charaText->SetText(item.CharaName);
}

}  // namespace meridian
