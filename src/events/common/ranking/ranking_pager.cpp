/*
 * Shows an event's ranking page by page. `Load` cuts the rows into pages with `ChunkRanking`, and
 * `SetPageList` hands one page to the list, whose cells fill themselves in `UpdateContent`. A tap
 * on a picture goes the other way, from the cell through its list to the `OpenProfile` callback
 * given to `Load`. The border rows wait in the modal until its button is pressed. Page numbers
 * start at 1, and there is at least one page even without rows.
 */
#include "events/common/ranking/ranking_pager.h"

#include <algorithm>

#include "core/ui_manager/header_controller.h"
#include "core/ui_manager/ui_manager.h"
#include "events/common/frame/event_scene.h"
#include "foundation/text/format.h"
#include "platform/controls/button.h"
#include "platform/text/text.h"
#include "scenes/friend/ranking/ranking_row_view.h"
#include "ui/localize.h"

namespace meridian::events {

MERIDIAN_COMPONENT(EventRankingListViewController);
MERIDIAN_COMPONENT(EventRankingListViewCell);
MERIDIAN_COMPONENT(EventRankingBorderModal);
MERIDIAN_COMPONENT(EventRankingPager);

// A keeper's ranking takes precedence in the choice of the back action: with both flags set, back
// leads to the route selection, not to my page. The title follows `isFromEventInside` alone. The
// frame is set up even when there is no header, but the back action needs one.
void SetUpRankingHeader(EventScene& frame, bool isFromEventInside, bool isRouteRanking,
                        const std::string& title, Callback<> toRouteSelect, Callback<> toMypage) {
  const auto header = UIManager::Instance().Header();
  if (isFromEventInside) {
    frame.SetUpHeaderUI(true, true, title);
  } else if (header) {
    header->SetUpHeaderUIImmidiate(true, true,
                                   Localize("ELECT_EVENT_END_RANKING_TITLE_HEAD") + title);
  }
  if (!header) return;
  if (isRouteRanking) {
    header->SetOnClickBack(std::move(toRouteSelect));
  } else if (isFromEventInside) {
    header->SetOnClickBack(std::move(toMypage));
  } else {
    header->SetOnClickBack({});  // Back through the history.
  }
}

// With 250 rows and 100 to a page, the pages hold 100, 100 and 50 rows. A `perPage` below 1 counts
// as 1, since a step of zero would never end the loop.
std::vector<std::vector<RankingPagerRow>> ChunkRanking(std::vector<RankingPagerRow> rows,
                                                       int perPage) {
  std::vector<std::vector<RankingPagerRow>> pages;
  const size_t size = static_cast<size_t>(std::max(perPage, 1));
  for (size_t start = 0; start < rows.size(); start += size) {
    const size_t end = std::min(rows.size(), start + size);
    // The rows are moved, not copied. Each belongs to exactly one page, so none is read again
    // after its move.
    pages.emplace_back(std::make_move_iterator(rows.begin() + static_cast<ptrdiff_t>(start)),
                       std::make_move_iterator(rows.begin() + static_cast<ptrdiff_t>(end)));
  }
  // Keeps `MaxPage` at 1 or more, on which the clamp in `Load` and the `at` in `SetPageList` rely.
  if (pages.empty()) pages.emplace_back();
  return pages;
}

// The list.

void EventRankingListViewController::LoadData(std::vector<RankingPagerRow> rows,
                                              OpenProfile openProfile) {
  // Set before the rows are loaded, so that the new rows never go with the former ranking's
  // callback.
  _openProfile = std::move(openProfile);
  DataListView<RankingPagerRow>::LoadData(std::move(rows));
}

void EventRankingListViewController::OnThumbnailButtonPress(const RankingPagerRow& row) {
  if (_openProfile) _openProfile(row.friendSearchCode);
}

void EventRankingListViewCell::Describe(Schema<EventRankingListViewCell>& schema) {
  using Self = EventRankingListViewCell;
  schema.Inherit<ItemView>();
  schema.Field("_place", &Self::_place);
  schema.Field("_scores", &Self::_scores);
  // The cell works without titles or areas: the loops in `UpdateContent` run over the lists' own
  // sizes and do nothing for empty ones.
  schema.Optional("_scoreTitles", &Self::_scoreTitles);
  schema.Optional("_scoreAreas", &Self::_scoreAreas);
  schema.Handler("OnClickAvatar", &Self::OnClickAvatar);
}

void EventRankingListViewCell::UpdateContent(const RankingPagerRow& row) {
  // A copy, so that a tap passes on the player shown now, whatever becomes of the caller's row.
  _row = row;
  _place->Show(row.rank, row.nickname, row.friendSearchCode);
  for (size_t index = 0; index < _scores.size(); ++index) {
    // Texts beyond the row's scores are blanked, as a reused cell would otherwise keep the last
    // player's numbers. With three texts and one score, the second and third become empty.
    _scores[index]->SetText(index < row.scores.size() ? Format("{0:#,0}", row.scores[index]) : "");
  }
  for (size_t index = 0; index < _scoreTitles.size() && index < row.scoreTitles.size(); ++index) {
    _scoreTitles[index]->SetText(row.scoreTitles[index]);
  }
  // A row is reused for another ranking's, which may have all the scores again.
  for (size_t index = 0; index < _scoreAreas.size(); ++index) {
    _scoreAreas[index]->SetActive(index < row.scores.size());
  }
}

void EventRankingListViewCell::OnClickAvatar() {
  const auto list = Object().GetComponentInParent<EventRankingListViewController>();
  // Before the first `UpdateContent` there is no row, and a tap does nothing.
  if (_row && list) list->OnThumbnailButtonPress(*_row);
}

// The border list.

void EventRankingBorderModal::Describe(Schema<EventRankingBorderModal>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_listViewController", &EventRankingBorderModal::_listViewController);
}

void EventRankingBorderModal::Init(std::vector<RankingPagerRow> borderList,
                                   OpenProfile openProfile) {
  // Just stored here; `ShowBorderModal` passes on copies, so the dialog can be opened again and
  // again with the same rows.
  _borderList = std::move(borderList);
  _openProfile = std::move(openProfile);
}

void EventRankingBorderModal::ShowBorderModal() {
  Show();
  // Loaded once shown, so that the list knows its size.
  _listViewController->LoadData(_borderList, _openProfile);
}

// The pager.

void EventRankingPager::Describe(Schema<EventRankingPager>& schema) {
  using Self = EventRankingPager;
  schema.Field("_listViewController", &Self::_listViewController);
  schema.Field("_noListTextObject", &Self::_noListTextObject);
  schema.Field("_borderButton", &Self::_borderButton);
  schema.Field("_borderButtonText", &Self::_borderButtonText);
  schema.Field("_currentPageText", &Self::_currentPageText);
  schema.Field("_maxPageText", &Self::_maxPageText);
  schema.Field("_prevPageButton", &Self::_prevPageButton);
  schema.Field("_nextPageButton", &Self::_nextPageButton);
  schema.Field("_borderModal", &Self::_borderModal);
  schema.Handler("OnClickPagingButton", &Self::OnClickPagingButton);
  schema.Handler("OnClickBorderButton", &Self::OnClickBorderButton);
}

Routine EventRankingPager::Start() {
  _prevPageButton->OnClick.AddListener(this,
                                       std::function<void()>([this] { OnClickPagingButton(-1); }));
  _nextPageButton->OnClick.AddListener(this,
                                       std::function<void()>([this] { OnClickPagingButton(1); }));
  _borderButton->OnClick.AddListener(this, &EventRankingPager::OnClickBorderButton);
  co_return;
}

void EventRankingPager::Load(std::vector<RankingPagerRow> rankingList,
                             std::vector<RankingPagerRow> borderList, OpenProfile openProfile,
                             int page) {
  _openProfile = std::move(openProfile);
  // Asked before the next line moves the rows out of `rankingList`. `hasBorders` is likewise taken
  // before `borderList` is moved into the modal.
  _noListTextObject->SetActive(rankingList.empty());
  _chunkedRankingList = ChunkRanking(std::move(rankingList), RankingConfig::MaxNumPerPage);
  const bool hasBorders = !borderList.empty();
  _borderButton->SetInteractable(hasBorders);
  // A ranking loaded again, as on another panel, may have borders where the last had none.
  if (!_borderLabelColor) _borderLabelColor = _borderButtonText->GetColor();
  _borderButtonText->SetColor(hasBorders ? *_borderLabelColor
                                         : RankingConfig::InactiveButtonColor());
  _borderModal->Init(std::move(borderList), _openProfile);
  // `MaxPage` counts the chunks, so this and the clamp below have to follow the chunking.
  _maxPageText->SetText(std::to_string(MaxPage()));
  // With three pages, a request for page 5 shows page 3, and one for page 0 shows page 1.
  SetPageList(std::clamp(page, 1, MaxPage()));
}

void EventRankingPager::OnClickPagingButton(int movement) {
  const int page = _currentPage + movement;
  // A step past either end is ignored: from page 1, a movement of -1 gives 0 and changes nothing.
  if (page < 1 || page > MaxPage()) return;
  SetPageList(page);
}

void EventRankingPager::OnClickBorderButton() {
  // Checked here too, so that a call from elsewhere than the button opens no empty border list.
  if (_borderButton->IsInteractable()) _borderModal->ShowBorderModal();
}

// Expects a page from 1 to `MaxPage`, which both callers ensure; for another one, `at` throws.
void EventRankingPager::SetPageList(int page) {
  _currentPage = page;
  _currentPageText->SetText(std::to_string(page));
  // Page 1 is chunk 0. The list gets a copy, so the chunk is still there when the player pages
  // back.
  _listViewController->LoadData(_chunkedRankingList.at(static_cast<size_t>(page - 1)),
                                _openProfile);
  _prevPageButton->SetInteractable(page > 1);
  _nextPageButton->SetInteractable(page < MaxPage());
  // Comes after the loading, so that the new page starts at its first row, not where the last one
  // was scrolled to.
  _listViewController->GoToTop();
}

}  // namespace meridian::events
