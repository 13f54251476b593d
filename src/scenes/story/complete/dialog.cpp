/*
 * Builds the pages that tell what a completed ticket brought, and steps through them. Setup starts
 * a routine that waits for the scene context, queues the views that apply and shows the first once
 * all are ready. Next then moves through the pages of each view and on to the next view. The order
 * of the Queue calls is the order on screen. The count of remaining pages, with the two end flags,
 * decides the label of the next buttons.
 */
#include "scenes/story/complete/dialog.h"

#include <algorithm>

#include "core/actions/action_runner.h"
#include "core/core_manager.h"
#include "core/user/user_badge.h"
#include "foundation/log.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "scenes/home/event_top/event_top_image_loader.h"
#include "scenes/story/complete/header.h"
#include "scenes/story/complete/progression_gauge.h"
#include "scenes/story/requests/reward_masters.h"
#include "ui/localize.h"

namespace meridian::story::ticket_complete {

// The tag is a string of its own, so renaming the class does not change it.
static const ComponentRegistration<Dialog> kRegistered("TicketCompleteDialog");

void Dialog::Describe(Schema<Dialog>& schema) {
  schema.Field("_sceneContext", &Dialog::_sceneContext);
  schema.Field("_header", &Dialog::_header);
  schema.Field("_gauge", &Dialog::_gauge);
  schema.Field("_informationPanel", &Dialog::_informationPanel);
  schema.Field("_informationBasePanel", &Dialog::_informationBasePanel);
  schema.Field("_imageLoader", &Dialog::_imageLoader);
  schema.Field("_image", &Dialog::_image);
  schema.Field("_lovePointView", &Dialog::_lovePointView);
  schema.Field("_stillView", &Dialog::_stillView);
  schema.Field("_letterView", &Dialog::_letterView);
  schema.Field("_povView", &Dialog::_povView);
  schema.Field("_outlineView", &Dialog::_outlineView);
  schema.Field("_routeView", &Dialog::_routeView);
  schema.Field("_routeClearView", &Dialog::_routeClearView);
  schema.Field("_bothRouteClearView", &Dialog::_bothRouteClearView);
  schema.Field("_routeAppealView", &Dialog::_routeAppealView);
  schema.Field("_clearRewardView", &Dialog::_clearRewardView);
  schema.Field("_missionRewardView", &Dialog::_missionRewardView);
  schema.Field("_savePremiumStoryView", &Dialog::_savePremiumStoryView);
  schema.Field("_nextButtons", &Dialog::_nextButtons);
  schema.Field("_storySpecialApi", &Dialog::_storySpecialApi);
  schema.Handler("OnPressContents", &Dialog::OnPressContents);
}

void Dialog::Setup(const CompleteTicketResult& result,
                   std::function<Routine()> povViewPurchaseFunc) {
  _infos.clear();
  _infoIndex = 0;
  // Both flags are set before the routine starts, because it reads them to choose the pages and
  // the button labels.
  _isEndOfStory = result.IsStoryEnded();
  _isEndOfChapter = result.IsChapterEnd();
  _povView->onClickPurchase = std::move(povViewPurchaseFunc);
  _settingUp = StartRoutine(SetupImages(result));
  SetupButton();
}

// The result is taken by value because the routine can outlast the caller's object.
Routine Dialog::SetupImages(CompleteTicketResult result) {
  const auto povTicket = result.PovStoryTicketCode();
  // QueuePovOffer searches the answer to this request, so it has to be complete by then. Tickets
  // without a point-of-view story skip the request.
  if (povTicket) co_await _storySpecialApi->Request();
  // The route, the story kind and the missions used below come from the context.
  co_await _sceneContext->UntilReady();
  _header->Setup();
  _gauge->SetGaugeParameter(_sceneContext->Route, result.ChapterOrderNo(), result.TicketOrderNo());

  QueueClearRewards(result);
  QueueGains(result);
  if (!_isEndOfStory) QueueWhatComesNext(result);
  if (povTicket) QueuePovOffer(*povTicket);

  co_await _header->UntilReady();
  // Page counts are read only after every queued view is ready, and ShowFirstPage drops the views
  // that have none.
  co_await Until([this] {
    return std::ranges::all_of(_infos, [](const auto& view) { return view->IsReady(); });
  });
  ShowFirstPage();
}

// Returns the view with its own type, so that the caller can go on to the Setup of that type,
// while the list holds it as a general information view.
template <class View>
View& Dialog::Queue(Ref<View> view) {
  _infos.push_back(view);
  return *view;
}

void Dialog::QueueClearRewards(const CompleteTicketResult& result) {
  if (const auto type = result.CompletedMissionType()) {
    Queue(_missionRewardView).Setup(*type, result.MissionCompleteRewards());
  }
  if (const auto item = result.RouteClearBonusPresentItem()) {
    Queue(_routeClearView).Setup(_sceneContext->Route, *item);
  }
  // Both route-clear pages use the same view type; this one belongs to no single route, so it is
  // given no route name.
  if (const auto item = result.BothRouteClearBonusPresentItem()) {
    Queue(_bothRouteClearView).Setup("", *item);
  }
}

void Dialog::QueueGains(const CompleteTicketResult& result) {
  if (result.LovePoint().IsGained()) Queue(_lovePointView).Set(result.LovePoint());
  if (_sceneContext->StoryKind == StoryKind::BonusPremium) Queue(_savePremiumStoryView).Setup();
  if (const auto still = result.StillCode()) {
    Queue(_stillView).SetStillCode(*still);
    CoreManager::Instance().UserBadge().RefreshRequest();
  }
  if (result.LetterCode()) Queue(_letterView);
  if (const auto appeal = result.RouteAppealName()) Queue(_routeAppealView).Setup(*appeal);
  // Queued whatever the result holds. If it turns out to have no page, ShowFirstPage removes it.
  Queue(_clearRewardView).Setup(result.InitItemCodes());
}

void Dialog::QueueWhatComesNext(const CompleteTicketResult& result) {
  // A mission code that the context doesn't know counts as no route choice.
  const auto isRouteChoice = [this](const std::string& code) {
    const auto mission = _sceneContext->FindMission(code);
    return mission && mission->Type == MissionType::RouteSelect;
  };
  if (std::ranges::any_of(result.Missions(), isRouteChoice)) {
    // Setup tells whether there is anything to show, so it runs before the view is queued. If it
    // declines, no outline takes its place, even at the end of a chapter.
    if (_routeView->Setup(result.LovePointA(), result.LovePointB(),
                          result.RequiredLovePointForRouteA(),
                          result.RequiredLovePointForRouteB())) {
      Queue(_routeView);
    }
  } else if (_isEndOfChapter) {
    // The outline is for the following chapter: after chapter 4 it is set up with 5.
    Queue(_outlineView).Setup(result.ChapterOrderNo() + 1, result.NextPreview());
  }
}

void Dialog::QueuePovOffer(const std::string& ticketCode) {
  if (const auto special = _storySpecialApi->Find(ticketCode)) {
    Queue(_povView).Setup(*special);
  } else {
    // The offer is left out and the other pages still show.
    LogWarning("No special story has the ticket {}", ticketCode);
  }
}

void Dialog::ShowFirstPage() {
  // Empty views must go before the first is shown, or the dialog could open on a blank page. The
  // index set to 0 in Setup then matches the front of the list.
  std::erase_if(_infos, [](const auto& view) { return view->InformationCount() == 0; });
  _informationPanel->SetActive(!_infos.empty());
  _informationBasePanel->SetActive(!_infos.empty());
  _numInformations = 0;
  for (const auto& view : _infos) _numInformations += view->InformationCount();
  if (!_infos.empty()) _infos.front()->Show();
  SetupButton();
}

// With two views of one page each the count starts at 2. The first call lowers it to 1 and swaps
// the views; the second lowers it to 0, clears the list and returns false. Further calls find the
// list empty and return false again.
bool Dialog::Next() {
  if (!_infos.empty()) {
    const auto shown = _infos[_infoIndex];
    --_numInformations;
    // A view that returns false has handled the step itself and stays on screen; true means that
    // the dialog moves on to the next view.
    if (!shown->Next()) return true;
    if (++_infoIndex < _infos.size()) {
      shown->Hide();
      _infos[_infoIndex]->Show();
    } else {
      // The view is not hidden here, and the cleared list is what marks the end.
      _infos.clear();
    }
  }
  SetupButton();
  return !_infos.empty();
}

void Dialog::SetupButton() {
  for (const Ref<Button>& button : _nextButtons) {
    button->Object().GetComponentInChildren<Text>(true)->SetText(Localize(GetButtonKey()));
  }
}

const char* Dialog::GetButtonKey() const {
  // The count includes the page on screen, so 1 means that the next press leaves the dialog. The
  // end of the story is tested before the end of the chapter, so it wins when both are set.
  if (_numInformations > 1) return "GO_TO_NEXT";
  if (_isEndOfStory) return "GOTO_MYPAGE";
  return _isEndOfChapter ? "GO_TO_STORY_LIST" : "GO_TO_NEXT_SCENE";
}

void Dialog::SetupBanner(std::vector<event_top::Banner> banners) {
  const auto plain = event_top::Banner::Filter(std::move(banners), "");
  // With no banner left after the filter, the image and the stored banner stay as they are.
  if (plain.empty()) return;
  // Kept so that a later press in OnPressContents knows which scene to open.
  _banner = plain.front();
  _imageLoader->LoadTexture(_image, *_banner);
  _image->Object().SetActive(true);
}

void Dialog::OnPressContents() {
  // Until a banner has been set, a press does nothing.
  if (_banner) ActionRunner::Run({_banner->Scene.Name, _banner->Scene.Params}, *this);
}

}  // namespace meridian::story::ticket_complete
