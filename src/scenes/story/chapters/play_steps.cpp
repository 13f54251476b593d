/*
 * Carries a dialog's answer through purchase and validation, and builds the data that a play
 * screen starts from. The validating tasks lock input before they ask the server and keep it
 * locked on success, since a scene change follows; the failure paths differ in how they give it
 * back. `AnswerPovOffer` joins the steps for point-of-view stories and ends in
 * `ValidateSpecialStory`.
 */
#include "scenes/story/chapters/play_steps.h"

#include "core/screen.h"
#include "scenes/shop/gem_shop_root_controller.h"
#include "scenes/story/chapters/story_list_error_dialog_controller.h"
#include "scenes/story/voices.h"
#include "sound/mixer_sound_sub_system.h"
#include "story/content/chapters/user_story_list.h"
#include "story/content/requests/story_validate.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian::story {

Task<bool> ValidateNormalStory(Ref<StoryValidate> validator, std::string ticketCode, bool useGem) {
  UIManager::Instance().InputNG();
  co_await validator->ValidateNormal(ticketCode, useGem);
  if (validator->IsSucceeded()) {
    GetSound().Stop(SoundChannelKind::Bgm);
    co_return true;
  }
  // A recoverable failure hands the message to the error dialog and leaves input as it is; the
  // other unlocks input itself before going to the title.
  if (validator->IsRecoverable()) {
    StoryListErrorDialogController::Show(validator->GetErrorMessage());
  } else {
    UIManager::Instance().InputOK();
    ReturnToTitle();
  }
  co_return false;
}

Task<bool> ValidateSpecialStory(Ref<StoryValidate> validator, std::string ticketCode) {
  UIManager::Instance().InputNG();
  co_await validator->ValidateSpeical(ticketCode);
  if (validator->IsSucceeded()) {
    GetSound().Stop(SoundChannelKind::Bgm);
    co_return true;
  }
  co_await ReportRefusal(validator);
  co_return false;
}

Task<bool> AnswerPovOffer(ConfirmDialogResult result, std::string ticketCode,
                          Ref<UnlockPovStory> unlock, Ref<StoryValidate> validator) {
  using enum ConfirmDialogResult;
  // Cancelling leaves before input is locked, so there is nothing to undo.
  if (result == Cancel) co_return false;
  if (result == PlayByPoint || result == PlayByKey) {
    UIManager::Instance().InputNG();
    // `PlayByPoint` passes true for `useGem` and `PlayByKey` passes false. The story has to be
    // unlocked before it is validated below.
    co_await unlock->Request(ticketCode, /*useGem=*/result == PlayByPoint);
    if (!unlock->IsSucceeded()) {
      UIManager::Instance().InputOK();
      co_return false;
    }
  } else if (result != Play) {
    // Any answer other than cancel, the two purchases and `Play` leads to the gem shop.
    GotoGemShop();
    co_return false;
  }
  // `Play` arrives here directly, without a purchase.
  co_return co_await ValidateSpecialStory(validator, ticketCode);
}

Routine ReportRefusal(Ref<StoryValidate> validator) {
  // Unlocking comes first, so input is not held back while the message is awaited.
  UIManager::Instance().InputOK();
  if (validator->IsRecoverable()) {
    co_await ShowMessage(Localize("STORY_LIST_ERROR_TITLE"), validator->GetErrorMessage());
  }
}

void GotoGemShop() {
  UIManager::Instance().InputNG();
  GemShopRootController::ChangeScene();
}

DialogLetterInfo DescribeLetter(const UserStoryList& storyList, const UserChapterStatus& status,
                                Option<Voice> voice) {
  return {storyList.love_p1, storyList.love_p2, status.Master.letter.need_param, std::move(voice),
          /*IsGaugeVisible=*/true};
}

const char* GetLetterVoiceSection(const UserChapterStatus& status) {
  return status.IsLetterAvailable() ? Voices::LetterWillClear : Voices::LetterWillNotClear;
}

// Only the ticket and scene codes come from the caller. Chapter, ticket number and route are taken
// from the story list, even when `ticketCode` names a point-of-view story.
MainSceneData CreateSceneData(StoryKind kind, const UserStoryList& storyList,
                              std::string ticketCode, Option<std::string> sceneCode) {
  MainSceneData data;
  data.StoryKind = kind;
  data.CharaCode = storyList.chara_cd;
  data.ChapterCode = storyList.chapter_cd;
  data.TicketCode = std::move(ticketCode);
  data.SceneCode = std::move(sceneCode);
  data.TicketNoInChapter = storyList.ticket_no;
  data.Route = storyList.route;
  return data;
}

}  // namespace meridian::story
