#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "events/common/ranking/ranking_param.h"
#include "foundation/option.h"
#include "ui/modal.h"
#include "ui/views/data_view.h"

namespace meridian {

class Button;
class RankingRowView;
class Text;

namespace events {

/// A player in an event's ranking, with the scores that the event shows of her, first the one
/// that ranks her; a ranking that knows fewer of them leaves the rest out.
struct RankingPagerRow {
  int64_t rank = 0;
  std::string nickname;
  std::string friendSearchCode;
  std::vector<int64_t> scores;
  /// The titles of the scores, where a ranking names them otherwise than its row does.
  std::vector<std::string> scoreTitles = {};
};

/// Opens the profile of the player with the friend code.
using OpenProfile = std::function<void(const std::string&)>;

class EventScene;

/// The header of an event's ranking, titled `title`: inside the event the frame's, from a banner
/// the usual one, after the words of an ended ranking. Its back button leads from one keeper's
/// ranking to the keepers, from another panel inside the event to the event's my page, and from a
/// banner back through the history.
void SetUpRankingHeader(EventScene& frame, bool isFromEventInside, bool isRouteRanking,
                        const std::string& title, Callback<> toRouteSelect, Callback<> toMypage);

/// The rows cut into pages of `perPage` in order; there is always one, if empty.
std::vector<std::vector<RankingPagerRow>> ChunkRanking(std::vector<RankingPagerRow> rows,
                                                       int perPage);

class EventRankingListViewController : public DataListView<RankingPagerRow> {
 public:
  void LoadData(std::vector<RankingPagerRow> rows, OpenProfile openProfile);
  /// A tap on a row's picture.
  void OnThumbnailButtonPress(const RankingPagerRow& row);

 private:
  OpenProfile _openProfile;
};

/// A row: the player's place, name and picture through the rankings' row view, and her scores.
class EventRankingListViewCell : public ListViewCell<RankingPagerRow> {
 public:
  static void Describe(Schema<EventRankingListViewCell>& schema);
  void UpdateContent(const RankingPagerRow& row) override;

 private:
  void OnClickAvatar();

  Ref<RankingRowView> _place;
  /// One text for each score, in the row's order, and where the row has them, their titles and
  /// the areas that hold them, hidden for a score that a row lacks.
  std::vector<Ref<Text>> _scores;
  std::vector<Ref<Text>> _scoreTitles;
  std::vector<Ref<GameObject>> _scoreAreas;
  Option<RankingPagerRow> _row;
};

/// The players at the reward borders, in a dialog; a tap on one opens her profile too.
class EventRankingBorderModal : public Modal {
 public:
  static void Describe(Schema<EventRankingBorderModal>& schema);

  void Init(std::vector<RankingPagerRow> borderList, OpenProfile openProfile);
  void ShowBorderModal();

 private:
  Ref<EventRankingListViewController> _listViewController;
  std::vector<RankingPagerRow> _borderList;
  OpenProfile _openProfile;
};

/// An event's ranking in pages of a hundred, with its page buttons, the note of an empty
/// ranking, and the border list behind its button. The event's scene reads the replies and
/// hands the rows over.
class EventRankingPager : public Component {
 public:
  static void Describe(Schema<EventRankingPager>& schema);

  /// Shows `page`, or the last page when there are fewer.
  void Load(std::vector<RankingPagerRow> rankingList, std::vector<RankingPagerRow> borderList,
            OpenProfile openProfile, int page = 1);
  void OnClickPagingButton(int movement);
  void OnClickBorderButton();

  int CurrentPage() const { return _currentPage; }
  int MaxPage() const { return static_cast<int>(_chunkedRankingList.size()); }

 private:
  /// The page buttons step by one; the border button opens the border list.
  Routine Start() override;
  void SetPageList(int page);

  Ref<EventRankingListViewController> _listViewController;
  Ref<GameObject> _noListTextObject;
  Ref<Button> _borderButton;
  Ref<Text> _borderButtonText;
  Ref<Text> _currentPageText;
  Ref<Text> _maxPageText;
  Ref<Button> _prevPageButton;
  Ref<Button> _nextPageButton;
  Ref<EventRankingBorderModal> _borderModal;

  std::vector<std::vector<RankingPagerRow>> _chunkedRankingList{{}};
  OpenProfile _openProfile;
  /// The border label's own colour, taken before it is first dimmed.
  Option<Color> _borderLabelColor;
  int _currentPage = 1;
};

}  // namespace events
}  // namespace meridian
