/*
 * Takes a shop frame's settings from the scene template, builds the player's status from a
 * response, and gives the hub's shop its header and way out. The base class reads the status for
 * every host, while the hub's class supplies the header and the scene change.
 */
#include "scenes/shop/parameter_item/parameter_shop_frame.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"

namespace meridian::shop::parameter_item {

MERIDIAN_COMPONENT(HubParameterShopFrame);

void ParameterShopFrame::Describe(Schema<ParameterShopFrame>& schema) {
  schema.Optional("_itemCategoryCd", &ParameterShopFrame::_itemCategoryCd);
  schema.Optional("_shopCategoryCd", &ParameterShopFrame::_shopCategoryCd);
  schema.Optional("_shownParameter", &ParameterShopFrame::_shownParameter);
  schema.Optional("_readsEnteredEvent", &ParameterShopFrame::_readsEnteredEvent);
}

UserStatus ParameterShopFrame::ReadStatus(const Response& user,
                                          std::string_view goodsEventCd) const {
  UserStatus status = UserStatus::FromJson(user.GetObject("user/statusmin"), user.GetTimestamp(),
                                           user.GetObject("user/eventstatus"));
  // The status must be built first, because the lookup runs on it; only the scenario event
  // parameter is then replaced.
  if (_readsEnteredEvent) {
    status.scenarioEventParameter = status.GetEnteredScenarioEventParameter(goodsEventCd);
  }
  return status;
}

void HubParameterShopFrame::Describe(Schema<HubParameterShopFrame>& schema) {
  schema.Inherit<ParameterShopFrame>();
  schema.Optional("_wayOutScene", &HubParameterShopFrame::_wayOutScene);
}

Routine HubParameterShopFrame::SetUpHeader() {
  co_await meridian::SetUpHeader("FRIENDSHIP_ITEM_SHOP_TITLE");
  // Set after the await, so that the finished header set-up comes first and back then leads to
  // WayOut.
  UIManager::Instance().Header()->SetOnClickBack({this, &HubParameterShopFrame::WayOut});
}

void HubParameterShopFrame::WayOut() { EnterScene(_wayOutScene); }

}  // namespace meridian::shop::parameter_item
