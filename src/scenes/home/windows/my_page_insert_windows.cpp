// The part of MyPageControl that decides which windows greet the player, and opens them.

#include "core/common_data.h"
#include "core/const.h"
#include "core/user/user_config.h"
#include "events/notices/fever_modal.h"
#include "foundation/text/date_time.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "scenes/home/my_page_control.h"
#include "scenes/home/my_page_scene.h"
#include "scenes/home/tutorials/my_page_tutorial.h"
#include "scenes/home/tutorials/tutorial_controller_base.h"
#include "scenes/home/windows/entry_flash.h"
#include "scenes/home/windows/news_appeals.h"
#include "scenes/home/windows/offer_modals.h"
#include "scenes/notices/news/news_modal.h"
#include "scenes/profile/login_bonus/login_bonus_control.h"
#include "scenes/story/simple/simple_story_player_scene_controller.h"
#include "ui/foremost_canvas_controller.h"

namespace meridian {
namespace {

/// The device's calendar day as the number yyyymmdd.
int ToDayValue(int64_t timestamp) {
  // Month 4, day 9 adds 409 to ten thousand times the year. Month and day each keep two digits, so
  // no two days share a number and a test for equality is enough to tell the same day.
  const DateTime time = UnixTime::FromUnixTime(timestamp);
  return time.Year() * 10000 + time.Month() * 100 + time.Day();
}

/// The home screen is gone by the end of the story, so the action runs on the UI manager.
void LeaveEntryFlash(const ActionRunner::Parameter& scene) {
  // Without a scene to go to, the story ends on the home screen.
  if (scene.Name.empty()) return MyPageScene::ChangeScene();
  // The cast to a reference throws std::bad_cast unless the UI manager is a Component as well.
  ActionRunner::Run(scene, dynamic_cast<Component&>(UIManager::Instance()));
}

}  // namespace

// The calls below fix the order in which windows are added to _iiwController. A tutorial id above
// TutorialEndId, or a lower one once IsStartupFlag is set, adds nothing.
Routine MyPageControl::QueueInsertWindows() {
  if (GetTutorialId() == Const::TutorialEndId) {
    // Awaited because each stamp is saved over the network; the entry flash and the rest are added
    // only after that.
    co_await QueueLoginStamps();
    QueueEntryFlash();
    QueueFirstUseTutorials();
    QueueNewsAppeals();
    QueueNew48Sale();
    QueueFevers();
    // Comes last, so waiting for its banner request holds back no other window.
    co_await QueueCrossPromotion();
  } else if (GetTutorialId() < Const::TutorialEndId && !CommonData::Instance().IsStartupFlag) {
    _iiwController.Add({this, &MyPageControl::OpenHomeTutorial});
  }
}

void MyPageControl::QueueFirstUseTutorials() {
  using Tutorial = tutorial::TutorialControllerBase;
  const Callback<> next(this, &MyPageControl::OnInitInsertWindowNext);
  // The inner lambda copies overlay, type and next, since it runs after this method has returned.
  const auto queue = [&](const Template& overlay, Tutorial::Type type) {
    if (Tutorial::ExistsSavedFlag(type)) return;
    _iiwController.Add({this, [=] { Tutorial::Open(overlay, type, next); }});
  };
  queue(_tutorialCard, Tutorial::Type::MyPageCard);
  queue(_tutorialTakeover, Tutorial::Type::MypageTakeover);
}

/// It never asks for the next window, so the partner stays silent on this visit.
void MyPageControl::OpenHomeTutorial() {
  // Set when the tutorial opens, not when it is queued; while it stands, QueueInsertWindows does
  // not add the tutorial again.
  CommonData::Instance().IsStartupFlag = true;
  Instantiate<tutorial::MyPageTutorialPopup>("Prefabs/MyPageTutorial")
      ->OnDismiss.AddListener(this, &MyPageControl::OnDismissTutorialPopup);
}

void MyPageControl::OnDismissTutorialPopup() {
  // The prompt gets the story button's parent, which makes it the button's sibling and not its
  // child.
  Instantiate("Prefabs/MyPageTutorialStoryButtonPrompt", _storyButton->Object().GetParent());
}

Routine MyPageControl::QueueLoginStamps() {
  // A local database is enough: a LoginStamp and its panels hold their own strings and numbers and
  // keep no reference to it.
  home::LoginStampPresentDatabase database;
  database.Initialize(_masterApiResponse.GetObject("present/mst"),
                      _masterApiResponse2.GetRows("item/mst"),
                      _masterApiResponse2.GetRows("avatar/mst"), _data.cards,
                      _masterApiResponse2.GetObject("voice/mst"));
  const auto stamps =
      home::LoginStamp::MakeEnabled(database, _userApiResponse.GetObject("loginstamp/get"));
  for (const home::LoginStamp& stamp : stamps) {
    // The window gets a copy of the stamp, because the vector is gone by the time it opens.
    _iiwController.Add({this, [this, stamp] { OpenLoginStamp(stamp); }});
    // Each save is awaited before the next campaign's turn, so the requests go out one at a time.
    co_await LoginstampBonusCommit(stamp.Code);
  }
}

// The code is taken by value so that it lives in the routine's frame while the request is under
// way.
Routine MyPageControl::LoginstampBonusCommit(std::string stampCode) {
  co_await RequestUser(this, {{"loginstamp/save", {{"loginstamp_cd", stampCode}}}});
}

void MyPageControl::OpenLoginStamp(const home::LoginStamp& stamp) {
  const auto popup =
      _foremostCanvasController->InstantiateModal(RequireTemplate("Prefabs/LoginBonus"))
          ->GetComponent<LoginBonusControl>();
  // The popup receives the callback for the next window, just as the first-use tutorials and the
  // fever notices do.
  StartRoutine(popup->InitAndShow(
      stamp, {_packTexLoginstamp, _packTexItem, _packTexAvatar, _packTexCard, _packVoiceMypage},
      _panelImage, {this, &MyPageControl::OnInitInsertWindowNext}));
}

void MyPageControl::QueueEntryFlash() {
  const home::EntryFlash flash(_userApiResponse.GetObject("entryflash/get"));
  if (flash.IsEmpty()) return;
  // This window asks for no successor, because it leaves the home screen for a story.
  _iiwController.Add({this, [this, flash] { StartRoutine(PlayEntryFlash(flash)); }});
}

Routine MyPageControl::PlayEntryFlash(home::EntryFlash flash) {
  _isLeaving = true;
  UIManager::Instance().InputNG();
  // The flash is reported as read before the story starts. If that request fails, no story plays
  // and input stays off.
  if (!co_await RequestUser(this, {{"entryflash/read", {{"entryflash_cd", flash.EntryFlashCd}}}})) {
    co_return;
  }
  UIManager::Instance().InputOK();
  // The callback belongs to the app and carries only a copy of the scene, since this page does not
  // outlive the scene change.
  story::SimpleStoryPlayerSceneController::ChangeScene(
      flash.StoryTicketCd, {Owner::App(), [scene = flash.Scene] { LeaveEntryFlash(scene); }});
}

void MyPageControl::QueueNewsAppeals() {
  const int64_t now = _data.labTimestamp;
  // With now at 200000 and a day of 86400 seconds, an unread post that started at 113600 is left
  // out and one from 113601 is kept.
  for (const auto& post : home::News(_userApiResponse.GetObject("news/list")).Appeals(now)) {
    // All posts share one modal, so it is filled when its turn comes; filling it while queueing
    // would leave only the last post.
    _iiwController.Add({this, [this, post] {
                          _newsModal->Init(post);
                          _foremostCanvasController->ShowModal(_newsModal);
                        }});
  }
}

void MyPageControl::OnNewsModalClickButton() {
  // A second tap during the fade would skip the next window.
  if (!_newsClosing.IsRunning()) _newsClosing = StartRoutine(OpenNewsModal());
}

Routine MyPageControl::OpenNewsModal() {
  _newsModal->RemoveWebview();
  _newsModal->Close();
  // The next window may be this same modal with another post, so it must be off the screen before
  // the queue moves on.
  co_await While([this] { return _newsModal->IsShowing(); });
  _iiwController.Next();
}

void MyPageControl::QueueNew48Sale() {
  if (!home::MypageNew48SaleModal::IsDue(_data.new48status)) return;
  // MypageNew48SaleModal runs this once its pictures are in. The showing is therefore remembered
  // only if the dialog really appears, and a failed load leaves the offer due.
  const Callback<> show(this, [this] {
    _foremostCanvasController->ShowModal(_new48saleModal);
    home::MypageNew48SaleModal::RememberShown(_data.new48status);
  });
  _iiwController.Add({this, [this, show] { _new48saleModal->Init(*this, show); }});
}

void MyPageControl::QueueFevers() {
  const int64_t now = _data.labTimestamp;
  const Callback<> next(this, &MyPageControl::OnInitInsertWindowNext);
  // Serves both kinds of fever, whose results differ in type. An empty result queues nothing;
  // otherwise the window keeps copies of the result, the time and the callback.
  const auto queue = [&](const Template& modal, const auto& fever) {
    if (!fever) return;
    _iiwController.Add(
        {this, [=, this] { StartRoutine(ShowFeverNotice(modal, *fever, now, next)); }});
  };
  queue(_scenarioEventPromoteFeverModal, scenario_event::CheckFeverService::Check(
                                             now, _userApiResponse.GetObject("user/eventstatus"),
                                             _masterApiResponse.GetObject("event/mst")));
  queue(_collectEventPromoteFeverModal,
        collect_event::CheckFeverService::Check(now, _masterApiResponse.GetObject("collect/mst")));
}

Routine MyPageControl::QueueCrossPromotion() {
  const int today = ToDayValue(_data.labTimestamp);
  // One advertisement a day: the saved day number equals today's once the dialog has been shown.
  if (today == UserConfig::GetLastMypageRoundModalValue()) co_return;

  // The day is saved on showing, not on queueing, so a dialog that never opened is offered again
  // at the next visit.
  const Callback<> show(this, [this, today] {
    _foremostCanvasController->ShowModal(_roundModal);
    UserConfig::SetLastMypageRoundModalValue(today);
  });
  // The request hands its result to this callback, so a window is added only when there is a
  // banner to report.
  const auto queue = [this, show](const home::MypageRoundModal::Result& result) {
    _iiwController.Add({this, [this, show, result] { _roundModal->Init(result, *this, show); }});
  };
  const auto request = GetComponent<HlRoundBannerRequest>();
  request->InitializeFrom(_data.banner.GetAsDictionary("banner_list"));
  co_await request->RequestRoundBanner({this, queue});
}

}  // namespace meridian
