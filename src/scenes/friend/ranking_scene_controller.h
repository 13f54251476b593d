/*
 * Declares the ranking screen: the data of a row, the list that shows rows, the cell that draws
 * one, and the scene controller that owns the lists, the texts with the player's own standing and
 * the card package. Rows are passed about as shared pointers, so a list and its cells hold the
 * same object rather than copies. The scene is entered through ChangeScene, which carries the tab
 * to open in a SceneParam.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/screen.h"
#include "resources/package_catalogue.h"
#include "scenes/friend/common/card_modal.h"
#include "scenes/friend/common/friend_models.h"
#include "ui/views/data_view.h"

namespace meridian {

class Button;
class Image;
class RankingRowView;
class RankingSceneController;
class RankingTabViewController;
class Text;
class ThumbnailLoader;

/// One row of a ranking.
struct RankingItemData {
  RankingItemData(const JsonObject& row, const PackageTextureCard* packTexCard);

  int64_t rank = 0;
  std::string nickname;
  int64_t point = 0;
  std::string introduction;
  std::string friend_search_code;
  std::string partner_card_cd;
  std::string sub_partner_card_cd;
  float Height = 0;
  // Borrowed, not owned: the row never frees the package, so the package has to outlive the row.
  const PackageTextureCard* packTexCard = nullptr;
};

using RankingItemPtr = std::shared_ptr<RankingItemData>;

/// One of the four rankings.
class RankingListViewController : public DataListView<RankingItemPtr> {
 public:
  // Takes the scene along with the rows, so a list has no controller to call on before its first
  // load.
  void LoadData(std::vector<RankingItemPtr> listData, Ref<RankingSceneController> scene);
  void OnDitailButtonPress(const RankingItemData& row);
  void OnMainPartnerButtonPress(const RankingItemData& row);
  void OnSubPartnerButtonPress(const RankingItemData& row);

 private:
  float CellHeightAtIndex(int index) override;

  Ref<RankingSceneController> _rankingSceneController;
};

/// A player of a ranking: her place with its crown, points, words, picture and partner cards.
class RankingListViewCell : public ListViewCell<RankingItemPtr> {
 public:
  static void Describe(Schema<RankingListViewCell>& schema);

  void UpdateContent(const RankingItemPtr& itemData) override;

 private:
  void OnClickDitail();
  void OnClickMainPartner();
  void OnClickSubPartner();

  Ref<RankingRowView> _place;
  Ref<Text> _statusCount;
  Ref<Text> _introduction;
  Ref<Image> _mainPartnerImage;
  Ref<Image> _subPartnerImage;
  Ref<Button> _mainPartnerButton;
  Ref<Button> _subPartnerButton;
  // Shares ownership of the row, which therefore stays alive while the cell holds it, even if the
  // list has been given new data.
  RankingItemPtr _model;
};

/// The charm and friendship rankings, of the day and of all time, with the player's own places.
class RankingSceneController : public Component {
 public:
  enum class PointCategory { Avatar = 0, Minigame = 1 };
  // Two point categories times two periods give the four rankings.
  enum class PeriodCategory { Daily = 0, History = 1 };

  struct SceneParam {
    int tabIndex;
  };

  // SceneParam is filled by position, so a field added before tabIndex would receive this value
  // instead. The index is passed on unchecked.
  static void ChangeScene(int tabIndex) { EnterScene("RankingScene", SceneParam{tabIndex}); }

  static void Describe(Schema<RankingSceneController>& schema);

  static PointCategory IntoToPointCategory(int64_t x);
  static PeriodCategory StringToPeriodCategory(const std::string& text);

  /// Opens the player's profile, or the player's own; back leads here, on the same tab.
  void ToFriendProfileScene(const std::string& code);
  void PartnerDitails(const std::string& code);
  Ref<ThumbnailLoader> AvatarLoader() const { return _thumbnailLoader; }

 private:
  Routine Start() override;
  void BindListView(const JsonObject& data);
  void BindUserStatus(const JsonObject& data);

  Ref<RankingTabViewController> _tabController;
  std::vector<Ref<RankingListViewController>> _lists;
  Ref<Text> _charmDailyText;
  Ref<Text> _charmLegendText;
  Ref<Text> _friendshipDailyText;
  Ref<Text> _friendshipLegendText;
  Ref<Text> _dateTimeText;
  Ref<GameObject> _aggregateObject;
  Ref<GameObject> _charmAggregameObject;
  Ref<GameObject> _friendshipAggregateObject;
  Ref<GameObject> _charmNormalObject;
  Ref<GameObject> _friendshipNormalObject;
  Ref<ThumbnailLoader> _thumbnailLoader;
  float _cellHight = 0;

  // Held by value, so a row that points at this package must not outlive the controller.
  PackageTextureCard packTexCard;
  FriendMasters _masters;
};

}  // namespace meridian
