/*
 * Shows what a play earned in a fixed order: fill the texts, wait for the card, settle the collect
 * event and the footer, reveal, then start the sounds. A subclass fills a `ResultShow` and awaits
 * `Present`. The end of the jingle reaches `OnJingleEnd`, which starts the music; `_seCode` and
 * `_jingleListener` link the two. A failed request in `ShowCollectEvent` ends `Present` before the
 * reveal.
 */
#include "scenes/minigame/result/result_screen.h"

#include "core/screen.h"
#include "events/notices/main_part_scene_component.h"
#include "events/notices/modeless_launcher.h"
#include "foundation/text/format.h"
#include "net/request.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "scenes/home/fever_ribbons.h"
#include "scenes/minigame/minigame_views.h"
#include "sound/mixer_sound_player.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian {
namespace {

constexpr char kJingleSheet[] = "BUILDIN_SE";

std::string Number(int64_t value) { return Format("{0:#,0}", value); }

std::string DescribeAfter(int64_t after, int64_t gained) {
  return Localize("MINIGAME_RESULT_AFTER_FORMAT", Number(after), Number(gained));
}

}  // namespace

// The `Optional` fields are tested for presence before `Present` or `OnJingleEnd` uses them. The
// others are used without a test, so a screen has to supply them.
void ResultScreen::Describe(Schema<ResultScreen>& schema) {
  using Self = ResultScreen;
  schema.Field("_minigameButton", &Self::_minigameButton);
  schema.Field("_bonusMinigameButton", &Self::_bonusMinigameButton);
  schema.Field("_beforeGoldAmountText", &Self::_beforeGoldAmountText);
  schema.Field("_afterGoldAmountText", &Self::_afterGoldAmountText);
  schema.Field("_beforeMinigamePointText", &Self::_beforeMinigamePointText);
  schema.Field("_afterMinigamePointText", &Self::_afterMinigamePointText);
  schema.Optional("_resultMessageImage", &Self::_resultMessageImage);
  schema.Field("_resultBGImage", &Self::_resultBGImage);
  schema.Field("_resultMessageText", &Self::_resultMessageText);
  schema.Optional("_excellentCountController", &Self::_excellentCountController);
  schema.Optional("_mixerSoundPlayer", &Self::_mixerSoundPlayer);
  schema.Optional("_grantBonusModal", &Self::_grantBonusModal);
  schema.Handler("OnButtonNextScene", &Self::OnButtonNextScene);
}

Routine ResultScreen::Present(ResultShow show) {
  GetSound().Stop(SoundChannelKind::Bgm, true);
  _minigameButton->SetActive(!show.toBonus);
  _bonusMinigameButton->SetActive(show.toBonus);
  _resultMessageText->SetText(show.resultText);
  // The amount before the play is derived: a total of 1,500 after a gain of 200 shows 1,300.
  _beforeGoldAmountText->SetText(Number(show.afterGold - show.addGold));
  _afterGoldAmountText->SetText(DescribeAfter(show.afterGold, show.addGold));
  _beforeMinigamePointText->SetText(Number(show.afterPoints - show.addPoints));
  _afterMinigamePointText->SetText(DescribeAfter(show.afterPoints, show.addPoints));
  if (_resultMessageImage && !show.titleSprite.empty()) {
    _resultMessageImage->SetSprite(Sprite::Load(show.titleSprite));
    _resultMessageImage->SetNativeSize();
  }
  // The card is asked for only once its resource is loaded. An empty sprite then leaves the
  // background as it was.
  co_await Until(show.isCardLoaded);
  if (const Sprite card = show.card()) _resultBGImage->SetSprite(card);
  // A count of 0 is still applied; only an absent one leaves the row alone.
  if (_excellentCountController && show.crowns) {
    _excellentCountController->SetExcellentCount(*show.crowns);
  }
  if (!co_await ShowCollectEvent(show.reportsCollectItems, show.timestamp)) co_return;
  co_await SetUpFooter();
  Reveal();

  GetSound().Stop(SoundChannelKind::Voice, true);
  if (!show.voiceSheet.empty() && !show.voiceCode.empty()) {
    GetSound().AddCueSheet(show.voiceSheet);
    GetSound().Play(SoundChannelKind::Voice, show.voiceSheet + "/" + show.voiceCode);
  }
  // The code and the listener are set before the jingle plays, so that its end is heard and can be
  // matched.
  _seCode = show.jingleCode;
  _jingleListener = GetSound().CompletionDelegate.AddListener(this, &ResultScreen::OnJingleEnd);
  GetSound().Play(SoundChannelKind::Se, std::string(kJingleSheet) + "/" + _seCode);
  if (show.grantsItem && _grantBonusModal) CreateDialog<Modal>(_grantBonusModal)->Show();
}

Task<bool> ResultScreen::ShowCollectEvent(bool reportsItems, int64_t timestamp) {
  Option<Response> gains;
  if (reportsItems) {
    gains = co_await RequestUser(this, {"collect/item/info"});
    if (!gains) co_return false;
  }
  // The ribbons are set up even when no items were asked for; the announcement needs the reply.
  co_await SetUpAndShowFeverRibbons(GetComponent<CollectEventMainPartSceneComponent>(), timestamp);
  if (gains) co_await CollectEventModelessLauncher::Launch(this, *gains);
  co_return true;
}

/// The scene's music waits for the jingle; another cue ending, such as the voice, changes nothing.
void ResultScreen::OnJingleEnd(const std::string& cue) {
  // A screen that is no longer active gives up its subscription, so a late jingle starts no music
  // there.
  if (!Object().IsActive()) return _jingleListener.Dispose();
  if (cue != _seCode) return;
  _jingleListener.Dispose();
  if (_mixerSoundPlayer) StartRoutine(_mixerSoundPlayer->PlayBgm());
}

void ResultScreen::OnDestroy() {
  // The subscription goes first, so that stopping the jingle does not call back into a screen
  // being destroyed.
  _jingleListener.Dispose();
  GetSound().Stop(SoundChannelKind::Se, true);
  GetSound().Stop(SoundChannelKind::Voice, true);
}

}  // namespace meridian
