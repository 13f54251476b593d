#include "core/actions/actions.h"
#include "core/screen.h"
#include "scenes/collection/collection_movie_scene_controller.h"
#include "scenes/gacha/barterstamp_scene.h"
#include "scenes/gacha/gacha_top_controller.h"
#include "scenes/home/event_top/event_top_scene_controller.h"
#include "scenes/itembox/item_box_scene.h"
#include "scenes/itembox/partner/change_partner_controller.h"
#include "scenes/mission/panelmission_controller.h"
#include "scenes/shop/combinedsale_controller.h"
#include "scenes/shop/gem_shop_root_controller.h"
#include "scenes/shop/new48sale_controller.h"
#include "scenes/shop/scenariosale_controller.h"
#include "story/content/ticket_progression.h"
#include "ui/dialogs.h"

namespace meridian::actions {
namespace {

ActionRunner::Action Open(void (*entry)()) {
  return [entry](const JsonObject&, Component&) { entry(); };
}

ActionRunner::Action OpenOnTab(void (*entry)(int)) {
  return [entry](const JsonObject& param, Component&) { entry(param.GetAsInt("tab")); };
}

ActionRunner::Action OpenOnCode(void (*entry)(std::string)) {
  return [entry](const JsonObject& param, Component&) { entry(param.GetAsString("code")); };
}

void AnyAction(const JsonObject& param, Component&) {
  EnterScene(param.GetAsString("name"), {}, {.addToHistory = false});
}

void GachaAction(const JsonObject& param, Component&) {
  GachaTopController::ChangeScene(param.GetAsInt("tab"), param.GetAsString("code"));
}

void ChangePartnerAction(const JsonObject& param, Component&) {
  if (TicketProgression::IsStorySuspended()) {
    return CreateDialog<Modal>("Prefabs/ChangePartnerHasSuspendModal")->Show();
  }
  ChangePartnerController::ChangeScene(param.GetAsInt("index", -1));
}

}  // namespace

ActionRunner::Table MakeSceneActions() {
  return {
      {"any", AnyAction},
      {"gacha", GachaAction},
      {"change_partner", ChangePartnerAction},
      {"panelmission", OpenOnTab(PanelmissionController::ChangeScene)},
      {"itembox", OpenOnTab(ItemBoxScene::ChangeScene)},
      {"barterstamp", OpenOnTab(BarterstampScene::ChangeScene)},
      {"combinedsale", OpenOnCode(CombinedsaleController::ChangeScene)},
      {"scenariosale", OpenOnCode(ScenariosaleController::ChangeScene)},
      {"new48sale", OpenOnCode(New48saleController::ChangeScene)},
      {"collection_movie", Open([] { CollectionMovieSceneController::ChangeScene(); })},
      {"event_top", Open([] { EventTopSceneController::ChangeScene(); })},
      {"gem_shop", Open([] { GemShopRootController::ChangeScene(); })},
  };
}

}  // namespace meridian::actions
