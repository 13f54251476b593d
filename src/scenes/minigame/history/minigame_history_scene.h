#pragma once

#include <string>

#include "platform/scene/templates/schema.h"
#include "scenes/minigame/lesson/minigame_models.h"
#include "scenes/minigame/lesson/minigame_service.h"
#include "ui/views/data_view.h"

// The plays as the server lists them. An event's history is this screen with its own actions,
// keys and header.
namespace meridian {
class Text;
}

namespace meridian::minigame {

class MinigameHistoryListViewController : public DataListView<History> {};

/// One play: its category and status, its time, and its points, gold and stamina before and
/// after. With `_showsGainParts` the points add the parts that help friends and gain cards gave.
class MinigameHistoryListViewCell : public ListViewCell<History> {
 public:
  static void Describe(Schema<MinigameHistoryListViewCell>& schema);

  void UpdateContent(const History& history) override;

 private:
  Ref<Text> _resultCategoryText;
  Ref<Text> _resultStatusText;
  Ref<Text> _timestampText;
  Ref<Text> _beforeAfterMinigamePointText;
  Ref<Text> _beforeAfterGoldText;
  Ref<Text> _beforeAfterStaminaPointText;
  bool _showsGainParts = false;
};

class MinigameHistorySceneController : public Component {
 public:
  static void Describe(Schema<MinigameHistorySceneController>& schema);
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<MinigameHistorySceneController>();
  }

 protected:
  /// Asks for the rows and lists them, the no-record message when there are none. False when a
  /// notice is leading back to the title.
  Task<bool> LoadHistory(const ApiLoader& loader, const MinigameKeys& keys);

 private:
  Routine Start() override;

  Ref<GameObject> _noRecordMessage;
  Ref<MinigameHistoryListViewController> _minigameHistoryListViewController;
  std::string historyAction = MinigameActions().history;
};

}  // namespace meridian::minigame
