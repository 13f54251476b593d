/*
 * Draws one row of the chapter list from a ready-made ChapterRow and passes a tap up to the scene
 * controller. UpdateContent works out no progress itself: it copies the flags of row.state onto
 * the cell's objects, so the rules for covered, current and secret chapters belong where the row
 * is built. A tap carries no chapter, since the controller works from the player's next ticket.
 */
#include "events/scenario/story/list/chapter_list_view.h"

#include "events/scenario/story/list/scenario_event_story_list_scene_controller.h"
#include "foundation/log.h"
#include "platform/controls/button.h"
#include "platform/text/text.h"
#include "scenes/story/chapters/views/chapter_marks.h"
#include "ui/localize.h"

namespace meridian::scenario_event::story {

MERIDIAN_COMPONENT(ScenarioEventStoryChapterListViewController);
MERIDIAN_COMPONENT(ScenarioEventStoryChapterListViewCell);

void ScenarioEventStoryChapterListViewCell::Describe(
    Schema<ScenarioEventStoryChapterListViewCell>& schema) {
  using Self = ScenarioEventStoryChapterListViewCell;
  schema.Inherit<ItemView>();
  schema.Field("_chapterNumber", &Self::_chapterNumber);
  schema.Field("_title", &Self::_title);
  schema.Field("_endName", &Self::_endName);
  schema.Field("_prompt", &Self::_prompt);
  schema.Field("_cover", &Self::_cover);
  schema.Field("_secretUnlockDescription", &Self::_secretUnlockDescription);
  schema.Field("_secretUnlockText", &Self::_secretUnlockText);
  schema.Field("_gauge", &Self::_gauge);
  schema.Field("missionInDicators", &Self::missionInDicators);
  schema.Field("_loveMission", &Self::_loveMission);
  schema.Field("_loveMissionOccur", &Self::_loveMissionOccur);
  schema.Field("_loveMissionClear", &Self::_loveMissionClear);
  schema.Field("_button", &Self::_button);
  schema.Handler("OnClick", &Self::OnClick);
}

void ScenarioEventStoryChapterListViewCell::UpdateContent(const ChapterRow& row) {
  const ChapterRowState& state = row.state;
  _chapterNumber->SetText(
      Localize("SCENARIO_EVENT_STORY_CHAPTER_NUMBER_FORMAT", row.chapter.story_num));
  _title->SetText(row.chapter.title);
  _endName->SetText(row.endName);
  _endName->Object().SetActive(!row.endName.empty());
  // One flag drives both the prompt and the button, so only a chapter in progress can be tapped.
  _prompt->SetActive(state.inProgress);
  _button->SetInteractable(state.inProgress);
  _cover->SetActive(state.covered);
  _secretUnlockDescription->SetActive(state.secretDescription);
  _secretUnlockText->SetText(row.secretDescription);
  _gauge->SetCurrentPosition(state.gauge);
  // All marks go dark first, or those lit for an earlier row would stay lit.
  for (const Ref<GameObject>& mark : missionInDicators) mark->SetActive(false);
  for (const int order : state.missionMarks) {
    // Orders count from 1 and the vector from 0: with three marks, order 3 lights index 2, while 0
    // or 4 is logged and skipped.
    if (order >= 1 && order <= static_cast<int>(missionInDicators.size())) {
      missionInDicators[order - 1]->SetActive(true);
    } else {
      LogWarning("Chapter {} has a mission at {}, past its marks", row.chapter.title, order);
    }
  }
  _loveMission->SetActive(state.loveMission);
  _loveMissionOccur->SetActive(state.missionOccurred);
  _loveMissionClear->SetActive(state.missionCleared);
}

void ScenarioEventStoryChapterListViewCell::OnClick() {
  // The lookup's result is used without a check, so the cell has to sit below the controller in
  // the scene.
  Object().GetComponentInParent<ScenarioEventStoryListSceneController>()->OnClickStoryListCell();
}

}  // namespace meridian::scenario_event::story
