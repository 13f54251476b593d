/*
 * Defines the data of a chapter row and the list and cell types that show it; the scene controller
 * builds the ChapterRow values and the cell only reads them.
 */
#pragma once

#include <string>
#include <vector>

#include "events/scenario/story/story_models.h"
#include "ui/views/data_view.h"

namespace meridian {

class Text;

namespace story {
class Gauge;
}

namespace scenario_event::story {

struct ChapterRow {
  Story::Chapter chapter;
  ChapterRowState state;
  // Empty hides the end-name label.
  std::string endName;
  // Stays empty unless state.secretDescription is set, as the text is built only for such rows.
  std::string secretDescription;
};

class ScenarioEventStoryChapterListViewController : public DataListView<ChapterRow> {};

class ScenarioEventStoryChapterListViewCell : public ListViewCell<ChapterRow> {
 public:
  static void Describe(Schema<ScenarioEventStoryChapterListViewCell>& schema);
  void UpdateContent(const ChapterRow& row) override;

 private:
  void OnClick();

  Ref<Text> _chapterNumber;
  Ref<Text> _title;
  Ref<Text> _endName;
  Ref<GameObject> _prompt;
  Ref<GameObject> _cover;
  Ref<GameObject> _secretUnlockDescription;
  Ref<Text> _secretUnlockText;
  Ref<meridian::story::Gauge> _gauge;
  // A mark's index here is the mission's order minus one.
  std::vector<Ref<GameObject>> missionInDicators;
  Ref<GameObject> _loveMission;
  Ref<GameObject> _loveMissionOccur;
  Ref<GameObject> _loveMissionClear;
  Ref<class Button> _button;
};

}  // namespace scenario_event::story
}  // namespace meridian
