/*
 * Runs the screen on which the player picks a partner, as a grid of routes and a close-up of one
 * route. Start loads the packages and the status, then sets up the header; LoadStatus fills the
 * grid and the totals. Whether the grid is active tells which of the two views is open, and both
 * OnClickBack and Update go by it. The back handler must be registered again after each press that
 * stays on this screen.
 */
#include "events/collect/partner/collect_event_change_partner_controller.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "events/collect/collect_event_entries.h"
#include "events/collect/collect_event_manager.h"
#include "events/collect/collect_kit.h"
#include "events/collect/frame/collect_event_scene.h"
#include "events/collect/partner/collect_event_change_partner_views.h"
#include "events/common/assets_loader.h"
#include "events/common/frame/event_voices.h"
#include "events/common/requests/error_handler.h"
#include "events/common/requests/event_action.h"
#include "net/request.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/localize.h"

namespace meridian::collect_event {

MERIDIAN_COMPONENT(CollectEventChangePartnerController);

void CollectEventChangePartnerController::Describe(
    Schema<CollectEventChangePartnerController>& schema) {
  using Self = CollectEventChangePartnerController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_baseComponents", &Self::_baseComponents);
  schema.Field("_detailComponents", &Self::_detailComponents);
  schema.Field("_gridViewController", &Self::_gridViewController);
  schema.Field("_totalCollectItemCountLabel", &Self::_totalCollectItemCountLabel);
  schema.Field("_totalCollectItemCount", &Self::_totalCollectItemCount);
  schema.Field("_totalTouchCount", &Self::_totalTouchCount);
  schema.Field("_backgroundImage", &Self::_backgroundImage);
  schema.Field("_bannerImage", &Self::_bannerImage);
  schema.Field("_bannerCompleteImage", &Self::_bannerCompleteImage);
  schema.Field("_selectedModal", &Self::_selectedModal);
  schema.Field("_guideModalManager", &Self::_guideModalManager);
}

Routine CollectEventChangePartnerController::Start() {
  co_await _eventComponent->UntilReady();
  _mst = CollectEventManager::Instance().ActiveEvent();
  if (!_mst) co_return ReturnToTitle();
  // The pictures and cue sheets below come from these packages, so a failed load ends the setup
  // before they are touched.
  if (!co_await LoadPackage({packageTextureCollectevent, _packageVoiceEvent, _packageVoiceCommon,
                             _packageVoiceStory})) {
    co_return;
  }
  events::UseEventVoices(_packageVoiceEvent);
  _packageVoiceCommon.AddCueSheet();
  _packageVoiceStory.AddCueSheet();
  events::AssetsLoader::LoadSprite(packageTextureCollectevent, *_mst, _backgroundImage,
                                   "common/bg_pattern.png", *this);
  events::AssetsLoader::LoadSprite(packageTextureCollectevent, *_mst, _bannerImage,
                                   "scenes/partner_select/bonus_appiel_banner.png", *this);
  co_await LoadStatus();
  // LoadStatus returns no result; an empty `userStatus` is how its failure shows here.
  if (!userStatus) co_return;  // The period's notice leads to the title.
  const bool isFirst = IsFirstChoice(*userStatus);
  // The guide is started and not awaited, so the header and the reveal go on behind it.
  if (isFirst) StartRoutine(_guideModalManager->ShowModal({}, {}));

  // On a first choice there is no back button at the start, since the my page would only send a
  // player without a partner back here.
  co_await SetUpHeader(TitleKey, {.backButton = !isFirst});
  _eventComponent->SetUpHeaderUI(!isFirst, true, Localize(TitleKey));
  // Update leaves the header alone until this is set, so it can't interfere while the header is
  // still being built.
  _hasHeader = true;
  // The header forgets its handler after the press, which may be what brought us here.
  co_await EndOfFrame();
  UIManager::Instance().Header()->SetOnClickBack(
      {this, &CollectEventChangePartnerController::OnClickBack});
  Reveal();
}

// Stores the status first and then derives the grid and totals from it. On a failed request it
// returns before anything is written, and the widgets stay as they were.
Routine CollectEventChangePartnerController::LoadStatus() {
  const auto reply = co_await RequestUser(
      this, {events::EventAction(events::ActionNames::CollectUserStatus, *_mst)});
  if (!reply) co_return;
  userStatus.emplace(reply->GetObject(events::ActionNames::CollectUserStatus));
  _gridViewController->SetData(MakeChangePartnerRoutes(*_mst, *userStatus));
  const int64_t left = ItemsLeft(*userStatus);
  const int64_t touches = userStatus->total_collect_count;
  _detailComponents->SetStatus(left, touches);
  _totalCollectItemCount->SetText(Format("{0:#,0}", left));
  _totalTouchCount->SetText(Format("{0:#,0}", touches));
  _bannerCompleteImage->SetActive(AreAllRoutesCleared(*userStatus));
  _totalCollectItemCountLabel->SetText(
      Localize("COLLECT_EVENT_MYPAGE_TAB_TITLE_1", _mst->collect_item_name));
}

// Before the first choice the header leads back only from a route up close, to the grid.
void CollectEventChangePartnerController::Update() {
  // After the first choice this does nothing, and the back button stays as Start set it up.
  if (!userStatus || !_hasHeader || !IsFirstChoice(*userStatus)) return;
  const auto header = UIManager::Instance().Header();
  if (header && header->BackButton()) {
    // The button is the inverse of the grid: hidden while the grid is open, shown in the close-up.
    header->BackButton()->SetActive(!_baseComponents->IsActive());
  }
}

Routine CollectEventChangePartnerController::OnRouteSelected(ChangePartnerRoute model) {
  // The grid is hidden only once the close-up's Show has finished, so it stays in place behind it
  // until then.
  co_await _detailComponents->Show(std::move(model));
  _baseComponents->SetActive(false);
}

void CollectEventChangePartnerController::OnClickBack() {
  // From the grid, back leaves for the my page, with false as this isn't a first visit; from the
  // close-up it only returns to the grid.
  if (_baseComponents->IsActive()) return CollectEventMypageEntry::ChangeScene(false);
  StartRoutine(BackToGrid());
}

Routine CollectEventChangePartnerController::BackToGrid() {
  // The grid comes back before the close-up goes, so there is no moment with neither.
  _baseComponents->SetActive(true);
  _detailComponents->Hide();
  // The press that led here makes the header drop its handler, so registering has to wait until
  // the frame is over. Without it the next press would do nothing.
  co_await EndOfFrame();
  UIManager::Instance().Header()->SetOnClickBack(
      {this, &CollectEventChangePartnerController::OnClickBack});
}

void CollectEventChangePartnerController::OpenMypageAfterChoice() const {
  // Reads the status as LoadStatus stored it: an empty route means that none had been chosen when
  // it was loaded. Only then, and with the tutorial not ended, does the my page get true and open
  // its first guide.
  const bool isFirstTime =
      userStatus && !userStatus->tutorial_end_flg && userStatus->touch_select_route_cd.empty();
  CollectEventMypageEntry::ChangeScene(isFirstTime);
}

}  // namespace meridian::collect_event
