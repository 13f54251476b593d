/*
 * Puts four action names into one table for the shared action runner, each leading to the shop
 * screen it opens.
 */
#include "core/actions/action_runner.h"
#include "scenes/shop/gem_shop_root_controller.h"
#include "scenes/shop/new48sale_controller.h"
#include "scenes/shop/scenariosale_controller.h"
#include "scenes/shop/shop_entries.h"

namespace meridian {
namespace {

// Three entries open their screen through `OpenOnCode`; the gem shop's lambda takes no argument
// and goes through `Open`.
ActionRunner::Table MakeActions() {
  return {
      {"combinedsale", ActionRunner::OpenOnCode(CombinedsaleEntry::ChangeScene)},
      {"scenariosale", ActionRunner::OpenOnCode(ScenariosaleController::ChangeScene)},
      {"new48sale", ActionRunner::OpenOnCode(New48saleController::ChangeScene)},
      {"gem_shop", ActionRunner::Open([] { GemShopRootController::ChangeScene(); })},
  };
}

const ActionRunner::Registration kActions(MakeActions);

}  // namespace
}  // namespace meridian
