/*
 * Runs the result scene after a draw. It takes the result from the scene's parameter, fetches the
 * player's status and the gacha anew, and fills either the view for one prize or the one for
 * several. The screen stays covered until that view is bound; only then do the turning of traded
 * prizes and the sound start. The buttons lead on to the present box, the saved stories or an
 * event notice.
 */
#include "scenes/gacha/gacha_result_controller.h"

#include "core/ui_manager/header_controller.h"
#include "core/ui_manager/ui_manager.h"
#include "net/request.h"
#include "platform/text/text.h"
#include "scenes/collection/collection_entries.h"
#include "scenes/gacha/gacha_entries.h"
#include "scenes/gacha/gacha_top_controller.h"
#include "scenes/gacha/lottery/gacha_draw.h"
#include "scenes/gacha/lottery/gacha_result_views.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/dialogs.h"

namespace meridian {

MERIDIAN_COMPONENT(GachaResultController);

namespace {

constexpr char kResultSound[] = "BUILDIN_SE/2012";

}  // namespace

// The names tie the scene's data to these members and button handlers, so renaming one here also
// needs the scene's data changed.
void GachaResultController::Describe(Schema<GachaResultController>& schema) {
  using Self = GachaResultController;
  schema.Field("_gemFreeText", &Self::_gemFreeText);
  schema.Field("_gemPurchasedText", &Self::_gemPurchasedText);
  schema.Field("_goldText", &Self::_goldText);
  schema.Field("_medalText", &Self::_medalText);
  schema.Field("_resultOne", &Self::_resultOne);
  schema.Field("_resultTen", &Self::_resultTen);
  schema.Field("_communicator", &Self::_communicator);
  schema.Field("_announceEventModal", &Self::_announceEventModal);
  schema.Handler("OnPressPresentButton", &Self::OnPressPresentButton);
  schema.Handler("OnPressStoryButton", &Self::OnPressStoryButton);
  schema.Handler("OnPressAnnounceBtn", &Self::OnPressAnnounceBtn);
}

Routine GachaResultController::Start() {
  co_await CoverScreen();
  const auto param = GetSceneParam<SceneParam>();
  // Without a result and its gacha there is nothing to show, so the scene goes back to the top of
  // the lottery.
  if (!param || !param->gachaResult || !param->gachaResult->gacha) {
    GachaTopController::ChangeScene();
    co_return;
  }
  _gachaResult = param->gachaResult;
  // Reports the draw as seen, so that the next visit does not show it again.
  const RequestParam list("gacha/list", {{"seen_exec_id", _gachaResult->ExecId}});
  const auto replies = co_await RequestUserAndMaster(this, {list, "user/statusmin"},
                                                     {"present/mst", "card/mst", "avatar/mst"});
  if (!replies) co_return;  // A notice leads back to the title.

  const JsonObject gachaList = replies->user.GetObject("gacha/list");
  _communicator->SetUserStatus(
      gacha::UserStatus::FromJson(replies->user.GetObject("user/statusmin"), gachaList));
  // A reference to the status that the communicator now holds, so it must be set before this line.
  const gacha::UserStatus& status = _communicator->GetUserStatus();
  gacha::SetGachaStatusText(status, {_gemFreeText, _gemPurchasedText, _goldText, _medalText});
  const auto masters = gacha::Masters::FromReply(replies->master);

  // The gacha from before the draw is the fallback when the new list no longer offers it.
  // Otherwise the new row replaces it, so that values such as the draw count, and the message
  // built on it, are current.
  std::shared_ptr<Gacha> shown = _gachaResult->gacha;
  for (const JsonObject& row : gachaList.GetAsArray("gacha_list")) {
    if (row.GetAsString("gacha_cd") != shown->Code) continue;
    shown = std::make_shared<Gacha>(Gacha::FromJson(row, masters));
    break;
  }
  // Exactly one prize picks the single view; any other number, even none, picks the other.
  const bool isOne = _gachaResult->Presents.size() == 1;
  _resultOne->Object().SetActive(isOne);
  _resultTen->Object().SetActive(!isOne);
  _communicator->SetGacha(shown);
  co_await (isOne ? _resultOne : _resultTen)->Bind(shown, _gachaResult->Presents, status);

  co_await SetUpHeader("GACHA_RESULT_TITLE");
  UIManager::Instance().Header()->SetOnClickBack([] { GachaTopController::ChangeScene(); });
  // Both views are told to start, but the one that is switched off returns at once.
  Reveal({this, [this] {
            _resultOne->StartTradeImageAnimation();
            _resultTen->StartTradeImageAnimation();
          }});
  GetSound().Play(SoundChannelKind::Se, kResultSound);
}

// Opens the present box where the prizes went: 1 stands for the cards, 0 opens tab 0, and any
// other value leads to the avatar items.
void GachaResultController::OnPressPresentButton() {
  const int tab = gacha::PresentBoxTabFor(*_gachaResult);
  if (tab == 1) return PresentBoxEntry::ChangeSceneAndSwitchCard();
  if (tab == 0) return PresentBoxEntry::ChangeScene(0);
  PresentBoxEntry::ChangeSceneAndSwitchAvatar();
}

void GachaResultController::OnPressStoryButton() { CollectionSavedStoryEntry::ChangeScene({}, 0); }

void GachaResultController::OnPressAnnounceBtn() {
  const auto modal = CreateDialog<Modal>(_announceEventModal);
  ShowUntilClosed(modal);
}

}  // namespace meridian
