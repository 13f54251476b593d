#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/presents/present_catalogue.h"
#include "core/presents/present_pictures.h"
#include "events/common/models/style.h"
#include "events/scenario/common/replies.h"
#include "events/scenario/mypage/scenario_event_mypage_models.h"
#include "events/vote/vote_param.h"
#include "resources/package_catalogue.h"
#include "ui/init_insert_window_controller.h"

namespace meridian {

class Button;
class ElectEventCharaSelectModal;
class ScenarioEventBannerController;
class Image;
class ScenarioEventScene;
class Slider;
class Text;

namespace events {
class SimpleBonusGetModal;
}

namespace scenario_event {

class ScenarioEventRouteCharaView;

/// Fills the notice of a received bonus with the first thing it holds: a present, else a letter,
/// else a special story.
void BindBonusGetModal(events::SimpleBonusGetModal& modal, const Bonus& bonus,
                       const PresentCatalogue& presents, const PresentPictures& pictures);

/// The panel of the route's chapters and endings, with the lock over its secret ending.
class ScenarioEventMypageRouteStatus : public Component {
 public:
  static void Describe(Schema<ScenarioEventMypageRouteStatus>& schema);

  /// `secretOpenAnimSec` takes the length of the unlock effect that it starts, or 0.
  void SetUP(const ScenarioEvent& mst, const UserStatus& status, const StoryList& storylist,
             float& secretOpenAnimSec);

 private:
  template <class Self>
  friend void DescribeRouteProgress(Schema<Self>& schema);

  Ref<Image> statusImage1, statusImage2, statusImage3;
  Sprite activeStatusSprite;
  Ref<GameObject> endClearImageA, endClearImageB, endClearImageC;
  Ref<Text> endNameA, endNameB, endNameC;
  Ref<Image> endImageA, endImageB, endImageC;
  Sprite notCurrentEndImageA, notCurrentEndImageB, notCurrentEndImageC;
  Ref<GameObject> lockImageC;
  Template lockOpenAnimTemplate;
  Ref<GameObject> rootCanvas;
};

/// The hub of a scenario event for a player who has entered it and chosen a route.
class ScenarioEventMypageController : public Component {
 public:
  static void Describe(Schema<ScenarioEventMypageController>& schema);

  void OnClickStoryButton();
  void OnTouchEndMinigameButton();
  void OnClickRankingButton();
  void OnClickBonusButton();
  void OnClickShopButton();
  void OnClickHelpButton();
  void OnClickMenuButton();
  void OnClickVoteButton();
  void OnClickMessagePanel();

 private:
  Routine Start() override;
  Routine SetUP(UserStatus status);
  void PostFadeIn();
  /// A line of the partner for the player's progress, different from the last one.
  std::string PlayVoice();
  /// His balloon says `message`, and stands only while he has something to say.
  void ShowVoiceMessage(const std::string& message);
  void OpenVoteCharaSelectModal();
  Routine OpenVoteConfirmModal();
  Routine Vote();
  void FinishVote();
  Routine UpdateUserStatus();
  Routine ShowBonus(Bonus bonus);

  Ref<ScenarioEventScene> _eventComponent;
  Ref<ScenarioEventBannerController> bannerController;
  Ref<Image> backgroundPatternImage, backgroundImage, logoImage, routeImage;
  Ref<ScenarioEventRouteCharaView> routeCharaView;
  Ref<GameObject> balloonFever;
  Ref<Image> bandBackgroundImage;
  Ref<Text> bandText;
  Ref<Button> voteButton, bonusButton, bonusButtonSmall;
  Ref<Text> eventPeriodText, selfRankingText, staminaText, eventParameterText, currentRouteNameText,
      voiceMessageText;
  Ref<GameObject> voiceMessagePanel;
  Ref<Slider> staminaMeter;
  Ref<ScenarioEventMypageRouteStatus> routeStatus;
  Ref<Image> storyButtonImage;
  Sprite initStorySprite;
  Template simpleBonusGetModal;
  Template voteCharaSelectModalTemplate;
  Template voteResultModalTemplate;

  std::shared_ptr<const ScenarioEvent> _mst;
  float _secretOpenAnimSec = 0;
  InitInsertWindowController iiwController;
  UserStatus eventStatus;
  StoryList _storyList;
  events::Style style = events::Style::Fallback();
  UserMypagevisited MypageVisitModel;
  PresentCatalogue _presents;
  PresentPictures _presentPictures;
  PackageTextureChara _packageTextureChara;
  PackageTextureScenarioevent _packageTextureScenarioEvent;
  PackageVoiceEvent _packageVoiceEvent;
  PackageVoiceCommon _packageVoiceCommon;
  PackageVoiceStory _packageVoiceStory;
  std::unique_ptr<ScenarioEventMyPageVoiceController> _voiceController;
  std::shared_ptr<ElectEventVoteParam> _voteParam = std::make_shared<ElectEventVoteParam>();
  Ref<ElectEventCharaSelectModal> _voteCharaSelectModal;
};

}  // namespace scenario_event
}  // namespace meridian
