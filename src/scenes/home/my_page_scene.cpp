#include "scenes/home/my_page_scene.h"

#include "scenes/home/my_page_control.h"

namespace meridian {

MERIDIAN_COMPONENT(MyPageScene);

void MyPageScene::Describe(Schema<MyPageScene>& schema) {
  schema.Field("_myPageControl", &MyPageScene::_myPageControl);
}

Routine MyPageScene::Start() {
  IUIManager& ui = UIManager::Instance();
  ui.InputNG();
  if (!co_await _myPageControl->Init()) co_return;
  co_await ui.DeleteHeader();
  co_await ui.CreateFooter();
  _myPageControl->OnBeforeFadeIn();
  Reveal();
}

}  // namespace meridian
