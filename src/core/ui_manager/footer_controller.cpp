/*
 * Runs the menu bar: button handlers change to the main scenes, and two marks follow flags of the
 * user's badges. SetUp connects the marks once the core manager can supply those badges; after
 * that they change without further calls from here.
 */
#include "core/ui_manager/footer_controller.h"

#include "core/core_manager.h"
#include "core/user/user_badge.h"
#include "platform/controls/button.h"
#include "platform/graphics/canvas.h"
#include "platform/scene/templates/schema.h"
#include "scenes/collection/collection_entries.h"
#include "scenes/gacha/gacha_top_controller.h"
#include "scenes/home/event_top/event_top_scene_controller.h"
#include "scenes/home/my_page_scene.h"
#include "scenes/shop/shop_scene.h"

namespace meridian {

MERIDIAN_COMPONENT(FooterController);

// The registered names are strings apart from the members, so renaming a member in C++ leaves its
// registered name as it was.
void FooterController::Describe(Schema<FooterController>& schema) {
  schema.Field("Canvas", &FooterController::Canvas);
  schema.Field("_eventMark", &FooterController::_eventMark);
  schema.Field("_shopNewMark", &FooterController::_shopNewMark);
  schema.Handler("OnClickMyPage", &FooterController::OnClickMyPage);
  schema.Handler("OnClickMyGacha", &FooterController::OnClickMyGacha);
  schema.Handler("OnClickMyEvent", &FooterController::OnClickMyEvent);
  schema.Handler("OnClickShop", &FooterController::OnClickShop);
  schema.Handler("OnClickCollection", &FooterController::OnClickCollection);
}

void FooterController::SetUp() {
  const UserBadge& badges = CoreManager::Instance().UserBadge();
  // Each callback sets its mark to the flag's value instead of toggling it, so hearing the same
  // value twice changes nothing.
  badges.EventFlg.Subscribe(this, [this](bool on) { _eventMark->SetActive(on); });
  badges.CardshopFlg.Subscribe(this, [this](bool on) { _shopNewMark->SetActive(on); });
}

void FooterController::SetInteractable(bool isInteractable) {
  // The buttons are looked up at each call, so no list of them has to be kept in step with the
  // bar's layout.
  for (const Ref<Button>& button : Object().GetComponentsInChildren<Button>()) {
    button->SetInteractable(isInteractable);
  }
}

void FooterController::OnClickMyPage() { MyPageScene::ChangeScene(); }
void FooterController::OnClickMyGacha() { GachaTopController::ChangeScene(); }
void FooterController::OnClickMyEvent() { EventTopSceneController::ChangeScene(); }
void FooterController::OnClickShop() { ShopScene::ChangeScene(); }
void FooterController::OnClickCollection() { CollectionEntry::ChangeScene(); }

}  // namespace meridian
