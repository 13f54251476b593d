/*
 * Runs a bar of tabs, wiring each tab's button to the bar and recolouring the tabs when one is
 * chosen. TabBarBase::Awake gives each tab its index and a callback, the tab's Start hooks its
 * button, and a tap then reaches OnClickTab, which passes the chosen index to each tab.
 * ShowTabLook does the colouring, both for these tabs and for plain buttons styled by PressTab.
 */
#include "ui/views/tab_view.h"

#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/common_text_setting.h"

namespace meridian {
namespace {

constexpr Color kRestingTab{0.7f, 0.7f, 0.7f, 1};

}  // namespace

MERIDIAN_COMPONENT(TabPanel);
MERIDIAN_COMPONENT(SimpleTabView);

void TabViewBase::Describe(Schema<TabViewBase>& schema) {
  schema.Optional("Content", &TabViewBase::Content);
  schema.Optional("Tab", &TabViewBase::Tab);
  schema.Optional("TabTitle", &TabViewBase::TabTitle);
  schema.Optional("Badge", &TabViewBase::Badge);
}

Routine TabViewBase::Start() {
  // The delegate and the index are read at the tap, not here, so both may be set after this
  // listener is added.
  GetTab().GetComponent<Button>()->OnClick.AddListener(
      this, [this] { clickTabDelegate(GetDataIndex()); });
  co_return;
}

// Without an assigned TabTitle, the tab must have a descendant of that name, since the search
// result is used unchecked.
Ref<Text> TabViewBase::GetTabTitle() const {
  return TabTitle ? TabTitle : GetTab().FindDescendant("TabTitle")->GetComponent<Text>();
}

void ShowTabLook(GameObject& tab, Text* title, bool pressed) {
  using Kind = CommonTextSetting::TextColorType;
  if (const auto face = tab.GetComponent<Image>())
    face->SetColor(pressed ? Color::White() : kRestingTab);
  if (!title) return;
  const Kind kind = pressed ? Kind::TabTextNomalOn : Kind::TabTextNomalOff;
  if (const Ref<CommonTextSetting> setting = title->GetComponent<CommonTextSetting>()) {
    // Stored in the setting as well as applied, because its own Start applies TextColor again and
    // would undo a colour set on the text alone.
    setting->TextColor = kind;
    setting->TextSetting();
  } else {
    title->SetColor(CommonTextSetting::GetColorFromEnum(kind));
  }
}

void PressTab(Button& tab, bool pressed) {
  // Disabled, it keeps its own colours: the pressed look is the tab's, not a greyed button's.
  auto colors = tab.GetColors();
  colors.disabled = Color::White();
  tab.SetColors(colors);
  tab.SetInteractable(!pressed);
  const auto title = tab.Object().FindDescendant("TabTitle");
  ShowTabLook(tab.Object(), title ? title->GetComponent<Text>().Get() : nullptr, pressed);
}

void TabViewBase::SwitchTabColor(int currentIndex) {
  ShowTabLook(GetTab(), GetTabTitle().Get(), GetDataIndex() == currentIndex);
}

void TabViewBase::SetBadgeText(std::string text) {
  if (Badge) Badge->SetText(std::move(text));
}

void TabViewBase::VisibilityBadge(bool visible) {
  if (Badge) Badge->SetVisibility(visible);
}

void TabBarBase::Describe(Schema<TabBarBase>& schema) {
  schema.Field("tabViews", &TabBarBase::tabViews);
}

void TabBarBase::Awake() {
  for (int index = 0; index < GetTabCount(); ++index) {
    const Ref<TabViewBase> tab = tabViews[index]->GetComponent<TabViewBase>();
    tab->SetDataIndex(index);
    tab->clickTabDelegate = {this, &TabBarBase::OnClickTab};
  }
}

void TabBarBase::OnClickTab(int index) {
  for (const Ref<GameObject>& tab : tabViews) {
    tab->GetComponent<TabViewBase>()->SwitchTabColor(index);
  }
}

void TabBarBase::OnSelectTab(int index) {
  if (index < 0 || index >= GetTabCount()) return;
  // The last place is what ActiveTabIndex looks for: among 3 tabs, the one at sibling index 2.
  // TabBarBase::OnClickTab only recolours and does not move the tab.
  tabViews[index]->SetAsLastSibling();
  OnClickTab(index);
}

int TabBarBase::ActiveTabIndex() const {
  for (int index = 0; index < GetTabCount(); ++index) {
    if (tabViews[index]->GetSiblingIndex() + 1 == GetTabCount()) return index;
  }
  return -1;
}

void SimpleTabView::UpdateContent(const SimpleTabContent& panelData) {
  GetTabTitle()->SetText(panelData.Title);
  if (panelData.ContentChild) {
    // Children with other names stay. Content must be set whenever ContentChild is.
    for (const Ref<GameObject>& child : Content->GetChildren()) {
      if (child->GetName() == panelData.ContentChild->GetName()) child->Destroy();
    }
    panelData.ContentChild->Clone(Content);
  }
  VisibilityBadge(panelData.VisibiltyBadge);
  // The text goes only to a visible badge, because setting it raises the badge's visibility flag.
  if (panelData.VisibiltyBadge) SetBadgeText(panelData.BadgeText);
}

}  // namespace meridian
