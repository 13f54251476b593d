/*
 * Leads a new player from typing a nickname to the prologue. SubmitName checks the name locally,
 * and Save sends it and opens the confirmation. From there ChangeName goes back to the field,
 * while StartGame stores the name in the user config and shows the start popup, from which
 * StartPrologueStory moves on. _savedName carries the accepted name between these steps.
 */
#include "scenes/profile/name_entry/name_entry_scene_controller.h"

#include "core/screen.h"
#include "core/user/user_config.h"
#include "scenes/profile/name_entry/name_entry_views.h"
#include "scenes/profile/nickname_check.h"
#include "scenes/profile/save_name.h"
#include "scenes/story/prologue/prologue_story_scene_controller.h"
#include "ui/localize.h"

namespace meridian {

MERIDIAN_COMPONENT(NameEntrySceneController);

void NameEntrySceneController::ChangeScene() {
  EnterScene("NameEntryScene", {}, {.addToHistory = false});
}

void NameEntrySceneController::Describe(Schema<NameEntrySceneController>& schema) {
  using Self = NameEntrySceneController;
  schema.Field("_nameEntry", &Self::_nameEntry);
  schema.Field("_confirmName", &Self::_confirmName);
  schema.Field("_startPopup", &Self::_startPopup);
  schema.Handler("SubmitName", &Self::SubmitName);
  schema.Handler("ChangeName", &Self::ChangeName);
  schema.Handler("StartGame", &Self::StartGame);
  schema.Handler("StartPrologueStory", &Self::StartPrologueStory);
}

Routine NameEntrySceneController::Start() {
  co_await RemoveBars();
  Reveal();
}

void NameEntrySceneController::SubmitName() {
  const std::string name = _nameEntry->GetPlayerName();
  const NicknameFault fault = CheckNickname(name);
  if (fault == NicknameFault::None) {
    StartRoutine(Save(name));
    return;
  }
  // For this fault the field is emptied; after the others the text stays, so the player can
  // correct it.
  if (fault == NicknameFault::Surrogate) _nameEntry->ClearPlayerName();
  _nameEntry->SetErrorText(Localize(GetCautionKey(fault)));
}

// Input is blocked from here until the reply has been handled, so the name cannot be sent twice.
// The name is a copy, since the routine outlives SubmitName.
Routine NameEntrySceneController::Save(std::string name) {
  UIManager::Instance().InputNG();
  const SaveName outcome = co_await SaveName::Request(this, name);
  if (outcome.IsSucceeded) {
    _savedName = name;
    _confirmName->Show(name);
  } else if (outcome.IsRecoverable) {
    _nameEntry->SetErrorText(outcome.ErrorMessage);
  } else {
    // Returns without InputOK, so input stays blocked while the scene is being left.
    co_return;  // A notice leads back to the title.
  }
  UIManager::Instance().InputOK();
}

void NameEntrySceneController::ChangeName() { _confirmName->Close(); }

void NameEntrySceneController::StartGame() {
  // The config gets the name only now, when the player has confirmed it; a name changed after
  // saving never reaches it.
  UserConfig::SetNickname(_savedName);
  _nameEntry->Object().SetActive(false);
  _confirmName->Object().SetActive(false);
  _startPopup->Show(_savedName);
}

void NameEntrySceneController::StartPrologueStory() {
  story::PrologueStorySceneController::ChangeScene(-1);
}

}  // namespace meridian
