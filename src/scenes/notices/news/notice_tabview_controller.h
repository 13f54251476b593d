#pragma once

#include "ui/views/tab_view.h"

namespace meridian {

using NoticeTabContent = SimpleTabContent;

class NoticeTabView : public SimpleTabView {};

/// The four categories of the news, each of which shows one of `_panels`.
class NoticeTabviewController : public TabViewController<NoticeTabContent> {
 public:
  static void Describe(Schema<NoticeTabviewController>& schema);

  void LoadData();

 private:
  Routine Start() override;
  void OnClickTab(int index) override;

  std::vector<Ref<GameObject>> _panels;
};

}  // namespace meridian
