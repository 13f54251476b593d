/*
 * Titles the tabs, switches panels and passes badges on to the tab views. `LoadData` fills the
 * tabs once, from `Start` or the first tab click, whichever comes first.
 */
#include "scenes/gacha/present_box/present_tab_view.h"

#include "foundation/engine/game_object_extension.h"
#include "ui/localize.h"

namespace meridian::presents {

MERIDIAN_COMPONENT(PresentTabView);
MERIDIAN_COMPONENT(PresentTabViewController);

void PresentTabView::SetBadge(bool isVisibilty, const std::string& text) {
  VisibilityBadge(isVisibilty);
  // An empty text leaves the badge's text as it was.
  if (isVisibilty && !text.empty()) SetBadgeText(text);
}

void PresentTabViewController::Describe(Schema<PresentTabViewController>& schema) {
  schema.Inherit<TabBarBase>();
  schema.Field("_titleKeys", &PresentTabViewController::_titleKeys);
  schema.Optional("_panels", &PresentTabViewController::_panels);
}

void PresentTabViewController::LoadData() {
  if (std::exchange(_isLoaded, true)) return;
  tabDatas.clear();
  for (const std::string& key : _titleKeys) tabDatas.push_back({.Title = Localize(key)});
  // Makes one entry per tab: with 3 titles and 2 tabs the third is dropped, and missing titles
  // stay blank.
  tabDatas.resize(GetTabCount());
  UpdateContents();
}

Routine PresentTabViewController::Start() {
  LoadData();
  co_return;
}

void PresentTabViewController::SetBadge(int index, bool isVisibilty, const std::string& text) {
  // A bad index is ignored here, whereas `OnClickTab` throws through `at`.
  if (index < 0 || index >= GetTabCount()) return;
  if (const auto tab = tabViews[index]->GetComponent<PresentTabView>()) {
    tab->SetBadge(isVisibilty, text);
  }
}

void PresentTabViewController::OnClickTab(int index) {
  LoadData();
  TabBarBase::OnClickTab(index);
  tabViews.at(index)->SetAsLastSibling();
  if (!_panels.empty()) ShowOnly(_panels, index);
  // Called last, so listeners find the panel already switched.
  if (onTabClick) onTabClick(index);
}

}  // namespace meridian::presents
