#include "scenes/notices/news/notice_tabview_controller.h"

#include "foundation/engine/game_object_extension.h"
#include "ui/localize.h"

namespace meridian {

MERIDIAN_COMPONENT(NoticeTabView);
MERIDIAN_COMPONENT(NoticeTabviewController);

void NoticeTabviewController::Describe(Schema<NoticeTabviewController>& schema) {
  schema.Inherit<TabBarBase>();
  schema.Field("_panels", &NoticeTabviewController::_panels);
}

Routine NoticeTabviewController::Start() {
  LoadData();
  OnSelectTab(0);
  co_return;
}

void NoticeTabviewController::LoadData() {
  tabDatas.clear();
  for (const char* key : {"ALL", "EVENT", "IMPORTANT", "OTHER"}) {
    tabDatas.emplace_back().Title = Localize(key);
  }
  UpdateContents();
}

void NoticeTabviewController::OnClickTab(int index) {
  TabBarBase::OnClickTab(index);
  ShowOnly(_panels, index);
}

}  // namespace meridian
