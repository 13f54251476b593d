/*
 * Fills the dialogs of a partner change and passes the player's answers on. The confirm dialog
 * hands the keeper and the reset flag to CharaDetailViewController, which opens the attention
 * dialog next or, in the tutorial, sends the change at once. After the change the complete dialog
 * leads to the player's home page or, in the tutorial, to the guide's farewell. The dialogs keep
 * only the keeper and flag of their latest Init, so Init has to run before each showing.
 */
#include "scenes/itembox/partner/change_partner_modals.h"

#include "core/title/tutorial_scene_branch.h"
#include "core/user/user_config.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "scenes/home/my_page_scene.h"
#include "scenes/itembox/partner/chara_detail_view_controller.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian::partner {

MERIDIAN_COMPONENT(CharaOutlineModalController);
MERIDIAN_COMPONENT(ChangePartnerConfirmModalController);
MERIDIAN_COMPONENT(ChangePartnerAttentionModalController);
MERIDIAN_COMPONENT(ChangePartnerCompleteModalController);
MERIDIAN_COMPONENT(TutorialChangePartnerCompleteModalController);

void CharaOutlineModalController::Describe(Schema<CharaOutlineModalController>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_outlineImage", &CharaOutlineModalController::_outlineImage);
}

// OnTouchEndOutlineButton calls this through OpenWhenLoaded, which holds it back until the outline
// picture has arrived.
void CharaOutlineModalController::Init(const Chara& chara) {
  SetPicture(_outlineImage, *chara.TextureOutline);
}

void ChangePartnerConfirmModalController::Describe(
    Schema<ChangePartnerConfirmModalController>& schema) {
  using Self = ChangePartnerConfirmModalController;
  schema.Inherit<Modal>();
  schema.Field("_charaThumbnailImage", &Self::_charaThumbnailImage);
  schema.Field("_continueButtonText", &Self::_continueButtonText);
  schema.Field("_charaInfoText", &Self::_charaInfoText);
  schema.Field("_confirmText", &Self::_confirmText);
  schema.Field("_nonInterrputionAttentionText", &Self::_nonInterrputionAttentionText);
  schema.Field("_detailController", &Self::_detailController);
  // The strings are independent of the member names, as the missing underscore and the capital
  // show here, so renaming a member must leave them as they are.
  schema.Field("InterruptionComponents", &Self::_interruptionComponents);
  schema.Field("NonInterruptionComponents", &Self::_nonInterruptionComponents);
  schema.Handler("ConfirmChangeChara", &Self::ConfirmChangeChara);
}

// Reads the thumbnail without waiting; OnTouchEndConfirmButton has made sure of it through
// OpenWhenLoaded.
void ChangePartnerConfirmModalController::Init(CharaPtr chara, bool isInTutorial) {
  SetPicture(_charaThumbnailImage, *chara->TextureThumbnail);
  _charaInfoText->SetText(chara->description + "\n" + chara->attribute + "\n" +
                          chara->charaFullname);
  _confirmText->SetText(Localize("CHANGE_PARTNER_CONFIRM_MESSAGE", chara->charaName));
  _nonInterrputionAttentionText->SetText(
      Localize(isInTutorial ? "CHARA_CHANGE_ATTENTION_MESSAGE_NONINTERRUPTION"
                            : "CHARA_CHANGE_ATTENTION_MESSAGE_INTERRUPTION"));

  // Exactly one of the two groups is active. Going on with a story is offered only outside the
  // tutorial and only for a keeper with interruption data; otherwise the other group shows, and
  // the chapter number in the continue text does not matter.
  const bool canContinue = !isInTutorial && chara->HasInterruptionData();
  _interruptionComponents->SetActive(canContinue);
  _nonInterruptionComponents->SetActive(!canContinue);
  _continueButtonText->SetText(
      Localize("CHARA_CHANGE_CONFIRM_CONTINUE_BUTTON", chara->currentChapterNo));
  // Moved last, since the lines above still read the parameter.
  _chara = std::move(chara);
}

// Closes itself first, so the attention dialog does not open on top of it. In the tutorial there
// is no second question and the change is requested right away; in both cases resetFlg is passed
// on unchanged.
void ChangePartnerConfirmModalController::ConfirmChangeChara(int resetFlg) {
  Close();
  if (_detailController->IsInTutorial()) {
    _detailController->ExecuteChangeChara(_chara, resetFlg);
  } else {
    _detailController->ConfirmChangeChara(_chara, resetFlg);
  }
}

void ChangePartnerAttentionModalController::Describe(
    Schema<ChangePartnerAttentionModalController>& schema) {
  using Self = ChangePartnerAttentionModalController;
  schema.Inherit<Modal>();
  schema.Field("_attentionText", &Self::_attentionText);
  schema.Field("_confirmText", &Self::_confirmText);
  schema.Field("_detailController", &Self::_detailController);
  schema.Handler("ExecuteChangeChara", &Self::ExecuteChangeChara);
}

// Builds two texts from the progress and the flag. For a keeper interrupted in chapter 3, flag 1
// asks about starting over, while flag 0 asks about going on and names chapter 3; both put a
// matching warning and a line break before the general notice. Without interruption data the
// question stays empty and the general notice stands alone.
void ChangePartnerAttentionModalController::Init(CharaPtr chara, int resetFlg) {
  std::string question;
  std::string attention;
  if (!_detailController->IsInTutorial() && chara->HasInterruptionData()) {
    const bool startsOver = resetFlg == kStartOver;
    question = startsOver ? Localize("CHARA_CHANGE_CONFIRM_RESET")
                          : Localize("CHARA_CHANGE_CONFIRM_CONTINUE", chara->currentChapterNo);
    attention =
        Localize(startsOver ? "CHARA_CHANGE_ATTENTION_RESET" : "CHARA_CHANGE_ATTENTION_CONTINUE");
    attention += "\n";
  }
  _confirmText->SetText(question);
  // Set on each Init, because the dialog is reused: a question hidden for one keeper has to come
  // back for the next.
  _confirmText->Object().SetActive(!question.empty());
  _attentionText->SetText(attention + Localize("CHARA_CHANGE_ATTENTION_FIRST_SELECT"));
  _chara = std::move(chara);
  _resetFlg = resetFlg;
}

void ChangePartnerAttentionModalController::ExecuteChangeChara() {
  // Passes a copy of the shared pointer, so the request keeps its keeper even if this dialog is
  // filled anew.
  _detailController->ExecuteChangeChara(_chara, _resetFlg);
  Close();
}

void ChangePartnerCompleteModalController::Describe(
    Schema<ChangePartnerCompleteModalController>& schema) {
  using Self = ChangePartnerCompleteModalController;
  schema.Inherit<Modal>();
  schema.Field("_charaThumbnailImage", &Self::_charaThumbnailImage);
  schema.Field("_charaInfoText", &Self::_charaInfoText);
  schema.Field("_cardObject", &Self::_cardObject);
  schema.Field("_cardThumbnailImage", &Self::_cardThumbnailImage);
  schema.Field("_cardInfoText", &Self::_cardInfoText);
  schema.Field("_completeText", &Self::_completeText);
  schema.Field("_nextButtonText", &Self::_nextButtonText);
  schema.Field("_detailController", &Self::_detailController);
  schema.Handler("GoToNext", &Self::GoToNext);
}

// The text and the voice come from the same selectedVoice object, so the words shown belong to the
// line heard. The card is not touched here: ChangePartnerApi calls SetCard or ModalReSize
// beforehand.
void ChangePartnerCompleteModalController::Init(const Chara& chara) {
  const bool isInTutorial = _detailController->IsInTutorial();
  SetPicture(_charaThumbnailImage, *chara.TextureThumbnail);
  _charaInfoText->SetText(chara.selectedVoice.GetAsString("text"));
  _completeText->SetText(Localize(isInTutorial ? "CHARA_CHANGE_COMPLETE_MODAL_MESSAGE1"
                                               : "CHARA_CHANGE_COMPLETE_MODAL_MESSAGE2",
                                  chara.charaName));
  _nextButtonText->SetText(Localize(isInTutorial ? "GO_TO_NEXT" : "GOTO_MYPAGE"));
  PlayCharaVoice(chara.selectedVoice);
}

void ChangePartnerCompleteModalController::SetCard(const JsonObject& card, const Sprite& picture) {
  SetPicture(_cardThumbnailImage, picture);
  _cardInfoText->SetText(Localize("CHARA_CHANGE_COMPLETE_CARD_INFO", card.GetAsString("name"),
                                  card.GetAsLong("rarity")));
  // Needed because an earlier change without a card may have switched the object off in
  // ModalReSize.
  _cardObject->SetActive(true);
}

void ChangePartnerCompleteModalController::ModalReSize() { _cardObject->SetActive(false); }

// Outside the tutorial this leaves the scene. In the tutorial the detail controller opens the
// farewell instead, since that dialog may first have to wait for the guide's thumbnail.
void ChangePartnerCompleteModalController::GoToNext() {
  Close();
  if (!_detailController->IsInTutorial()) return MyPageScene::ChangeScene();
  _detailController->ShowTutorialChangeCharaComplete();
}

void TutorialChangePartnerCompleteModalController::Describe(
    Schema<TutorialChangePartnerCompleteModalController>& schema) {
  using Self = TutorialChangePartnerCompleteModalController;
  schema.Inherit<Modal>();
  schema.Field("_charaThumbnailImage", &Self::_charaThumbnailImage);
  schema.Field("_charaInfoText", &Self::_charaInfoText);
  schema.Field("_buttonText", &Self::_buttonText);
  schema.Handler("GoToMypage", &Self::GoToMypage);
}

// The keeper passed in supplies only the thumbnail. The words depend on the tutorial branch and
// the player's nickname, and the voice is fixed, so they stay the same when another keeper stands
// in for the guide.
void TutorialChangePartnerCompleteModalController::Init(const Chara& chara) {
  // Decides both texts together, so that the message and the button announce the same next step.
  const bool downloadFollows = TutorialSceneBranch::IsTutorial();
  SetPicture(_charaThumbnailImage, *chara.TextureThumbnail);
  _charaInfoText->SetText(Localize(downloadFollows
                                       ? "CHARA_CHANGE_TUTORIAL_COMPLETE_MODAL_CHARA_MESSAGE_2"
                                       : "CHARA_CHANGE_TUTORIAL_COMPLETE_MODAL_CHARA_MESSAGE",
                                   UserConfig::GetNickname()));
  _buttonText->SetText(Localize(
      downloadFollows ? "CHARA_CHANGE_TUTORIAL_COMPLETE_MODAL_BUTTON_TEXT_2" : "GOTO_MYPAGE"));
  // Builds by hand the two keys that PlayCharaVoice reads, as this line does not come from a
  // keeper's master data.
  PlayCharaVoice({{"sheet", ChangePartnerConfig::TutorialVoiceSheet},
                  {"voice_cd", ChangePartnerConfig::TutorialVoiceCd}});
}

void TutorialChangePartnerCompleteModalController::GoToMypage() {
  Close();
  // The next scene is chosen by TutorialSceneBranch, not here.
  TutorialSceneBranch::ChangeScene_ChangePartner();
}

}  // namespace meridian::partner
