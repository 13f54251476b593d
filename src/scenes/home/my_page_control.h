/*
 * Holds the state of the home screen from its load until the player leaves. `LoadData` fills the
 * three replies, `KeepData` takes what the screen uses into `_data`, and `_iiwController` steps
 * through the queued insert windows. `Init` has to come first and `OnBeforeFadeIn` after it,
 * because the button handlers and the lock rely on a loaded screen.
 */
#pragma once

#include <string>
#include <vector>

#include "net/request_data.h"
#include "net/response.h"
#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"
#include "ui/init_insert_window_controller.h"

namespace meridian {

class Button;
class CanvasScaler;
class ForemostCanvasController;
class Graphic;
class Image;
class MenuPopup;
class NewsModal;
class Text;

namespace home {
class MyPageCardControl;
class MyPageCunstomScrollView;
class MypageNew48SaleModal;
class MypagePowerMeterControl;
class MypageRoundModal;
class MyPageStatusControl;
// A declaration is enough here, even for the by-value parameter of `PlayEntryFlash`, but defining
// or calling that method needs the full type.
struct EntryFlash;
struct LoginStamp;
}  // namespace home

/// Loads and runs the home screen. Its insert windows are in windows/my_page_insert_windows.cpp.
class MyPageControl : public Component {
 public:
  static void Describe(Schema<MyPageControl>& schema);

  /// Ends with the first insert window up. False when the screen is being left instead: for the
  /// title, or for an entry flash.
  Task<bool> Init();
  void OnBeforeFadeIn();
  /// All but the story button, which is the way out of the tutorial.
  void SetButtonsEnable(bool enable);

 private:
  // The parts of the replies that are used after the load, under short names. They are empty until
  // `KeepData` has run.
  struct MyPageDataResources {
    JsonObject statusmin;
    JsonObject mypage;
    JsonObject banner;
    JsonObject new48status;
    std::vector<JsonObject> cards;
    std::vector<JsonObject> charactors;
    /// The server's time at the load.
    int64_t labTimestamp = -1;
  };

  Routine Start() override;
  void Update() override;
  void OnDestroy() override;
  void FitToScreen();

  Task<bool> StartMyPage();
  Task<bool> InitInsertWindow();
  Task<bool> LoadData();
  /// A batch that fails leaves `reply` empty.
  Routine Fetch(RequestData request, Response* reply);
  void KeepData();
  void ShowPrivateNoticeButton();
  void ShowBanners();
  void ShowStatus();
  Routine ShowCollectEvent();
  Routine TalkAfterInsertWindows();
  // The value at the time of the load: the save in `StartStory` does not change it.
  int GetTutorialId() const { return _data.statusmin.GetAsInt("tutorial_id"); }
  bool NeedsNewPartner() const;

  void MenuInit();
  void ToLessonScene();
  void ToAvatarScene();
  void ToItemBoxScene();
  void ToPrivateNoticeScene();
  void ToGemShopScene();
  void ToStoryScene();
  Routine StartStory();

  Routine QueueInsertWindows();
  Routine QueueLoginStamps();
  void QueueEntryFlash();
  void QueueFirstUseTutorials();
  void QueueNewsAppeals();
  void QueueNew48Sale();
  void QueueFevers();
  Routine QueueCrossPromotion();
  // Registered as a handler, so that the step to the next insert window can be triggered by name.
  void OnInitInsertWindowNext() { _iiwController.Next(); }
  // Takes the code by value, because a routine may still run when its caller's string is gone.
  Routine LoginstampBonusCommit(std::string stampCode);
  void OpenLoginStamp(const home::LoginStamp& stamp);
  Routine PlayEntryFlash(home::EntryFlash flash);
  void OnNewsModalClickButton();
  Routine OpenNewsModal();
  void OpenHomeTutorial();
  void OnDismissTutorialPopup();

  std::vector<Ref<GameObject>> _inTutorialDisableObjects;
  std::vector<Ref<Button>> _lockedButtons;
  std::vector<Ref<Graphic>> _dimmedGraphics;
  float _scrollTimer = 10;
  Ref<MenuPopup> _menuPupup;
  Ref<GameObject> _menuBadge;
  Ref<Button> _privateNoticeButton;
  Ref<Button> _storyButton;
  Ref<Text> _ticketCountText;
  Ref<home::MyPageStatusControl> _myPageStatusControl;
  Ref<home::MypagePowerMeterControl> _powerMeterControl;
  Ref<home::MyPageCunstomScrollView> _bannerScrollView;
  Ref<home::MyPageCardControl> _myPageCardControl;
  Ref<NewsModal> _newsModal;
  Ref<home::MypageNew48SaleModal> _new48saleModal;
  Ref<home::MypageRoundModal> _roundModal;
  Ref<Image> _panelImage;
  Ref<GameObject> _frameLeft;
  Ref<GameObject> _frameRight;
  Ref<CanvasScaler> _canvasScaler;
  // Active children mean that a dialog is open, and `Update` then holds the card still.
  Ref<ForemostCanvasController> _foremostCanvasController;
  Template _tutorialCard;
  Template _tutorialTakeover;
  Template _scenarioEventPromoteFeverModal;
  Template _collectEventPromoteFeverModal;

  // Each of these packages must also be listed in `LoadData`, which loads them before the screen
  // is filled.
  PackageTextureBanner _packTexBanner;
  PackageTextureLoginstamp _packTexLoginstamp;
  PackageTextureItem _packTexItem;
  PackageTextureAvatar _packTexAvatar;
  PackageTextureCard _packTexCard;
  NotPackagePrefabCard _noPackPrefCard;
  NotPackageTextureCard _noPackTexCard;
  PackageVoiceMypage _packVoiceMypage;
  PackageVoiceCommon _packVoiceCommon;

  // Kept as a member because `ShowCollectEvent` hands the whole reply to the launcher, not just
  // the parts in `_data`.
  Response _userApiResponse;
  Response _masterApiResponse;
  Response _masterApiResponse2;
  MyPageDataResources _data;
  InitInsertWindowController _iiwController;
  RoutineHandle _newsClosing;
  // Once true, it makes `Init` return false, so that `MyPageScene` neither sets up the footer nor
  // reveals the screen.
  bool _isLeaving = false;
};

}  // namespace meridian
