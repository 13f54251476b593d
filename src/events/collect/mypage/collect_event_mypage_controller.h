#pragma once

#include <optional>

#include "events/collect/mypage/collect_event_mypage_models.h"
#include "events/common/models/style.h"
#include "resources/package_catalogue.h"
#include "ui/modal.h"

namespace meridian {
class Button;
class CollectEventBannerController;
class Image;
class Text;
}  // namespace meridian

namespace meridian::collect_event {

class BonusDataLoader;
class CollectEventScene;

/// The my page's guide after the first choice: the partner, his words, and the event's item.
class CollectEventChangedPartnerGuideModal : public Modal {
 public:
  static void Describe(Schema<CollectEventChangedPartnerGuideModal>& schema);

  /// False when the event has no such guide: nothing is shown. Of any event whose item is
  /// collected, a vote's too.
  Task<bool> Init(PackageDataRequest package, std::shared_ptr<const events::ItemEvent> mst);
  void OnClickButton(Ref<Modal>, int) { Close(); }

 private:
  Ref<Image> characterThumbnail;
  Ref<Text> characterMessage;
  Ref<Image> collectItemThumbnail;
  Ref<Text> collectItemName;
  Ref<Text> collectItemDescription;
  Ref<Text> message;
};

/// Where the event's item is gathered: stories, the mini-game, missions, the item shop and the set
/// sale, the first three marked with the multiplier of the fever that runs. The elect event's page
/// shows it too, for its tickets; the event's kit says which fevers count for which way.
class CollectEventMypageCollectItemModal : public Modal {
 public:
  static void Describe(Schema<CollectEventMypageCollectItemModal>& schema);

  /// `userStatus` is the player's plain status; `timestamp` the server's time. The faces that the
  /// template names come from the event's folder of `package`, loaded on `host`; the theme's icon
  /// stays where one is missing, and the explanation shows only once it has come.
  void Init(const JsonObject& userStatus, const PackageDataRequest& package,
            std::shared_ptr<const events::ItemEvent> mst, Component& host, int64_t timestamp);
  void OnClickButton(Ref<Modal>, int buttonIndex);

 private:
  void GoToStoryListOrChangePartner() const;

  Ref<Image> storyButtonImage, minigameButtonImage, missionButtonImage, shopButtonImage,
      combinedsaleButtonImage, descriptionImage;
  Ref<GameObject> storyButtonFever, minigameButtonFever, missionButtonFever;
  std::shared_ptr<const events::ItemEvent> _mst;
  int userStoryStatus = 0;
};

/// The hub of the running collect event: the chosen partner and his words, the items in hand,
/// the touches made and those to the next reward, and the ways to the touch game, the partner
/// choice, the ranking, the set sale and the event's menu. Without a partner it leads to his
/// choice first.
class CollectEventMypageController : public Component {
 public:
  static void Describe(Schema<CollectEventMypageController>& schema);

  void OnClickShopButton();
  void OnClickMenuButton();
  void OnClickRankingButton();
  void OnClickMessagePanel();
  void OnClickChangePartnerButton();
  void OnClickGoToTouchGameButton();
  void OnClickCollectItemButton();

 private:
  Routine Start() override;
  Routine SetUP(UserStatus status, int64_t timestamp);
  void PostFadeIn();
  void PlayVoice();
  Routine ShowFirstGuide();
  Routine GotoTouchGame();

  Ref<CollectEventScene> _eventComponent;
  Ref<CollectEventBannerController> bannerController;
  Ref<BonusDataLoader> bonusDataLoader;
  Ref<Image> routeImage;
  Ref<Image> collectItemButtonImage;
  Ref<GameObject> feverRibbon;
  Ref<Image> bandBackgroundImage;
  Ref<Text> bandText;
  Ref<Text> selfRankingText;
  Ref<Text> routeNameText;
  Ref<Text> voiceMessageText;
  Ref<Image> collectItemImage;
  Ref<Text> haveCollectItemCountLabel;
  Ref<Text> haveCollectItemCount;
  Ref<Text> totalTouchCount;
  Ref<Image> nextCollectionBonusImage;
  Ref<Text> nextTouchCount;
  Ref<Button> goToTouchGameButton;
  Template _changedPartnerGuideModal;
  Template _collectItemModal;

  CollectMst::EventPtr _mst;
  /// The player's plain status and the server's time, for the how-to-collect dialog.
  JsonObject _userStatus;
  /// The data of "voice/mst".
  JsonObject _voices;
  int64_t _timestamp = 0;
  std::optional<UserStatus> _status;
  MypageVoice _voice;
  PackageTextureCollectevent _package;
  PackageVoiceEvent _packageVoiceEvent;
  PackageVoiceCommon _packageVoiceCommon;
  PackageVoiceStory _packageVoiceStory;
};

}  // namespace meridian::collect_event
