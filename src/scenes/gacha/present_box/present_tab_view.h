#pragma once

#include <string>
#include <vector>

#include "ui/views/tab_view.h"

namespace meridian::presents {

using PresentTabContent = SimpleTabContent;

class PresentTabView : public SimpleTabView {
 public:
  void SetBadge(bool isVisibilty, const std::string& text);
};

/// Tabs titled by the texts of `_titleKeys`, each showing one of `_panels`. The present box and
/// the stamp exchange both have one.
class PresentTabViewController : public TabViewController<PresentTabContent> {
 public:
  static void Describe(Schema<PresentTabViewController>& schema);

  /// Chooses a tab as a tap would. Any other index keeps the tab shown.
  void SwitchTab(int index) { OnSelectTab(index); }
  void SetBadge(int index, bool isVisibilty, const std::string& text);

  /// Hears every change of tab.
  Callback<int> onTabClick;

 protected:
  Routine Start() override;
  void OnClickTab(int index) override;

 private:
  void LoadData();

  std::vector<std::string> _titleKeys;
  std::vector<Ref<GameObject>> _panels;
  bool _isLoaded = false;
};

}  // namespace meridian::presents
