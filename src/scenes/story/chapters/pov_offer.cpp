/*
 * Runs one point-of-view offer from start to finish for two kinds of screen. The public calls note
 * which controller is to change mode, then share `Offer`, which opens the dialog. Its answer
 * starts `OnConfirmPov`, where `AnswerPovOffer` does the paying and validating, and only a true
 * result goes on to the play screen.
 */
#include "scenes/story/chapters/pov_offer.h"

#include "platform/scene/templates/schema.h"
#include "scenes/collection/collection_strategy_scene_controller.h"
#include "scenes/story/chapters/confirm_dialog_controller.h"
#include "scenes/story/chapters/play_steps.h"
#include "scenes/story/story_scene_controller.h"
#include "story/content/requests/story_validate.h"

namespace meridian::story {

MERIDIAN_COMPONENT(StoryListControllerBase_OnPov);

void StoryListControllerBase_OnPov::OnPov_Story(const UserChapterStatus& status,
                                                const UserStoryList& userStoryList,
                                                Ref<ConfirmDialogController> dialog,
                                                Ref<StorySceneController> controller) {
  _storyController = controller;
  // The other controller is cleared because `GotoPovPlayScene` asks for the story one first; one
  // left from an earlier offer would send the reader to the wrong screen.
  _collectionController = {};
  Offer(status, userStoryList, dialog);
}

void StoryListControllerBase_OnPov::OnPov_Collection(
    const UserChapterStatus& status, const UserStoryList& userStoryList,
    Ref<ConfirmDialogController> dialog,
    Ref<collection::CollectionStrategySceneController> controller) {
  _storyController = {};
  _collectionController = controller;
  Offer(status, userStoryList, dialog);
}

void StoryListControllerBase_OnPov::Offer(const UserChapterStatus& status,
                                          const UserStoryList& userStoryList,
                                          Ref<ConfirmDialogController> dialog) {
  // The list is copied because the answer comes after this call has returned, when the caller's
  // reference may no longer hold.
  _userStoryList = userStoryList;
  // The ticket code is captured by value for the same reason: `status` belongs to the caller.
  const auto answer = [this, ticketCode = status.Master.sub.ticket_cd](ConfirmDialogResult result) {
    StartRoutine(OnConfirmPov(result, ticketCode));
  };
  // The empty arguments are the letter and the deciding route, which this offer does not use. The
  // cost check decides which dialog appears.
  dialog->Open(status, Holdings::Of(userStoryList), {},
               VerifyStoryCostService::VerifyForPovStory(status.Master, userStoryList), {},
               {this, answer}, Object());
}

Routine StoryListControllerBase_OnPov::OnConfirmPov(ConfirmDialogResult result,
                                                    std::string ticketCode) {
  if (co_await AnswerPovOffer(result, ticketCode, GetComponent<UnlockPovStory>(),
                              GetComponent<StoryValidate>())) {
    // Only `Play`, `PlayByPoint` and `PlayByKey` can get here. `Play` means that nothing was
    // bought, so it gives false; `PlayByKey`, for example, gives true.
    GotoPovPlayScene(ticketCode, /*isJustPurchased=*/result != ConfirmDialogResult::Play);
  }
}

void StoryListControllerBase_OnPov::GotoPovPlayScene(const std::string& ticketCode,
                                                     bool isJustPurchased) {
  // At most one of the two references is set. If it no longer refers to a controller, no screen is
  // changed.
  if (_storyController) {
    MainSceneData data = CreateSceneData(StoryKind::Pov, _userStoryList, ticketCode);
    // `CreateSceneData` does not know about the purchase, so the flag is added here.
    data.IsJustPurchased = isJustPurchased;
    _storyController->ChangeMode(StorySceneController::StorySceneId::PovStoryPlay, data);
  } else if (_collectionController) {
    using enum collection::CollectionStrategySceneController::StorySceneId;
    _collectionController->ChangeMode(
        PovStoryPlay,
        collection::CollectionPovPlaySceneParam{_userStoryList.chara_cd, _userStoryList.chapter_cd,
                                                ticketCode, isJustPurchased, PovCompleteTicket});
  }
}

}  // namespace meridian::story
