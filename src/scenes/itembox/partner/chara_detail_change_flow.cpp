// The part of CharaDetailViewController that makes the keeper in front the player's partner.

#include <algorithm>

#include "core/ui_manager/ui_manager.h"
#include "foundation/json/json_rows.h"
#include "foundation/log.h"
#include "net/request.h"
#include "resources/picture_paths.h"
#include "resources/resource_data_manager.h"
#include "scenes/itembox/partner/change_partner_modals.h"
#include "scenes/itembox/partner/chara_detail_view_controller.h"
#include "ui/foremost_canvas_controller.h"

namespace meridian::partner {
namespace {

/// The row of the card that came with the change, if one did.
Option<JsonObject> FindPresentCard(const Replies& replies) {
  // Follows two links: the reply's present code leads to a row of present/mst, and that row's
  // item_cd leads to the card with the same item_cd. Code "p1" may thus lead to item "i7" and on
  // to the card for "i7". An empty code is the ordinary case of no present; a missing card is
  // logged but treated alike, so the change still completes.
  const std::string code = replies.user.GetObject("chara/save").GetAsString("present_item_cd");
  if (code.empty()) return {};
  const JsonObject present = replies.master.GetObject("present/mst").GetAsDictionary(code);
  const RowsByCode cards = KeyRows(replies.master.GetRows("card/mst"), "item_cd");
  const auto card = cards.find(present.GetAsString("item_cd"));
  if (card != cards.end()) return card->second;
  LogWarning("The masters have no card for the present \"{}\"", code);
  return {};
}

}  // namespace

void CharaDetailViewController::OnTouchEndConfirmButton() {
  // The local copy pins the keeper who was tapped; the active one may change while the thumbnail
  // is still loading.
  const CharaPtr chara = _activeCharaModel;
  if (!chara->isStoryRelease && !chara->isSelected) return;
  OpenWhenLoaded(chara->TextureThumbnail, [this, chara] {
    _confirmModal->Init(chara, _isInTutorial);
    ForemostCanvasController::Instance()->ShowModal(_confirmModal);
  });
}

// Second step outside the tutorial, called by the confirm dialog; the attention dialog then calls
// ExecuteChangeChara.
void CharaDetailViewController::ConfirmChangeChara(CharaPtr chara, int resetFlg) {
  _attentionModal->Init(std::move(chara), resetFlg);
  ForemostCanvasController::Instance()->ShowModal(_attentionModal);
}

void CharaDetailViewController::ExecuteChangeChara(CharaPtr chara, int resetFlg) {
  // Both dialogs end up here, so no request goes out for a keeper whose story is not released.
  if (chara->isStoryRelease) StartRoutine(ChangePartnerApi(std::move(chara), resetFlg));
}

Routine CharaDetailViewController::ChangePartnerApi(CharaPtr chara, int resetFlg) {
  UIManager::Instance().InputNG();
  // Cancels a sample that is still waiting for the tap's sound, which could otherwise cut into the
  // line of the complete dialog.
  _voice.Stop();
  const RoutineHandle resource = StartRoutine(ChangePartnerResource());
  // A finished story is sent as a fresh start whatever the player chose: with isClear set, flag 0
  // goes out as 1.
  const JsonObject params{{"chara_cd", chara->charaCode},
                          {"reset_flg", chara->isClear ? kStartOver : resetFlg}};
  const auto replies =
      co_await RequestUserAndMaster(this, {{"chara/save", params}}, {"card/mst", "present/mst"});
  // Awaited before the check, because _hasCardPackage is settled only when this routine ends.
  co_await resource;
  if (!replies || !_hasCardPackage) co_return;  // A notice leads back to the title.

  // One of the two branches has to run on each change, since the reused dialog still has the card
  // area of the previous one.
  if (const auto card = FindPresentCard(*replies)) {
    const std::string path = GetThumbnailPath(card->GetAsString("card_cd"));
    const Sprite picture = co_await _packageCard.LoadSprite(path);
    _completeModal->SetCard(*card, picture);
  } else {
    _completeModal->ModalReSize();
  }
  _completeModal->Init(*chara);
  ForemostCanvasController::Instance()->ShowModal(_completeModal);
  // Input returns only once the complete dialog has been handed over for showing.
  UIManager::Instance().InputOK();
}

Routine CharaDetailViewController::ChangePartnerResource() {
  _hasCardPackage = co_await LoadPackage({_packageCard});
}

void CharaDetailViewController::ShowTutorialChangeCharaComplete() {
  // The projection reads charaCode through the shared pointers. If the guide is not on offer, the
  // active keeper lends his thumbnail, so the tutorial can still go on.
  const auto found =
      std::ranges::find(Pages(), ChangePartnerConfig::TutorialCharaCd, &Chara::charaCode);
  if (found == Pages().end()) LogWarning("The guide is not among the keepers on offer");
  const CharaPtr guide = found == Pages().end() ? _activeCharaModel : *found;
  OpenWhenLoaded(guide->TextureThumbnail, [this, guide] {
    _tutorialCompleteModal->Init(*guide);
    ForemostCanvasController::Instance()->ShowModal(_tutorialCompleteModal);
  });
}

}  // namespace meridian::partner
