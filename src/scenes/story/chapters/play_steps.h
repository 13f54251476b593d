#pragma once

#include <string>

#include "platform/scene/component.h"
#include "scenes/story/main_scene_data.h"
#include "story/content/chapters/user_chapter_status.h"
#include "story/content/dialogs/confirm_dialog_result.h"

// The steps from a dialog's answer to a play screen. A task answers true when the reading may
// begin: the music is then fading and input is locked. Otherwise it has dealt with the failure.
namespace meridian::story {

class StoryValidate;
class UnlockPovStory;

/// Pays for a ticket of the main story. A failure leads to the title.
Task<bool> ValidateNormalStory(Ref<StoryValidate> validator, std::string ticketCode, bool useGem);

/// For a point-of-view, premium or bonus story. After a failure the screen goes on.
Task<bool> ValidateSpecialStory(Ref<StoryValidate> validator, std::string ticketCode);

/// Acts on the answer to a point-of-view dialog: buys the story if need be, or opens the gem shop.
Task<bool> AnswerPovOffer(ConfirmDialogResult result, std::string ticketCode,
                          Ref<UnlockPovStory> unlock, Ref<StoryValidate> validator);

/// After a failed validation: unlocks input, and shows the server's message if there is one.
Routine ReportRefusal(Ref<StoryValidate> validator);

void GotoGemShop();

/// What a play dialog says of the chapter's letter, once its mission has come up.
DialogLetterInfo DescribeLetter(const UserStoryList& storyList, const UserChapterStatus& status,
                                Option<Voice> voice);
/// The section of `Voices` with the partner's remark on that letter.
const char* GetLetterVoiceSection(const UserChapterStatus& status);

/// A play screen's argument at the reader's present place, with no answer given yet.
MainSceneData CreateSceneData(StoryKind kind, const UserStoryList& storyList,
                              std::string ticketCode, Option<std::string> sceneCode = {});

}  // namespace meridian::story
