#pragma once

#include "platform/scene/templates/template.h"
#include "scenes/home/event_top/event_top_banner.h"
#include "scenes/story/complete/sub_screen.h"
#include "story/content/chapters/user_chapter_status.h"
#include "story/content/dialogs/confirm_dialog_result.h"

namespace meridian::story {
class MissionMaster;
class StoryValidate;
namespace apis {
class StoryList;
}
}  // namespace meridian::story

namespace meridian::story::ticket_complete {

class CollectEventInfoView;
class Dialog;
class SceneContext;

/// The screen that follows a ticket of the main story: its rewards, and the way to the next one.
/// Its object also carries the banners' `ImageLoader` and a `StoryListControllerBase_OnPov`.
class StoryCompleteController : public Component, public SubScreen {
 public:
  static void Describe(Schema<StoryCompleteController>& schema);

  void OnClickNext();

 private:
  Routine Start() override;
  Task<Option<std::vector<event_top::Banner>>> LoadBanners();
  void FillContext();
  void AddPackagesForReward();
  Routine ShowTutorials();

  /// Drops the question while an earlier tap's is still being prepared.
  Routine AskOnce(Routine question);
  Routine OpenDialog();
  Routine OpenPov();
  /// Empty when the list could not be loaded.
  Task<std::vector<UserChapterStatus>> LoadChapters();
  Option<DialogLetterInfo> GetLetterInfo(const UserStoryList& list,
                                         const UserChapterStatus& status) const;
  void OnConfirm(ConfirmDialogResult result);
  Routine PlayStory(ConfirmDialogResult result);

  Ref<GameObject> _normalDialog;
  Template _am5Dialog;
  Ref<SceneContext> _sceneContext;
  Ref<StoryValidate> _validationApi;
  Ref<MissionMaster> _missionMasterApi;
  Template _completeTutorialTemplate;
  Template _paramTutorialTemplate;
  Template _showReviewTemplate;
  Ref<CollectEventInfoView> _collectEventInfoView;

  CompleteTicketResult _result;
  Ref<Dialog> _dialog;
  Ref<apis::StoryList> _storyListApi;
  RoutineHandle _asking;
};

}  // namespace meridian::story::ticket_complete
