/*
 * Registers the actions that open the lottery top, on a tab and with a lottery code, and the stamp
 * exchange on a tab, through one static registration object.
 */
#include "core/actions/action_runner.h"
#include "scenes/gacha/gacha_entries.h"
#include "scenes/gacha/gacha_top_controller.h"

namespace meridian {
namespace {

void GachaAction(const JsonObject& param, Component&) {
  GachaTopController::ChangeScene(param.GetAsInt("tab"), param.GetAsString("code"));
}

ActionRunner::Table MakeActions() {
  return {
      {"gacha", GachaAction},
      {"barterstamp", ActionRunner::OpenOnTab(BarterstampEntry::ChangeScene)},
  };
}

const ActionRunner::Registration kActions(MakeActions);

}  // namespace
}  // namespace meridian
