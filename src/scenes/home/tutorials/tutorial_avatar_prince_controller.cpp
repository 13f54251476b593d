/*
 * Lets the player pick a character on the tutorial's pages and saves the choice when the last page
 * comes up. A tap on a character sets the code inherited from the base, which the save, the avatar
 * picture and the voice then share. The base's own last step waits until the save has called back.
 */
#include "scenes/home/tutorials/tutorial_avatar_prince_controller.h"

#include "foundation/json/json_rows.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "sound/voice.h"

namespace meridian::tutorial {

MERIDIAN_COMPONENT(TutorialAvatarPrinceController);

void TutorialAvatarPrinceController::Describe(Schema<TutorialAvatarPrinceController>& schema) {
  using Self = TutorialAvatarPrinceController;
  schema.Inherit<TutorialControllerBase>();
  schema.Field("imagesSelected", &Self::_imagesSelected);
  schema.Field("CharaButtons", &Self::_charaButtons);
  schema.Field("textCharaName", &Self::_textCharaName);
  schema.Field("buttonDetermine", &Self::_buttonDetermine);
  schema.Handler("OnCharaButton", &Self::OnCharaButton);
}

void TutorialAvatarPrinceController::Awake() {
  TutorialControllerBase::Awake();
  // Stays disabled until OnCharaButton has set a character.
  _buttonDetermine->SetInteractable(false);
  StartRoutine(LoadCharacters());
}

Routine TutorialAvatarPrinceController::LoadCharacters() {
  const auto reply = co_await RequestMaster(this, {"chara/mst"});
  if (!reply) co_return;
  _listCharaMaster = reply->GetRows("chara/mst");
  if (!co_await LoadPackage({_packageChara, _packageStoryVoice})) co_return;
  for (std::size_t i = 0; i < _charaButtons.size(); ++i) {
    // Buttons are matched to characters by position: index 0 loads "/1/thumbnail/avatar.png".
    co_await _packageChara.LoadSprite(_charaButtons[i],
                                      fmt::format("/{}/thumbnail/avatar.png", i + 1));
  }
}

void TutorialAvatarPrinceController::ForceOpenModal(Type type, Callback<> onClose, bool forceOpen) {
  TutorialControllerBase::ForceOpenModal(type, std::move(onClose), forceOpen);
  // 0 lies below CharaCodeMin, so it matches no mark and clears them all.
  MarkSelected(0);
}

void TutorialAvatarPrinceController::MarkSelected(int charaCode) {
  // The marks must be listed in code order from CharaCodeMin: for code 3 only the third is active.
  int code = CharaCodeMin;
  for (const Ref<Image>& mark : _imagesSelected) mark->Object().SetActive(code++ == charaCode);
}

void TutorialAvatarPrinceController::OnCharaButton(int charaCode) {
  _characterCode = charaCode;
  _buttonDetermine->SetInteractable(true);
  MarkSelected(charaCode);

  const JsonObject row = FindRow(_listCharaMaster, "chara_cd", std::to_string(charaCode));
  // A missing row is only logged; the character stays chosen and can still be saved.
  if (row.empty()) LogWarning("The character master has no {}", charaCode);
  for (const Ref<Text>& label : _textCharaName) label->SetText(row.GetAsString("chara_fullname"));
}

void TutorialAvatarPrinceController::LastModal() {
  // The base version is not called here but in OnAvatarSaved, so the tutorial is not recorded as
  // read before the character is saved.
  _saveAvatar(std::to_string(_characterCode),
              {this, &TutorialAvatarPrinceController::OnAvatarSaved});
}

void TutorialAvatarPrinceController::OnAvatarSaved() {
  ShowAvatarImage();
  if (HasCharacter()) {
    _packageStoryVoice.AddCueSheet();
    Speak(fmt::format("VOICE_STORY/{}{}", _characterCode, AvatarVoiceID));
  }
  TutorialControllerBase::LastModal();
}

}  // namespace meridian::tutorial
