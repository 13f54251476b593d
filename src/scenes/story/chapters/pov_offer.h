/*
 * Keeps what a point-of-view offer needs between the opening of its dialog and the reader's
 * answer. Both public calls lead into the same private steps and differ only in the controller
 * that changes mode at the end.
 */
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "story/content/chapters/user_chapter_status.h"
#include "story/content/dialogs/confirm_dialog_result.h"

namespace meridian::collection {
class CollectionStrategySceneController;
}

namespace meridian::story {

class ConfirmDialogController;
class StorySceneController;
class StoryValidate;
class UnlockPovStory;

/// Offers a point-of-view story outside the chapter list, from its dialog to its play screen. Its
/// object also carries an `UnlockPovStory` and a `StoryValidate`.
class StoryListControllerBase_OnPov : public Component {
 public:
  // Empty because no field comes from a template; the state is set by the calls below.
  static void Describe(Schema<StoryListControllerBase_OnPov>&) {}

  void OnPov_Story(const UserChapterStatus& status, const UserStoryList& userStoryList,
                   Ref<ConfirmDialogController> dialog, Ref<StorySceneController> controller);
  void OnPov_Collection(const UserChapterStatus& status, const UserStoryList& userStoryList,
                        Ref<ConfirmDialogController> dialog,
                        Ref<collection::CollectionStrategySceneController> controller);

 private:
  void Offer(const UserChapterStatus& status, const UserStoryList& userStoryList,
             Ref<ConfirmDialogController> dialog);
  // Runs as a routine of this component, since paying and validating wait for the server.
  Routine OnConfirmPov(ConfirmDialogResult result, std::string ticketCode);
  void GotoPovPlayScene(const std::string& ticketCode, bool isJustPurchased);

  // A copy that outlives the caller's list. Each offer overwrites it, so the component holds one
  // offer at a time.
  UserStoryList _userStoryList;
  // Each public call sets one of these two and clears the other.
  Ref<StorySceneController> _storyController;
  Ref<collection::CollectionStrategySceneController> _collectionController;
};

}  // namespace meridian::story
