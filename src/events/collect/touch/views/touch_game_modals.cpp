/*
 * Fills and drives the touch game's dialogs. A Show method writes the texts and then puts the
 * modal up, and the button handler carries the answer on: through an event, a flag that others
 * poll, or a change of scene. The reward dialog differs in that its Show is a routine, which walks
 * through a list and is released by the handler for the next reward. The item's name and unit in
 * some texts are read from the active event at the moment of showing.
 */
#include "events/collect/touch/views/touch_game_modals.h"

#include "events/collect/bonus_data_loader.h"
#include "events/collect/collect_event_entries.h"
#include "events/collect/collect_event_manager.h"
#include "foundation/text/format.h"
#include "foundation/text/game_formats.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "ui/foremost_canvas_controller.h"
#include "ui/localize.h"
#include "ui/modal.h"

namespace meridian::collect_event::touch_game {

MERIDIAN_COMPONENT(BulkTouchModalController);
MERIDIAN_COMPONENT(ConfirmQuitModalController);
MERIDIAN_COMPONENT(TouchGameResultModalController);
MERIDIAN_COMPONENT(TouchGameGuideModalController);
MERIDIAN_COMPONENT(BonusItemParameterView);
MERIDIAN_COMPONENT(TouchGameRewardModalController);

namespace {

// Without an active event the unit is an empty string, which FormatQt takes as a sign to write the
// number alone.
std::string ActiveUnit() {
  const auto event = CollectEventManager::Instance().ActiveEvent();
  return event ? event->unit : std::string();
}

std::string ActiveItemName() {
  const auto event = CollectEventManager::Instance().ActiveEvent();
  return event ? event->collect_item_name : std::string();
}

/// A count and its unit, a space between them: "4 朵".
std::string FormatQt(int qt) {
  // The unit is read once and tested, so that a missing one leaves no trailing space: 4 is then
  // written as "4", not "4 ".
  const std::string unit = ActiveUnit();
  return unit.empty() ? formats::Amount(qt) : formats::Amount(qt) + " " + unit;
}

}  // namespace

void BulkTouchModalController::Describe(Schema<BulkTouchModalController>& schema) {
  using Self = BulkTouchModalController;
  schema.Optional("_foremostCanvasController", &Self::_foremostCanvasController);
  schema.Field("_modal", &Self::_modal);
  schema.Field("_leadText", &Self::_leadText);
  schema.Field("_itemNameText", &Self::_itemNameText);
  schema.Field("_confirmText", &Self::_confirmText);
  schema.Field("_amount", &Self::_amount);
  schema.Field("_consumeQt", &Self::_consumeQt);
  schema.Field("_collectItemIcon", &Self::_collectItemIcon);
  schema.Field("_collectItemThumbnail", &Self::_collectItemThumbnail);
  schema.Field("OnBulkTouch", &Self::OnBulkTouch);
  schema.Handler("HandleModalEvent", &Self::HandleModalEvent);
}

void BulkTouchModalController::Show(const std::string& itemName, int amount, int consumeQt,
                                    int touches) {
  _leadText->SetText(Localize("COLLECT_EVENT_TOUCH_GAME_CONFIRM_BULK_TOUCH_MESSAGE", itemName));
  _itemNameText->SetText(itemName);
  _confirmText->SetText(Localize("COLLECT_EVENT_TOUCH_GAME_CONFIRM", itemName, touches));
  // The number and the unit go in as separate arguments, so the localized text decides how they
  // are placed; the consumed count below is joined by FormatQt instead.
  _amount->SetText(
      Localize("COLLECT_EVENT_OWN_COLLECT_ITEM", FormatNumber(amount, "#,0"), ActiveUnit()));
  _consumeQt->SetText(FormatQt(consumeQt));
  _foremostCanvasController->ShowModal(_modal);
}

void BulkTouchModalController::SetCollectItemImage(const Sprite& icon, const Sprite& thumbnail) {
  _collectItemIcon->SetSprite(icon);
  _collectItemThumbnail->SetSprite(thumbnail);
}

// Button 0 declines and the others accept. The event is raised for both answers, so a listener
// must look at its argument, and the modal has been told to close before the listener runs.
void BulkTouchModalController::HandleModalEvent(Ref<Modal>, int buttonIndex) {
  _modal->Close();
  OnBulkTouch.Invoke(buttonIndex != 0);
}

void ConfirmQuitModalController::Describe(Schema<ConfirmQuitModalController>& schema) {
  using Self = ConfirmQuitModalController;
  schema.Optional("_foremostCanvasController", &Self::_foremostCanvasController);
  schema.Field("_modal", &Self::_modal);
  schema.Field("_touchCountText", &Self::_touchCountText);
  schema.Field("_totalTouchCount", &Self::_totalTouchCount);
  schema.Field("OnSelectQuit", &Self::OnSelectQuit);
  schema.Handler("ModalButtonHandler", &Self::ModalButtonHandler);
}

// Static because the result dialog writes its overall count with it too, which keeps the wording
// of both dialogs the same.
std::string ConfirmQuitModalController::FormatTouchTimes(int touches) {
  return Localize("COLLECT_EVENT_TOUCH_GAME_TOUCH_COUNT_FORMAT_WITH_UNIT", touches);
}

void ConfirmQuitModalController::Show(int numTouches, int totalTouches) {
  _touchCountText->SetText(FormatTouchTimes(numTouches));
  _totalTouchCount->SetText(FormatTouchTimes(totalTouches));
  // The flag outlives a showing. Without this reset, a dialog confirmed once would ignore the
  // confirm button the next time it is shown.
  _accepted = false;
  _foremostCanvasController->ShowModal(_modal);
}

// std::exchange sets `_accepted` and hands back its old value: the first confirm gets false and
// goes on, a second gets true and returns. Button 0 returns before the exchange is evaluated, so
// declining leaves the flag clear. A decline raises no event, unlike in the bulk touch dialog.
void ConfirmQuitModalController::ModalButtonHandler(Ref<Modal>, int buttonIndex) {
  _modal->Close();
  // The dialog goes with the first confirm, and a second one while it fades cannot leave twice.
  if (buttonIndex == 0 || std::exchange(_accepted, true)) return;
  OnSelectQuit.Invoke();
}

void TouchGameResultModalController::Describe(Schema<TouchGameResultModalController>& schema) {
  using Self = TouchGameResultModalController;
  schema.Optional("_foremostCanvasController", &Self::_foremostCanvasController);
  schema.Field("_modal", &Self::_modal);
  schema.Field("_title", &Self::_title);
  schema.Field("_changeTitle", &Self::_changeTitle);
  schema.Field("_before", &Self::_before);
  schema.Field("_after", &Self::_after);
  schema.Field("_overallTouchCount", &Self::_overallTouchCount);
  schema.Handler("ModalButtonHandler", &Self::ModalButtonHandler);
}

void TouchGameResultModalController::Show(const std::string& title,
                                          const TouchGameCollectItemData& collectItem, int,
                                          int overallTouchCount) {
  const std::string name = ActiveItemName();
  // `title` is itself a format string, and the item's name is its argument; `_changeTitle` uses a
  // localized text of its own.
  _title->SetText(Format(title, name));
  _changeTitle->SetText(Localize("COLLECT_EVENT_TOUCH_GAME_RESULT_ITEM_LABEL", name));
  // Plain digits, as the dialogs' change rows write them.
  _before->SetText(
      formats::Amount(collectItem.Qt() + collectItem.ConsumeQt, formats::Digits::Plain));
  // Qt() is the count left after the play, so the value before it is rebuilt by adding back what
  // was consumed: with 30 left and 12 consumed, the rows read 42 and 30.
  _after->SetText(formats::Amount(collectItem.Qt(), formats::Digits::Plain));
  _overallTouchCount->SetText(ConfirmQuitModalController::FormatTouchTimes(overallTouchCount));
  _foremostCanvasController->ShowModal(_modal);
}

// Whichever button is pressed, the scene changes. The modal is not closed here first.
void TouchGameResultModalController::ModalButtonHandler(Ref<Modal>, int) {
  CollectEventMypageEntry::ChangeScene(false);
}

void TouchGameGuideModalController::Describe(Schema<TouchGameGuideModalController>& schema) {
  schema.Field("_foremostCanvasController",
               &TouchGameGuideModalController::_foremostCanvasController);
  schema.Field("_guide", &TouchGameGuideModalController::_guide);
  schema.Handler("ModalButtonHandler", &TouchGameGuideModalController::ModalButtonHandler);
}

// `_isVisible` is the controller's own record, read through IsVisible; it is raised here and
// lowered by the button handler.
void TouchGameGuideModalController::Show() {
  _foremostCanvasController->ShowModal(_guide);
  _isVisible = true;
}

// The flag drops as soon as the closing is requested, so IsVisible does not wait for the modal to
// be gone.
void TouchGameGuideModalController::ModalButtonHandler(Ref<Modal>, int) {
  _guide->Close();
  _isVisible = false;
}

void BonusItemParameterView::Describe(Schema<BonusItemParameterView>& schema) {
  schema.Field("_avatarParamBase", &BonusItemParameterView::_avatarParamBase);
  schema.Field("_avatarParam", &BonusItemParameterView::_avatarParam);
  schema.Field("_cardParamBase", &BonusItemParameterView::_cardParamBase);
  schema.Field("_cardParam", &BonusItemParameterView::_cardParam);
}

// At most one of the two bases is active. Both are set on every call because the view is reused
// from reward to reward: an avatar item after a card must also hide the card's base. A value below
// 1 hides both, and the text written then sits under a hidden base.
void BonusItemParameterView::Show(const BonusRewardSource& loader, const events::BonusItem& item) {
  const int value = loader.GetPresentCharmParameter(item);
  const bool isAvatar = item.item_type == events::BonusItem::ItemType::Avatar;
  _cardParamBase->SetActive(value >= 1 && !isAvatar);
  _avatarParamBase->SetActive(value >= 1 && isAvatar);
  // A card's charm is written in plain digits, an outfit's as other amounts are.
  (isAvatar ? _avatarParam : _cardParam)
      ->SetText(
          formats::Amount(value, isAvatar ? formats::Digits::Grouped : formats::Digits::Plain));
}

void TouchGameRewardModalController::Describe(Schema<TouchGameRewardModalController>& schema) {
  using Self = TouchGameRewardModalController;
  schema.Optional("_foremostCanvasController", &Self::_foremostCanvasController);
  schema.Field("_modal", &Self::_modal);
  schema.Field("_bonusTitle", &Self::_bonusTitle);
  schema.Field("_bonusItemName", &Self::_bonusItemName);
  schema.Field("_bonusItemParamView", &Self::_bonusItemParamView);
  schema.Field("_thumbnailImage", &Self::_thumbnailImage);
  schema.Optional("_bonusDataLoader", &Self::_bonusDataLoader);
  schema.Handler("HandleModalButtons", &Self::HandleModalButtons);
}

// Every status other than Done counts as preparing, and the wait in Show has no time limit of its
// own.
bool TouchGameRewardModalController::IsBonusDataPreparing() const {
  return _bonusDataLoader->GetInitStatus() != BonusRewardSource::InitStatus::Done;
}

// The list is taken by value, since the routine goes on across many frames and needs its own copy.
// The wait for the loader comes first even for an empty list, which then goes straight to the
// closing.
Routine TouchGameRewardModalController::Show(std::vector<BonusItem> bonuses) {
  co_await While([this] { return IsBonusDataPreparing(); });
  for (const BonusItem& bonus : bonuses) {
    // Cleared before the reward is set up, not after: the press that ended the previous reward
    // must not count again, while one made before ShowBonusOne returns is kept.
    _goNext = false;
    co_await ShowBonusOne(bonus);
    co_await Until([this] { return _goNext; });
  }
  if (_isForOneShowing) {
    _modal->CloseDestroy();
    co_return;
  }
  _modal->Close();
}

Routine TouchGameRewardModalController::Show(Ref<BonusRewardSource> loader,
                                             std::vector<BonusItem> bonuses) {
  // The loader and the flag must be in place before the other overload starts, as it asks the
  // loader for its status at once. Nothing lowers the flag again, which fits a dialog that is
  // destroyed at the end.
  _bonusDataLoader = loader;
  _isForOneShowing = true;
  co_await Show(std::move(bonuses));
}

// Everything after the thumbnail waits for it to load, so on the first reward the modal comes up
// with its picture, name and charm already set. While later rewards load in a shared dialog, the
// new title already stands above the old picture.
Routine TouchGameRewardModalController::ShowBonusOne(BonusItem bonus) {
  _bonusTitle->SetText(bonus.Title);
  co_await _bonusDataLoader->LoadItemThumbnail(_thumbnailImage, bonus.Item);
  _bonusItemName->SetText(_bonusDataLoader->GetDisplayPresentName(bonus.Item));
  _bonusItemParamView->Show(*_bonusDataLoader, bonus.Item);
  if (_isForOneShowing) {
    // Called for each reward without asking whether the modal is up, whereas the shared dialog
    // below is put up once and then just gets new contents.
    _modal->Show_NoActiveCheck();
    co_return;
  }
  // Whether the dialog itself is up decides, whatever else the canvas shows.
  if (!_modal->IsShowing()) _foremostCanvasController->ShowModal(_modal);
}

// Just releases the wait in Show, whichever button it was. The modal stays up between rewards, and
// Show closes it after the last.
void TouchGameRewardModalController::HandleModalButtons(Ref<Modal>, int) { _goNext = true; }

}  // namespace meridian::collect_event::touch_game
