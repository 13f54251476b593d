#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/scenario_event_entries.h"
#include "resources/package_catalogue.h"
#include "ui/views/data_view.h"

// Before a play of a scenario event's mini-game: the event friends who may help, ticked up to
// what the event, the stamina and the friends at hand allow, and the three ways to play.
namespace meridian {
class Button;
class Image;
class Text;
class ThumbnailLoader;
}  // namespace meridian

namespace meridian::scenario_event {

/// One event friend. Its ticks live here, so that they outlast the reuse of the rows.
struct FriendSelectViewModel {
  struct Check {
    bool select = false;
    bool enable = true;
  };

  /// The rows of "event/friend/list", in its order.
  static std::vector<std::shared_ptr<FriendSelectViewModel>> MakeByFriendListAPI(
      const JsonObject& friendList);

  std::string nickname;
  std::string friend_search_code;
  int64_t friend_date = 0;
  std::string partner_card_cd;
  int64_t used_date = 0;
  int64_t friend_card_parameter = 0;
  /// Seconds until the friend may help again; 0 when she may now.
  int64_t next_reset_limit = 0;
  int64_t friend_card_rarity = 0;
  int64_t friend_enable_count = 0;
  Check check;
};
using FriendSelectRow = std::shared_ptr<FriendSelectViewModel>;

/// What the rows may tick: the event's limit, the plays that the stamina pays for and the friends
/// at hand. At the limit every row not ticked is closed; below it they open again.
struct FriendSelectLimit {
  int64_t enableCount = 0;
  int64_t battleFrequency = 0;

  /// Applies the limit to the rows and answers how many are ticked.
  int Apply(const std::vector<FriendSelectRow>& rows) const;
};

class FriendSelectListViewController : public DataListView<FriendSelectRow> {
 public:
  void LoadData(std::vector<FriendSelectRow> rows, int64_t battleFrequency, Callback<int> changed);
  /// A row's tick was flipped.
  void OnCheckButton();
  /// The ticked friends' codes, in the list's order.
  std::vector<std::string> GetSelectFriendList();

  /// What the rows need of the scene.
  int64_t enableCount = 0;
  int64_t timestamp = 0;
  int64_t eventEndedAt = 0;
  const PackageTextureCard* cards = nullptr;
  Ref<ThumbnailLoader> avatars;

 private:
  FriendSelectLimit _limit;
  Callback<int> _changed;
};

/// A friend, her partner, what she adds, and her tick; a friend who cannot help now is covered,
/// with the time until she can when that falls within the event.
class FriendSelectListCell : public ListViewCell<FriendSelectRow> {
 public:
  static void Describe(Schema<FriendSelectListCell>& schema);

  void UpdateContent(const FriendSelectRow& row) override;
  void OnClickCheck();

 private:
  Ref<Image> _avatar;
  Ref<Text> _nickName;
  Ref<Text> _statusValue;
  Ref<Image> _mainPartnerImage;
  Ref<Button> _checkButton;
  Ref<GameObject> _checkOn;
  Ref<GameObject> _cover;
  Ref<Text> _coverText;
  FriendSelectRow _model;
};

class FriendSelectScene : public Component {
 public:
  static void Describe(Schema<FriendSelectScene>& schema);

  void OnClickSingleBattleButton();
  void OnClickMultipleBattleButton();
  void OnClickTakeFriendBattleButton();
  void OnClickAttentionButton();
  void OnClickMakeFriendButton();

 private:
  Routine Start() override;
  void SetBattleButtons(int selected);
  /// One play at a time: taps while a play is on its way send nothing.
  void StartPlay(int summaryFlg, std::vector<std::string> codes);
  Routine Execute(int summaryFlg, std::vector<std::string> codes);

  Ref<ScenarioEventScene> _eventComponent;
  Ref<Image> backgroundPatternImage;
  Ref<FriendSelectListViewController> _friendSelectListViewController;
  Ref<Text> _descriptionText;
  Ref<Text> _cautionText;
  Ref<Text> _multipleBattleText;
  Ref<Text> _takeFriendBattleText;
  Ref<Text> _battleFrequencyText;
  Ref<GameObject> _makeFriendButton;
  Ref<Button> _singleBattleButton;
  Ref<Button> _multipleBattleButton;
  Ref<Button> _takeFriendBattleButton;
  Ref<ThumbnailLoader> _avatarLoader;

  std::optional<ScenarioEventMinigameFriendSelectEntry::SceneParam> _param;
  int64_t _battleFrequency = 0;
  int64_t _enableCount = 0;
  bool _isPlaying = false;
  PackageTextureScenarioevent _package;
  PackageTextureCard _cards;
  minigame::ResourceLoader _resources;
};

}  // namespace meridian::scenario_event
