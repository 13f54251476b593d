#pragma once

#include <string>

#include "foundation/text/game_formats.h"
#include "net/recoverable_error.h"
#include "net/response.h"
#include "platform/scene/routine.h"
#include "platform/scene/templates/schema.h"
#include "scenes/shop/parameter_item/parameter_item_models.h"
#include "scenes/shop/purchase/user_status.h"

namespace meridian::shop::parameter_item {

/// What a shop of parameter items takes from the screen that hosts it: the items it deals in,
/// who may shop, the header, the refusals it expects and the way out. The hub's missions and an
/// event's love mission each put one on the scene's root.
class ParameterShopFrame : public Component {
 public:
  static void Describe(Schema<ParameterShopFrame>& schema);

  /// Read once the frame has admitted her.
  virtual ParameterShopKind Kind() const { return {_itemCategoryCd, _shopCategoryCd}; }
  /// The status field whose balance the shop shows beside gems and gold; empty for none.
  const std::string& ShownParameter() const { return _shownParameter; }
  /// The status as the shop reads it: an event's shop takes the parameter of the event whose
  /// goods it deals in, `goodsEventCd` (`FindGoodsEvent`), else of the event that she has entered,
  /// where the hub's takes the first event's.
  UserStatus ReadStatus(const Response& user, std::string_view goodsEventCd = {}) const;

  /// False when the player may not shop here; the frame has then sent her elsewhere.
  virtual Task<bool> Admit() { co_return true; }
  virtual ErrorHandlers Handlers() const { return {}; }
  /// Brings up the header, whose back button leaves through `WayOut`.
  virtual Routine SetUpHeader() = 0;
  virtual void WayOut() = 0;
  /// The label of the finish dialogs' button that leaves through `WayOut`.
  virtual std::string WayOutKey() const = 0;
  /// Where a shortage of gold sends her to earn it; empty for the hub's mini-game.
  virtual Callback<> EarnGold() { return {}; }
  /// How the dialogs' change rows write their numbers: plain digits, as the change
  /// viewer writes whole numbers.
  virtual formats::Digits ChangeDigits() const { return formats::Digits::Plain; }

 private:
  std::string _itemCategoryCd = ParameterShopKind().itemCategoryCd;
  std::string _shopCategoryCd = ParameterShopKind().shopCategoryCd;
  std::string _shownParameter;
  bool _readsEnteredEvent = false;
};

/// The hub's: the mini-game's items, and a way out to the missions unless the template names
/// another scene.
class HubParameterShopFrame : public ParameterShopFrame {
 public:
  static void Describe(Schema<HubParameterShopFrame>& schema);

  Routine SetUpHeader() override;
  void WayOut() override;
  std::string WayOutKey() const override { return "FRIENDSHIP_ITEM_GO_TO_MISSION"; }

 private:
  std::string _wayOutScene = "MissionScene";
};

}  // namespace meridian::shop::parameter_item
