#pragma once

#include <functional>
#include <vector>

#include "events/collect/collect_mst.h"
#include "events/collect/screens/collect_event_ranking_controller.h"
#include "events/collect/user_collect_event.h"
#include "resources/package_catalogue.h"
#include "ui/modal.h"
#include "ui/views/data_view.h"

namespace meridian {
class Button;
class Image;
class Text;
class ThumbnailLoader;
}  // namespace meridian

namespace meridian::collect_event {

class CollectEventRankingController;
class CollectEventScene;

inline constexpr size_t kRankingPageRows = 100;

/// The ranking cut into pages of `kRankingPageRows`; always one page at least.
std::vector<std::vector<UserInfo>> ChunkRankingPages(const std::vector<UserInfo>& rows);
/// The touches that `items` used, with `unit` items a touch; the items themselves without a unit.
int64_t TouchesOf(int64_t items, int unit);

class CollectEventRankingListViewController : public DataListView<UserInfo> {
 public:
  void LoadData(std::vector<UserInfo> rows, Ref<CollectEventRankingController> controller);
  void OnThumbnailButtonPress(const UserInfo& row);

 private:
  Ref<CollectEventRankingController> _rankingSceneController;
};

/// A player of the ranking: her place with its crown, her picture, name and touches.
class CollectEventRankingListViewCell : public ListViewCell<UserInfo> {
 public:
  static void Describe(Schema<CollectEventRankingListViewCell>& schema);

  void UpdateContent(const UserInfo& row) override;
  void OnClickAvatar();

 private:
  Ref<ThumbnailLoader> _thumbnailLoader;
  Ref<Image> _avatar;
  Ref<GameObject> _crown1, _crown2, _crown3, _crownNormal, _friendNameRibbon;
  Ref<Text> _rangingCount, _eventParameter, _nickName;
  std::optional<UserInfo> _row;
};

/// The last player within each border of the ranking's rewards.
class CollectEventRankingBorderModal : public Modal {
 public:
  static void Describe(Schema<CollectEventRankingBorderModal>& schema);

  void Init(std::vector<UserInfo> borderList, Ref<CollectEventRankingController> controller);
  void ShowBorderModal();
  void OnClickButton(Ref<Modal>, int) { Close(); }

 private:
  Ref<CollectEventRankingListViewController> _listViewController;
  std::vector<UserInfo> _borderList;
  Ref<CollectEventRankingController> _rankingSceneController;
};

/// The event's players by the roses they offered, a hundred a page, with her own place and the
/// borders of the rewards; a player's picture opens her profile.
class CollectEventRankingController : public Component {
 public:
  using SceneParam = meridian::CollectEventRankingController::SceneParam;

  static void Describe(Schema<CollectEventRankingController>& schema);

  void OnClickPagingButton(int movement);
  void OnClickBorderButton();
  void OnClickHistoryButton();
  void ToFriendProfileScene(const std::string& friendSearchCode);
  int Unit() const { return _mst ? _mst->use_unit_count : 0; }

 private:
  Routine Start() override;
  Routine Initialize();
  void SetPageList(int page);

  Ref<CollectEventRankingListViewController> _listViewController;
  Ref<Text> _myRankText;
  Ref<Text> _eventParameterText;
  Ref<GameObject> _noListTextObject;
  Ref<Text> _rankingListViewText;
  Ref<Button> _borderButton;
  Ref<Text> _maxPageText;
  Ref<Text> _currentPageText;
  Ref<Button> _prevPageButton;
  Ref<Button> _nextPageButton;
  Ref<CollectEventRankingBorderModal> _collectEventRankingBorderModal;
  Ref<CollectEventScene> _eventComponent;
  Ref<Image> backgroundPatternImage;

  CollectMst::EventPtr _mst;
  PackageTextureCollectevent _package;
  std::vector<std::vector<UserInfo>> _chunkedRankingList;
  int CurrentPage = 1;
  int MaxPage = 1;
  std::function<void()> _backButtonCallback;
};

}  // namespace meridian::collect_event
