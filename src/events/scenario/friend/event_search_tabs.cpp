#include "scenes/friend/common/panel_tab_view.h"

namespace meridian::scenario_event {
namespace {

/// The event's search: its players, the hub's friends, and the search by code.
class ScenarioEventFriendSearchTabViewController : public PanelTabViewController {
 public:
  static void Describe(Schema<ScenarioEventFriendSearchTabViewController>& schema) {
    schema.Inherit<PanelTabViewController>();
  }

 protected:
  std::vector<std::string> TitleKeys() const override {
    return {"SCENARIO_EVENT_FRIEND_SEARCH_TAB_TITLE_1", "SCENARIO_EVENT_FRIEND_SEARCH_TAB_TITLE_2",
            "SCENARIO_EVENT_FRIEND_SEARCH_TAB_TITLE_3"};
  }
};

}  // namespace

MERIDIAN_COMPONENT(ScenarioEventFriendSearchTabViewController);

}  // namespace meridian::scenario_event
