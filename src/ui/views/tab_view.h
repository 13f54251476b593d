#pragma once

#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"
#include "ui/view_controller.h"

namespace meridian {

class Badge;
class Button;
class Text;

class TabPanel : public ItemView {};

/// The game's one look for a tab: the one pressed in full colour with its title in the pressed
/// colour, the others dimmed. `tab` carries the tab's face; a tab without a title may pass none.
void ShowTabLook(GameObject& tab, Text* title, bool pressed);
/// A button of the `tab` style as one of a pair or more of tabs: the one for what is shown cannot
/// be pressed again, and has the pressed look where a disabled button would be greyed.
void PressTab(Button& tab, bool pressed);

class TabViewBase : public ItemView {
 public:
  using ClickTabCallback = Callback<int>;

  /// `Tab` defaults to the tab's own object, and `TabTitle` to the text "TabTitle" below that.
  static void Describe(Schema<TabViewBase>& schema);

  void SwitchTabColor(int currentIndex);
  void SetBadgeText(std::string text);
  void VisibilityBadge(bool visible);
  Ref<GameObject> GetCachedContentRectTransform() const { return Content; }

  Ref<meridian::Badge> Badge;
  ClickTabCallback clickTabDelegate;

 protected:
  /// An override awaits this first.
  Routine Start() override;
  int GetSiblingIndex() const { return Object().GetSiblingIndex(); }
  GameObject& GetTab() const { return Tab ? *Tab : Object(); }
  Ref<Text> GetTabTitle() const;

  Ref<GameObject> Content;

 private:
  Ref<GameObject> Tab;
  Ref<Text> TabTitle;
};

/// The part of a tab bar that does not depend on its tabs' type.
class TabBarBase : public ViewController {
 public:
  static void Describe(Schema<TabBarBase>& schema);

  int GetTabCount() const { return static_cast<int>(tabViews.size()); }
  /// The tab that `OnSelectTab` put on top, or -1. The tabs must be their parent's only children.
  int ActiveTabIndex() const;

  std::vector<Ref<GameObject>> tabViews;

 protected:
  /// An override calls this first.
  void Awake() override;
  /// Every tap on a tab arrives here. An override calls this and switches its content.
  virtual void OnClickTab(int index);
  /// Draws the tab over the others and acts as if it was tapped.
  void OnSelectTab(int index);
};

template <class T>
class TabView : public TabViewBase {
 public:
  /// Serves every subclass that has no fields of its own.
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<TabViewBase>();
  }

  virtual void UpdateContent(const T&) {}
};

/// A bar of fixed tabs, each carrying a `TabView<T>`.
template <class T>
class TabViewController : public TabBarBase {
 public:
  /// Serves every subclass that has no fields of its own.
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<TabBarBase>();
  }

  /// One for each tab.
  std::vector<T> tabDatas;

 protected:
  void UpdateContents() {
    for (int index = 0; index < GetTabCount(); ++index) {
      tabViews[index]->template GetComponent<TabView<T>>()->UpdateContent(tabDatas.at(index));
    }
  }
};

struct SimpleTabContent {
  /// Copied into the tab's content, when there is one.
  Ref<GameObject> ContentChild;
  std::string Title;
  bool VisibiltyBadge = false;
  std::string BadgeText;
};

class SimpleTabView : public TabView<SimpleTabContent> {
 public:
  void UpdateContent(const SimpleTabContent& panelData) override;
};

}  // namespace meridian
