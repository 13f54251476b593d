/*
 * Declares the components of the event's bonus screen, from the screen controller down to a single
 * reward. The controller hands each of two list controllers its rows and a shared
 * `BonusListPresents`; a list's cells look that object up through their parent and pass it on to
 * the view that shows the rewards. Row heights are worked out with the data, not measured from the
 * cells. The tab controller works on its own and just switches between the pages.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/presents/present_catalogue.h"
#include "core/presents/present_pictures.h"
#include "events/common/bonus/sample_avatar_slideshow.h"
#include "events/scenario/bonus/scenario_event_bonus_list_models.h"
#include "resources/package_catalogue.h"
#include "ui/views/data_view.h"
#include "ui/views/tab_view.h"

namespace meridian {

class Image;
class ScenarioEventScene;
class Text;

namespace scenario_event {

/// The names and pictures that the rewards' rows show.
struct BonusListPresents {
  PresentCatalogue catalogue;
  PresentPictures pictures;
};

/// One reward inside a bonus's row.
class ScenarioEventBonusListClearBonusitemCell : public Component {
 public:
  static void Describe(Schema<ScenarioEventBonusListClearBonusitemCell>& schema);
  /// Sets everything, since the row may have shown another reward.
  /// Ranking rows start their description otherwise and list no stories.
  void UpdateContent(const BonusListItem& item, const BonusListPresents& presents, bool isRanking);

 private:
  // One of the two is shown, depending on the reward's type: letters use the second, presents and
  // stories the first.
  Ref<Image> _itemThumbnail, _letterThumbnail;
  Ref<Text> _title, _description;
};

/// The rewards of one bonus, a row each, inside the bonus's own row.
class ScenarioEventBonusListClearBonusitemView : public Component {
 public:
  static void Describe(Schema<ScenarioEventBonusListClearBonusitemView>& schema);
  void LoadData(const std::vector<BonusListItem>& items, const BonusListPresents& presents);

 private:
  // The row that is cloned for each further reward.
  Ref<GameObject> _cellBase;
  bool _isRanking = false;
  // Grows to the largest number of rewards shown so far and never shrinks. Rows beyond the current
  // bonus's rewards are inactive.
  std::vector<Ref<GameObject>> _rows;
};
using ScenarioEventBonusListRankingBonusitemView = ScenarioEventBonusListClearBonusitemView;

class ScenarioEventBonusListViewController : public DataListView<ScenarioEventBonusListClearBonus> {
 public:
  // The height differs from row to row because it includes the rewards. A bonus with two rewards
  // and a countdown needs 2 * 172 + 150 + 60 = 554.
  float CellHeightAtIndex(int index) override { return GetData().at(index).Height; }

  // Must be set before the list fills a cell, since the cells dereference it without a check. It
  // is the same object as the ranking list's.
  std::shared_ptr<const BonusListPresents> presents;
};

class ScenarioEventBonusListRankingViewController
    : public DataListView<ScenarioEventBonusListRankingBonus> {
 public:
  // Ranking rows have a smaller frame and no countdown: three rewards need 3 * 172 + 142 = 658.
  float CellHeightAtIndex(int index) override { return GetData().at(index).Height; }

  std::shared_ptr<const BonusListPresents> presents;
};

class ScenarioEventBonusListViewCell : public ListViewCell<ScenarioEventBonusListClearBonus> {
 public:
  static void Describe(Schema<ScenarioEventBonusListViewCell>& schema);
  void UpdateContent(const ScenarioEventBonusListClearBonus& bonus) override;

 private:
  Ref<Text> _headline, _description, _countdownText;
  // `_countdownImage` is hidden for a bonus that isn't early, whatever `_countdownText` last said.
  Ref<GameObject> _iconAlready, _countdownImage;
  Ref<ScenarioEventBonusListClearBonusitemView> _itemCell;
};

class ScenarioEventBonusListRankingViewCell
    : public ListViewCell<ScenarioEventBonusListRankingBonus> {
 public:
  static void Describe(Schema<ScenarioEventBonusListRankingViewCell>& schema);
  void UpdateContent(const ScenarioEventBonusListRankingBonus& bonus) override;

 private:
  Ref<Text> _headline, _description;
  Ref<ScenarioEventBonusListRankingBonusitemView> _rankingItemCell;
};

class ScenarioEventBonusListTabViewController : public TabViewController<SimpleTabContent> {
 public:
  static void Describe(Schema<ScenarioEventBonusListTabViewController>& schema);
  // Gives callers a public way to select a tab by its index.
  void SwitchTab(int index) { OnSelectTab(index); }

 private:
  Routine Start() override;
  void OnClickTab(int index) override;

  // In the order of the tabs that `Start` creates, as the tab's index is used here too.
  std::vector<Ref<GameObject>> _pages;
};

/// What the event gives away: its clear bonuses, its ranking bonuses and its sample avatars.
class ScenarioEventBonusListController : public Component {
 public:
  static void Describe(Schema<ScenarioEventBonusListController>& schema);

 private:
  Routine Start() override;

  Ref<ScenarioEventScene> _eventComponent;
  Ref<Image> backgroundPatternImage;
  Ref<ScenarioEventBonusListViewController> clearBonusViewController;
  Ref<ScenarioEventBonusListRankingViewController> RankingViewController;
  Ref<GameObject> sampleAvatarImageArea;
  Ref<Image> sampleAvatarImageClone;
  Ref<Text> _rankingTabNotice;

  PackageTextureScenarioevent _package;
  // Shared ownership keeps the event's bonuses alive while the rows of both lists point at them.
  std::shared_ptr<const ScenarioEvent> _mst;
  // The rows and their rewards hold plain pointers to this model, so it has to live as long as
  // they are shown.
  std::unique_ptr<BonusListModel> _model;
  // A member because its routine goes on while `Start` does other work and after it ends.
  events::SampleAvatarSlideshow _slideshow;
};

}  // namespace scenario_event
}  // namespace meridian
