/*
 * Shows what was just read between two prologue tickets, or asks whether to resume a suspended
 * one, then hands over to the scene controller for the next ticket. SetUp has to run before Start,
 * which reads _next. Two steps are kept apart: _next.TutorialId, where the last reading began, is
 * compared with the suspend record, while _statusTutorialId, fetched from the server, picks the
 * picture and the chapter number and goes with the next ticket. The screen is revealed once Start
 * has finished loading.
 */
#include "scenes/story/prologue/prologue_story_complete_controller.h"

#include <algorithm>

#include "core/screen.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/itembox/partner/change_partner_controller.h"
#include "scenes/story/prologue/prologue_dialogs.h"
#include "scenes/story/prologue/tutorial_requests.h"
#include "ui/localize.h"

namespace meridian::story {
namespace {

/// The step after n tickets is this plus n.
constexpr int kStepBeforeFirstTicket = 999;

}  // namespace

MERIDIAN_COMPONENT(PrologueStoryCompleteController);

void PrologueStoryCompleteController::Describe(Schema<PrologueStoryCompleteController>& schema) {
  using Self = PrologueStoryCompleteController;
  schema.Field("_header", &Self::_header);
  schema.Field("_content", &Self::_content);
  schema.Field("_dialog", &Self::_dialog);
  schema.Field("_resumeDialog", &Self::_resumeDialog);
  schema.Optional("_skipConfirmDialog", &Self::_skipConfirmDialog);
  schema.Field("_prologueCountText", &Self::_prologueCountText);
  schema.Field("_readEndText", &Self::_readEndText);
  schema.Field("_skipButton", &Self::_skipButton);
  schema.Field("_nextButtonText", &Self::_nextButtonText);
  schema.Handler("GotoNextScene", &Self::GotoNextScene);
  schema.Handler("SkipPrologue", &Self::SkipPrologue);
  schema.Handler("RespondToResumeButton", &Self::RespondToResumeButton);
}

void PrologueStoryCompleteController::SetUp(Ref<PrologueStorySceneController> controller,
                                            PrologueTicket next) {
  _controller = controller;
  _next = std::move(next);
}

Routine PrologueStoryCompleteController::Start() {
  co_await RemoveBars();
  if (!co_await LoadPackage({_pictures})) co_return;  // A notice leads back to the title.
  const auto status = co_await UserStatusminRequest::Request(this);
  if (!status) co_return ReturnToTitle();
  _statusTutorialId = status->GetAsInt("tutorial_id");

  // Step 1 with a matching record means that the first ticket was broken off, so there is no
  // completed one to show. At a later step the completion comes first and GotoNextScene asks.
  if (_next.TutorialId == SaveTutorialId::kPrologueNotBegun && WillConfirmResume()) {
    ShowResumeQuestion();
  } else {
    co_await ShowCompletion(status->GetAsString("chara_cd"));
  }
  Reveal();
}

Routine PrologueStoryCompleteController::ShowCompletion(std::string charaCode) {
  _dialog->SetActive(true);
  const std::string folder = "/" + charaCode + "/complete_ticket/";
  co_await _pictures.LoadSprite(_header, folder + "title.png");
  _header->SetNativeSize();
  // Step 1002, for example, loads 1002.png from the character's folder.
  co_await _pictures.LoadSprite(_content, folder + std::to_string(_statusTutorialId) + ".png");

  _prologueCountText->SetText(Localize("CHAPTER_NO", GetPrologueCount()));
  _readEndText->SetText(Localize("COMPLETE_PROLOGUE_STORY", GetPrologueCount()));
  if (_next.TicketCode.empty()) {
    _skipButton->SetActive(false);
    _nextButtonText->SetText(Localize("GO_TO_CHANGE_PARTNER_SCENE"));
  }
}

void PrologueStoryCompleteController::ShowResumeQuestion() {
  _dialog->SetActive(false);
  _resumeDialog->SetActive(true);
}

bool PrologueStoryCompleteController::WillConfirmResume() const {
  const auto record = PrologueStorySceneController::FindSuspendedReading();
  return record && record->TicketNoInChapter == _next.TutorialId;
}

int PrologueStoryCompleteController::GetPrologueCount() const {
  // Step 1 is raised to 1000 and gives 1; step 1002 gives 3.
  return std::max(_statusTutorialId, kStepBeforeFirstTicket + 1) - kStepBeforeFirstTicket;
}

void PrologueStoryCompleteController::GotoNextScene() {
  // Finishing a ticket removes the record, so the question comes up here for a reading that was
  // suspended earlier, not for the one just completed.
  if (WillConfirmResume()) return ShowResumeQuestion();
  if (_next.TicketCode.empty()) return ChangePartnerController::ChangeScene();
  StartRoutine(Play(_statusTutorialId));
}

void PrologueStoryCompleteController::RespondToResumeButton(Ref<Modal>, int index) {
  // With the record gone the player finds no scene to resume and starts at the ticket's first one.
  if (index == ResumeStoryFromTopButtonIndex) TicketProgression::Remove();
  StartRoutine(Play(_next.TutorialId));
}

Routine PrologueStoryCompleteController::Play(int tutorialId) {
  co_await CoverScreen();
  // The scene controller runs the building routine itself, so destroying this object does not stop
  // it.
  _controller->PlayTicketNext({_next.ChapterCode, _next.TicketCode, tutorialId});
  Object().Destroy();
}

void PrologueStoryCompleteController::SkipPrologue() {
  SkipConfirmDialogController::Ask(_skipConfirmDialog, true,
                                   {_controller.Get(), &PrologueStorySceneController::Skip});
}

}  // namespace meridian::story
