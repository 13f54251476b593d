#pragma once

#include <string>
#include <vector>

#include "ui/views/tab_view.h"

namespace meridian {

/// A bar of fixed tabs, each showing one of `_panels`, titled by the texts that a subclass names.
/// `SelectedIndex` follows the tab in front.
class PanelTabViewController : public TabViewController<SimpleTabContent> {
 public:
  static void Describe(Schema<PanelTabViewController>& schema);

  int SelectedIndex() const { return _selectIndex; }
  void SwitchTab(int index);

 protected:
  virtual std::vector<std::string> TitleKeys() const = 0;

 private:
  Routine Start() override;
  void OnClickTab(int index) override;

  std::vector<Ref<GameObject>> _panels;
  int _selectIndex = 0;
};

/// The message history's two tabs: received, and all.
class FriendHistoryTabViewController : public PanelTabViewController {
 public:
  static void Describe(Schema<FriendHistoryTabViewController>& schema) {
    schema.Inherit<PanelTabViewController>();
  }

 protected:
  std::vector<std::string> TitleKeys() const override {
    return {"FRIEND_HISTORY_TAB_RECEIVED", "FRIEND_HISTORY_TAB_ALL"};
  }
};

/// The rankings' four tabs: charm of the day and of all time, friendship of the day and of all
/// time.
class RankingTabViewController : public PanelTabViewController {
 public:
  static void Describe(Schema<RankingTabViewController>& schema) {
    schema.Inherit<PanelTabViewController>();
  }

 protected:
  std::vector<std::string> TitleKeys() const override {
    return {"RANKING_TAB_LABEL1", "RANKING_TAB_LABEL1", "RANKING_TAB_LABEL2", "RANKING_TAB_LABEL2"};
  }
};

/// The friend search's two tabs: the players the server recommends, and the search by code.
class FriendSearchTabViewController : public PanelTabViewController {
 public:
  static void Describe(Schema<FriendSearchTabViewController>& schema) {
    schema.Inherit<PanelTabViewController>();
  }

 protected:
  std::vector<std::string> TitleKeys() const override {
    return {"RECOMMAND_TAB_TITLE", "IDSEARCH_TAB_TITLE"};
  }
};

}  // namespace meridian
