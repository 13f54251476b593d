/*
 * Picks the next scene from the tutorial step and the nickname. The title goes to the download
 * scene first, and the choice comes after it: ChangeScene_Downloading takes the step from the
 * server's reply and the nickname from the local config, and Route maps them without side effects.
 */
#include "core/title/tutorial_scene_branch.h"

#include "core/const.h"
#include "core/download/down_loading_paging_control.h"
#include "core/user/user_config.h"
#include "scenes/home/my_page_scene.h"
#include "scenes/itembox/partner/change_partner_controller.h"
#include "scenes/profile/name_entry/name_entry_scene_controller.h"
#include "scenes/story/prologue/prologue_story_scene_controller.h"

namespace meridian {

auto TutorialSceneBranch::Route(int tutorialId, std::string_view nickname) -> Destination {
  // The exact matches come before the range test, so the skip id leads to the partner choice
  // whatever its value.
  if (tutorialId == Const::TutorialSkipId || tutorialId == Const::TutorialStoryEndId) {
    return Destination::PartnerChoice;
  }
  if (tutorialId == Const::TutorialStartId && nickname.empty()) return Destination::NameEntry;
  // If TutorialStoryEndId were 10, step 11 would lead home and step 4 to the prologue.
  return tutorialId > Const::TutorialStoryEndId ? Destination::Home : Destination::Prologue;
}

void TutorialSceneBranch::ChangeScene_Title() { DownLoadingPagingControl::ChangeScene(); }

void TutorialSceneBranch::ChangeScene_Downloading(const JsonObject& userStatusminResult) {
  switch (Route(userStatusminResult.GetAsInt("tutorial_id"), UserConfig::GetNickname())) {
    case Destination::NameEntry:
      return NameEntrySceneController::ChangeScene();
    case Destination::Prologue:
      return story::PrologueStorySceneController::ChangeScene(-1);
    case Destination::PartnerChoice:
      return ChangePartnerController::ChangeScene();
    case Destination::Home:
      return MyPageScene::ChangeScene();
  }
}

void TutorialSceneBranch::ChangeScene_ChangePartner() { MyPageScene::ChangeScene(); }

}  // namespace meridian
