#pragma once

#include <memory>
#include <optional>

#include "events/collect/mypage/collect_event_mypage_controller.h"
#include "events/collect/touch/views/bonus_item_container.h"
#include "events/common/requests/request_caches.h"
#include "events/elect/elect_event_effects.h"
#include "events/elect/elect_kit.h"
#include "events/elect/elect_mst.h"
#include "events/elect/user_elect_event.h"
#include "events/vote/vote_param.h"
#include "platform/scene/component.h"
#include "resources/package_catalogue.h"

namespace meridian {
class Button;
class ElectEventBannerController;
class ElectEventCharaSelectModal;
class Image;
class Text;
}  // namespace meridian

namespace meridian::collect_event {
class BonusRewardSource;
}  // namespace meridian::collect_event

namespace meridian::collect_event::touch_game {
class TouchGameImageLoader;
}  // namespace meridian::collect_event::touch_game

namespace meridian::elect_event {

class ElectEventGuideManager;
class ElectEventScene;

/// The look of the keeper shown, by the votes he has: the pattern with the highest "from" that
/// they reach, and its level, the number of patterns that start below it. Below every "from", his
/// first pattern at level 0; none when he has no pattern.
struct ShownPattern {
  const Mypage::Pattern* pattern = nullptr;
  int level = -1;
};
ShownPattern ChoosePattern(const ElectEvent& mst, std::string_view voteCharaCd, int votes);

/// The my page's ways out that depend on the data: the set sale when the vote names one, and the
/// special page when her status does.
struct MypageWays {
  bool hasShop = false;
  bool hasSpecialPage = false;
};
MypageWays WaysOf(const ElectEvent& mst, const UserStatus& status);

/// How the page stands a time into the keeper's entrance (`in`) or his exit, each 0.75 s long and
/// eased by the cube, out as he comes and in as he goes. The background and the logo go from
/// a little larger and transparent to their size; he grows from 0.95 as he comes and to 1.05 as
/// he goes, stepping to the right of where he was placed: from 70 to 95 units, then on to 120.
struct KeeperPose {
  float opacity = 1;
  float sceneryScale = 1;
  float figureScale = 1;
  float figureShift = 0;
};
KeeperPose KeeperPoseAt(bool in, float seconds);

/// Where the elect event's tickets are gathered; of the fevers, only one of a way's own kind marks
/// it.
class ElectEventMypageCollectItemModal : public collect_event::CollectEventMypageCollectItemModal {
 public:
  static void Describe(Schema<ElectEventMypageCollectItemModal>& schema) {
    schema.Inherit<collect_event::CollectEventMypageCollectItemModal>();
  }
};

/// The hub of the running vote: the keeper that the player chose to show, in the look that his
/// votes have earned, with his words; the tickets in hand, the votes cast and the rank; the vote
/// in a category. A first visit has a keeper picked for her.
class ElectEventMypageController : public Component {
 public:
  static void Describe(Schema<ElectEventMypageController>& schema);

  static constexpr float VOICE_WAIT_SEC = 10.0f;

  void OnClickVoteButton();
  void OnClickMessagePanel();
  void OnClickChangePartnerButton();
  void OnClickRankingButton();
  void OnClickMenuButton();
  void OnClickCollectItemButton();
  void OnClickShopButton();
  void OnClickSpecialPageButton();

 private:
  Routine Start() override;
  Routine ShowCollectItemModal();
  Task<std::optional<UserStatus>> FetchStatus();
  Routine SetUP(UserStatus status);
  void Update() override;
  /// Between his lines it waits for the moment of the next, or for input.
  bool CanRest() override;
  /// Whether his next line is being waited for: two or more lines, no dialog, no voice playing.
  bool WaitsForVoice() const;
  void ShowStatus();
  /// The first reward of the next collection bonus, once the rewards' pictures can be drawn.
  Routine ShowNextCollectionBonus();
  void ShowKeeper();
  /// Draws the keeper shown in the look of his votes, with its effect, its sound and its lines.
  Routine InitCharacter();
  /// His line after `_voiceIdx` when `isAuto`, else the line of his highest look.
  void PlayVoice(bool isAuto);
  void OpenVoteCategoryModal();
  void OpenVoteConfirmModal();
  Routine Vote();
  void FinishVote();
  /// Whether the votes lift the keeper shown into a look with another effect.
  bool IsLevelupEffectPattern() const;
  Routine LevelupChara();
  /// The keeper's entrance or exit, with the background and the logo; input is not locked.
  Routine FadeChara(bool in);
  /// The how-to-collect button, his words and the counts slide in from the left, one after
  /// another.
  void MoveUI();
  /// Takes a fresh status, and with it the keeper to show.
  void TakeStatus(UserStatus status);

  Ref<ElectEventScene> _eventComponent;
  Ref<Image> keeperImage;
  Ref<collect_event::touch_game::TouchGameImageLoader> _imageLoader;
  /// Entry i is the effect of the looks with effect code i + 2; code 1 and below have none.
  std::vector<Template> _charaEffectPrefabList;
  Ref<GameObject> _charaEffectLayer;
  Ref<GameObject> _charaEffect;
  Ref<Image> logoImage;
  Ref<GameObject> feverRibbon;
  Ref<ElectEventBannerController> bannerController;
  Ref<Text> keeperNameText;
  Ref<Text> levelText;
  Ref<Text> selfRankingText;
  Ref<Text> voiceMessageText;
  Ref<Image> collectItemImage;
  Ref<Text> haveCollectItemCount;
  Ref<Text> totalTouchName;
  Ref<Text> totalVoteCount;
  Ref<Text> nextBonusText;
  Ref<Text> nextTouchCount;
  Ref<Button> changePartnerButton;
  Ref<Button> shopButton;
  Ref<Button> specialPageButton;
  Ref<GameObject> collectItemButton;
  Ref<GameObject> messagePanel;
  Ref<GameObject> itemPanel;
  Ref<Image> nextCollectionBonusImage;
  Ref<Button> voteButton;
  Ref<ElectEventGuideManager> guideManager;
  Template rewardModalTemplate;
  Ref<collect_event::BonusRewardSource> bonusDataLoader;
  Template voteCharaSelectModalTemplate;
  Template voteCategorySelectModalTemplate;
  Template voteConfirmModalTemplate;
  Template voteResultModalTemplate;
  Template _collectItemModal;

  ElectMst::EventPtr _mst;
  /// The frame's requests of the player's data, and the server's time of the last status read.
  std::shared_ptr<ElectEventRequestUserAPICoroutineWrapper> _userWrapper =
      std::make_shared<ElectEventRequestUserAPICoroutineWrapper>(events::kElectKit);
  int64_t _timestamp = 0;
  std::optional<UserStatus> _status;
  /// What the last vote granted.
  std::unique_ptr<collect_event::touch_game::BonusItemContainer> _bonusItemController;
  std::shared_ptr<ElectEventVoteParam> _voteParam = std::make_shared<ElectEventVoteParam>();
  Ref<ElectEventCharaSelectModal> _charaSelectModal;
  int _shownLevel = -1;
  /// Her first visit: the guides show once the page is up.
  bool _firstVisit = false;
  /// The sound names and lines of the looks that his votes have reached, lowest first.
  std::vector<std::pair<std::string, std::string>> _voiceList;
  int _voiceIdx = 0;
  float _voiceWaitSec = VOICE_WAIT_SEC;
  /// The moment up to which the wait for his next line was counted; empty while it does not count.
  std::optional<double> _voiceCountedAt;
  int _currCharaEffectCd = 0;
  /// Where the figure on show was placed, and its size then: his entrance and exit start there.
  Vec3 _charaBasePos;
  Vec3 _charaBaseScale{1, 1, 1};
  /// The keeper on show: hers, or one picked at random while she has none.
  std::string _currVoteCharaCd;
  PackageTextureElectEvent _package;
  PackageTextureChara _packageTextureChara;
  PackageVoiceEvent _packageVoiceEvent;
  /// Only fetched with the page, for the looks' effects.
  PackagePrefabElectEventEffect _packageEffect;
};

}  // namespace meridian::elect_event
