/*
 * Builds one tab for each title key of the subclass and keeps `_selectIndex` in step with the tab
 * in front.
 */
#include "scenes/friend/common/panel_tab_view.h"

#include "foundation/engine/game_object_extension.h"
#include "ui/localize.h"

namespace meridian {

MERIDIAN_COMPONENT(FriendHistoryTabViewController);
MERIDIAN_COMPONENT(RankingTabViewController);
MERIDIAN_COMPONENT(FriendSearchTabViewController);

void PanelTabViewController::Describe(Schema<PanelTabViewController>& schema) {
  schema.Inherit<TabBarBase>();
  schema.Field("_panels", &PanelTabViewController::_panels);
}

Routine PanelTabViewController::Start() {
  tabDatas.clear();
  for (const std::string& key : TitleKeys()) {
    SimpleTabContent& tab = tabDatas.emplace_back();
    tab.Title = Localize(key);
  }
  UpdateContents();
  OnSelectTab(_selectIndex);
  co_return;
}

void PanelTabViewController::SwitchTab(int index) {
  _selectIndex = index;
  // Without tabs the index is just stored, and `Start` selects it once the bar is built.
  if (GetTabCount() > 0) OnSelectTab(index);
}

void PanelTabViewController::OnClickTab(int index) {
  TabBarBase::OnClickTab(index);
  _selectIndex = index;
  // Panels are found by tab index, so `_panels` must follow the order of `TitleKeys`.
  ShowOnly(_panels, index);
}

}  // namespace meridian
