/*
 * Builds and shows the notice of a running fever. ShowFeverNotice picks the dialog class and the
 * matching record function, and Announce then runs the common steps: create, fill, show, record.
 * Each dialog's SetUP turns its own kind of fever into a Notice, and the shared Fill loads the
 * packages and sets the pictures and texts. The event code kept by Fill is what a later tap on the
 * banner passes to the dialog's own OnClickBanner.
 */
#include "events/notices/fever_modal.h"

#include "core/actions/action_runner.h"
#include "core/ui_manager/ui_manager.h"
#include "events/collect/collect_event_manager.h"
#include "events/common/assets_loader.h"
#include "events/common/event_manager.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/picture_paths.h"
#include "resources/resource_data_manager.h"
#include "scenes/shop/shop_entries.h"
#include "ui/dialogs.h"
#include "ui/foremost_canvas_controller.h"
#include "ui/localize.h"

namespace meridian {
namespace {

using FeverType = events::ItemFever::FeverType;

/// The text of `keyStem` for a fever's type; empty for an unknown type.
std::string LocalizeByType(const std::string& keyStem, FeverType type) {
  // The type only adds a suffix: a stem ending in _TITLE with Story looks up the key ending in
  // _TITLE_STORY.
  switch (type) {
    case FeverType::Story:
      return Localize(keyStem + "_STORY");
    case FeverType::Minigame:
      return Localize(keyStem + "_MINIGAME");
    case FeverType::MinigameAndStory:
      return Localize(keyStem + "_MINIGAME_STORY");
  }
  return "";
}

// Fever is deduced from both the fever and the record function, so the two must agree on the type.
template <class Notice, class Fever>
Routine Announce(Template modal, Fever fever, int64_t now, Callback<> onDismiss,
                 void (*saveShowModalLog)(const Fever&, int64_t)) {
  const auto notice = CreateDialog<Notice>(modal);
  notice->OnDismissCallback = std::move(onDismiss);
  // A failed load ends here: nothing is shown or recorded, so the fever stays due.
  if (!co_await notice->SetUP(fever, now)) co_return;
  ForemostCanvasController::Instance()->ShowModal(notice);
  // Recorded after showing, so that only a notice put on screen starts the six hours.
  saveShowModalLog(fever, now);
}

}  // namespace

MERIDIAN_COMPONENT(ScenarioEventPromoteFeverModal);
MERIDIAN_COMPONENT(CollectEventPromoteFeverModal);

void PromoteFeverModal::Describe(Schema<PromoteFeverModal>& schema) {
  using Self = PromoteFeverModal;
  schema.Inherit<Modal>();
  schema.Field("charaCode", &Self::_charaCode);
  schema.Field("charaThumbnailImage", &Self::_charaThumbnailImage);
  schema.Field("bannerImage", &Self::_bannerImage);
  schema.Field("bannerImageButton", &Self::_bannerImageButton);
  schema.Field("limitText", &Self::_limitText);
  schema.Field("feverMessage", &Self::_feverMessage);
  schema.Handler("OnClickButton", &Self::OnClickButton);
  schema.Handler("OnDismissEvent", &Self::OnDismissEvent);
}

// The notice is taken by value, since the coroutine still reads it after its waits.
Task<bool> PromoteFeverModal::Fill(Notice notice) {
  _eventCode = notice.eventCode;
  const PackageTextureChara charas;
  if (!co_await LoadPackage({charas, notice.eventPackage, PackageVoiceEvent()})) co_return false;
  // Without a banner file for this event the image stays as the template has it, and the rest is
  // still filled in.
  if (const auto banner = events::AssetsLoader::FullPath(_eventCode, "common/fever_appiel.png")) {
    co_await notice.eventPackage.LoadSprite(_bannerImage, *banner);
  }
  co_await charas.LoadSprite(_charaThumbnailImage, GetFacePath(_charaCode));
  _limitText->SetText(LocalizeTimeLeft(notice.timeLeftKey, notice.secondsLeft));
  _feverMessage->SetText(notice.message);
  co_return true;
}

// Every button but the banner's closes the notice; for the banner, Close is not called here.
void PromoteFeverModal::OnClickButton(Ref<Modal>, int index) {
  if (Buttons.at(index) == _bannerImageButton) return OnClickBanner(_eventCode);
  Close();
}

// The time left is counted from the caller's now, not from when the dialog appears: a fever ending
// at 10000 with now at 6400 gives 3600 seconds, however long the loading takes.
Task<bool> ScenarioEventPromoteFeverModal::SetUP(scenario_event::Fever fever, int64_t now) {
  return Fill({.eventPackage = PackageTextureScenarioevent(),
               .eventCode = fever.event_cd,
               .message = fever.fever_text,
               .secondsLeft = fever.fever_ended_at - now,
               .timeLeftKey = "SCENARIO_EVENT_PROMOTE_FEVER_MODAL_REMAINING_TIME_FORMAT"});
}

void ScenarioEventPromoteFeverModal::OnClickBanner(const std::string& eventCode) {
  ActionRunner::Run({"scenarioevent_mypage", {{"code", eventCode}}}, *this);
}

void CollectEventPromoteFeverModal::Describe(Schema<CollectEventPromoteFeverModal>& schema) {
  schema.Inherit<PromoteFeverModal>();
  schema.Field("charaMessageText", &CollectEventPromoteFeverModal::_charaMessageText);
}

Task<bool> CollectEventPromoteFeverModal::SetUP(events::ItemFever fever, int64_t now) {
  // The title and the keeper's words depend on the fever's type alone, so they are set before the
  // load; an unknown type makes both empty.
  SetTitle(LocalizeByType("COLLECT_EVENT_PROMOTE_FEVER_MODAL_TITLE", fever.type));
  _charaMessageText->SetText(
      LocalizeByType("COLLECT_EVENT_PROMOTE_FEVER_MODAL_CHARA_MESSAGE", fever.type));
  return Fill({.eventPackage = PackageTextureCollectevent(),
               .eventCode = fever.event_cd,
               .message = fever.fever_text,
               .secondsLeft = fever.ended_at - now,
               .timeLeftKey = "COLLECT_EVENT_PROMOTE_FEVER_MODAL_REMAINING_TIME_FORMAT"});
}

void CollectEventPromoteFeverModal::OnClickBanner(const std::string& eventCode) {
  StartRoutine(OpenCombinedSale(eventCode));
}

// The code is copied because the routine goes on after the tap has been handled. Input stays
// locked while the events load; it is unlocked here only when the event is not found, as otherwise
// the scene changes.
Routine CollectEventPromoteFeverModal::OpenCombinedSale(std::string eventCode) {
  UIManager::Instance().InputNG();
  CollectEventManager& manager = CollectEventManager::Instance();
  co_await manager.WaitRequestStatus(manager.SetUp());
  const auto event = manager.FindEvent(eventCode);
  if (!event) co_return UIManager::Instance().InputOK();
  CombinedsaleEntry::ChangeScene(event->combinedsale_cd);
}

Routine ShowFeverNotice(Template modal, scenario_event::Fever fever, int64_t now,
                        Callback<> onDismiss) {
  return Announce<ScenarioEventPromoteFeverModal>(
      modal, fever, now, onDismiss, scenario_event::CheckFeverService::SaveShowModalLog);
}

Routine ShowFeverNotice(Template modal, events::ItemFever fever, int64_t now,
                        Callback<> onDismiss) {
  return Announce<CollectEventPromoteFeverModal>(
      modal, fever, now, onDismiss, collect_event::CheckFeverService::SaveShowModalLog);
}

}  // namespace meridian
