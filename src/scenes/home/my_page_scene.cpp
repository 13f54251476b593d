/*
 * Opens the home screen: `Init` must succeed before the footer is set up, the button lock applied
 * and the screen revealed.
 */
#include "scenes/home/my_page_scene.h"

#include "scenes/home/my_page_control.h"

namespace meridian {

MERIDIAN_COMPONENT(MyPageScene);

void MyPageScene::Describe(Schema<MyPageScene>& schema) {
  schema.Field("_myPageControl", &MyPageScene::_myPageControl);
}

Routine MyPageScene::Start() {
  UIManager::Instance().InputNG();
  if (!co_await _myPageControl->Init()) co_return;
  co_await SetUpFooter();
  _myPageControl->OnBeforeFadeIn();
  Reveal();
}

}  // namespace meridian
