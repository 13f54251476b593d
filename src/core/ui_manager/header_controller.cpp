/*
 * Drives the title bar: which buttons show, the title, the menu badge and what the back and menu
 * buttons do. Screens set the bar up and may install handlers that take the place of the defaults,
 * which are a return to the previous scene and the global menu. The badge depends on both the
 * badge total and the menu handler, so it is worked out again whenever either is set.
 */
#include "core/ui_manager/header_controller.h"

#include "core/core_manager.h"
#include "core/screen.h"
#include "core/ui_manager/menu_popup.h"
#include "core/user/user_badge.h"
#include "platform/controls/button.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"

namespace meridian {

MERIDIAN_COMPONENT(HeaderController);

void HeaderController::Describe(Schema<HeaderController>& schema) {
  schema.Field("Canvas", &HeaderController::Canvas);
  schema.Field("_backButton", &HeaderController::_backButton);
  schema.Field("_menuButton", &HeaderController::_menuButton);
  schema.Field("_menuBadge", &HeaderController::_menuBadge);
  schema.Field("_menuPupup", &HeaderController::_menuPupup);
  schema.Field("_mainName", &HeaderController::_mainName);
  schema.Handler("OnClickBackButton", &HeaderController::OnClickBackButton);
  schema.Handler("OnClickMenu", &HeaderController::OnClickMenu);
}

void HeaderController::SetUp() {
  CoreManager::Instance().UserBadge().Total.Subscribe(this, [this](int) { UpdateMenuBadge(); });
}

void HeaderController::SetOnClickMenu(Callback<> handler) {
  _onClickMenu = std::move(handler);
  UpdateMenuBadge();
}

void HeaderController::UpdateMenuBadge() {
  // A total of 3 shows the badge while no menu handler is set and hides it while one is; a total
  // of 0 hides it in both cases.
  SetMenuBadgeActive(CoreManager::Instance().UserBadge().Total.GetValue() > 0 && !_onClickMenu);
}

Routine HeaderController::SetUpHeaderUI(bool backButton, bool menuButton, std::string mainName,
                                        Callback<> cb) {
  // The callback is not passed on, so it runs once, after the wait.
  SetUpHeaderUIImmidiate(backButton, menuButton, std::move(mainName));
  co_await NextFrame();
  cb();
}

void HeaderController::SetUpHeaderUIImmidiate(bool backButton, bool menuButton,
                                              std::string mainName, Callback<> cb) {
  _backButton->SetActive(backButton);
  _menuButton->SetActive(menuButton);
  _mainName->SetText(std::move(mainName));
  // A menu replaced by a scene that is gone is the global one again.
  UpdateMenuBadge();
  cb();
}

void HeaderController::AdjustTitleWidth() {
  GameObject& title = _mainName->Object();
  // Measured before the title is resized, so that title and plate grow by the same amount. A text
  // that needs 260 in a title 200 wide gives 60, and a plate of 300 becomes 360.
  const Vec2 growth{_mainName->GetPreferredWidth() - title.GetSize().x, 0};
  // A text that fits changes nothing, so a title widened earlier stays wide for a shorter text.
  if (growth.x <= 0) return;
  title.SetSize(title.GetSize() + growth);
  if (const Ref<Image> plate = title.GetComponentInParent<Image>()) {
    plate->Object().SetSize(plate->Object().GetSize() + growth);
  }
}

void HeaderController::SetInteractableMenu(bool isInteractable) {
  for (const Ref<Button>& button : _menuButton->GetComponentsInChildren<Button>()) {
    button->SetInteractable(isInteractable);
  }
}

void HeaderController::OnClickBackButton() {
  if (!_onClickBack) return ReturnToPreviousScene();
  _onClickBack();
  // Emptied after the call, so a handler that is installed during it is dropped too, and the next
  // press returns to the previous scene.
  _onClickBack = {};
}

void HeaderController::OnClickMenu() { _onClickMenu ? _onClickMenu() : _menuPupup->Show(); }

}  // namespace meridian
