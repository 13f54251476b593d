/*
 * Fills the login stamp board while it is invisible, then shows it, plays the jingle and, after
 * the screen's fade-in, speaks today's line. `InitAndShow` drives this: it waits for the campaign
 * picture and for one routine per panel. The routine of today's panel also fills the large
 * present, the partner and the voice names that `CallVoice` reads later. Closing tells the caller
 * first and then fades the popup out.
 */
#include "scenes/profile/login_bonus/login_bonus_control.h"

#include "foundation/log.h"
#include "foundation/text/format.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "resources/picture_paths.h"
#include "scenes/profile/profile_entries.h"
#include "sound/buildin_sheets.h"
#include "sound/mixer_sound_sub_system.h"
#include "sound/voice.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian {
namespace {

constexpr float kCloseSeconds = 0.25f;

}  // namespace

MERIDIAN_COMPONENT(LoginBunusItemControl);
MERIDIAN_COMPONENT(LoginBonusControl);

void LoginBunusItemControl::Describe(Schema<LoginBunusItemControl>& schema) {
  schema.Field("itemImage", &LoginBunusItemControl::_itemImage);
  schema.Field("counterTextObject", &LoginBunusItemControl::_counterText);
  schema.Field("nextImageObject", &LoginBunusItemControl::_nextImageObject);
  schema.Field("clearImageObject", &LoginBunusItemControl::_clearImageObject);
}

// A single present shows no number: a count of 1 gives an empty text, 3 gives "+3".
void LoginBunusItemControl::SetItem(const Sprite& sprite, float count) {
  SetPicture(_itemImage, sprite);
  _counterText->SetText(count > 1 ? Format("+{0}", count) : "");
}

void LoginBunusItemControl::SetMarks(bool isCleared, bool isNext) {
  _clearImageObject->SetActive(isCleared);
  _nextImageObject->SetActive(isNext);
}

void LoginBonusControl::Describe(Schema<LoginBonusControl>& schema) {
  schema.Field("loginBonusItems", &LoginBonusControl::_loginBonusItems);
  schema.Field("guideImage", &LoginBonusControl::_guideImage);
  schema.Field("partnerImage", &LoginBonusControl::_partnerImage);
  schema.Field("todayItem", &LoginBonusControl::_todayItem);
  schema.Field("countText", &LoginBonusControl::_countText);
  schema.Field("partnerText", &LoginBonusControl::_partnerText);
  schema.Field("todayItemText", &LoginBonusControl::_todayItemText);
  schema.Handler("Close", &LoginBonusControl::Close);
  schema.Handler("OnClickHistory", &LoginBonusControl::OnClickHistory);
}

Routine LoginBonusControl::InitAndShow(home::LoginStamp model, Packages packages,
                                       Ref<Image> panelImage, Callback<> closeCallback) {
  _packages = std::move(packages);
  _panelImage = panelImage;
  _closeCallback = std::move(closeCallback);
  const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
  // The object must be active for its routines to run, so transparency hides the half-filled
  // board, and taps are refused until it is complete.
  group->SetAlpha(0);
  group->SetInteractable(false);
  _countText->SetText(Localize("DAY_COUNT", model.GetDay()));
  SetPicture(_panelImage, co_await _packages.stamp.RequestLoadPanelImageAsync(model.Code));
  co_await BindPanels(model);
  _guideImage->SetActive(model.LoopFlg);

  GetSound().Stop(SoundChannelKind::Se);
  GetSound().Play(SoundChannelKind::Se, BuildinSeSheet::LOGINSTAMP_GET);
  group->SetAlpha(1);
  group->SetInteractable(true);
  // Turned on only here, once the campaign's picture is set and the board is ready.
  _panelImage->Object().SetActive(true);
  // The voice waits for the fade; by then `BindPanels` has finished, so the sheet and cue names
  // are settled.
  UIManager::Instance().FadeIn({this, &LoginBonusControl::CallVoice});
}

Routine LoginBonusControl::BindPanels(home::LoginStamp model) {
  std::vector<RoutineHandle> bindings;
  int no = 0;
  for (const Ref<LoginBunusItemControl>& cell : _loginBonusItems) {
    // Panels are numbered from 1. The number advances before the check for an empty slot, so with
    // slot 3 empty the fourth cell still shows panel 4.
    const Panel* panel = model.FindPanel(++no);
    if (!cell) continue;
    cell->Object().SetActive(panel != nullptr);
    if (panel) bindings.push_back(StartRoutine(BindPanel(cell, *panel, model.GetDay())));
  }
  // All the loads are started before the first is awaited, so they overlap instead of queueing,
  // and the board is complete when this returns.
  for (const RoutineHandle& binding : bindings) co_await binding;
}

// On day 3, panels 1 to 3 are marked as cleared and panel 4 as next; only panel 3 goes on to fill
// today's part. The arguments are taken by value because the routine outlasts the loop step that
// starts it.
Routine LoginBonusControl::BindPanel(Ref<LoginBunusItemControl> cell, Panel panel, float day) {
  const Sprite thumbnail = co_await LoadThumbnail(panel.present);
  cell->SetItem(thumbnail, panel.present.ItemCount);
  cell->SetMarks(day >= panel.No, day + 1 == panel.No);
  if (day != panel.No) co_return;

  _todayItem->SetItem(thumbnail, panel.present.ItemCount);
  _todayItemText->SetText(panel.present.item.Name);
  _partnerText->SetText(panel.VoiceText);
  _voiceSheet = panel.Sheet;
  _voiceSheetAndCue = panel.Sheet + "/" + panel.VoiceCode;
  SetPicture(_partnerImage, co_await _packages.stamp.RequestLoadPanelStandPictureAsync(
                                panel.StandPicCode, panel.CharaCode));
}

Task<Sprite> LoginBonusControl::LoadThumbnail(home::LoginStamp::Present present) const {
  if (present.item.resourceName.empty()) {
    LogWarning("The login present '{}' of type '{}' has no picture", present.ItemCode,
               present.ItemType);
    co_return Sprite();
  }
  // Items are the default, so a present that is neither an avatar nor a card looks for its
  // thumbnail in the item package.
  PackageDataRequest package = _packages.item;
  if (present.ItemType == present.TYPE_AVATAR) package = _packages.avatar;
  if (present.ItemType == present.TYPE_CARD) package = _packages.card;
  co_return co_await package.LoadSprite(GetThumbnailPath(present.item.resourceName));
}

void LoginBonusControl::CallVoice() {
  // The name stays empty when no panel matched today or its panel names no sheet; the popup is
  // then silent.
  if (_voiceSheet.empty()) return;
  LogInfo("play voice: {}", _voiceSheetAndCue);
  GetSound().AddCueSheet(_voiceSheet, _packages.voice.GetBinder());
  Speak(_voiceSheetAndCue);
}

void LoginBonusControl::Close() {
  _closeCallback();
  const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
  // Refuses further taps during the quarter-second fade, so that a second one cannot run the
  // callback again. The object is switched off only when the fade has ended.
  group->SetInteractable(false);
  _panelImage->Object().SetActive(false);
  TweenAlpha(group, 0, kCloseSeconds).OnComplete({this, [this] { Object().SetActive(false); }});
}

void LoginBonusControl::OnClickHistory() { LoginBonusHistoryEntry::ChangeScene(); }

}  // namespace meridian
