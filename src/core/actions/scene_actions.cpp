/*
 * Supplies a one-entry action table whose "any" enters the screen given by the "name" parameter,
 * keeping it out of the history.
 */
#include "core/actions/actions.h"
#include "core/screen.h"

namespace meridian::actions {
namespace {

void AnyAction(const JsonObject& param, Component&) {
  EnterScene(param.GetAsString("name"), {}, {.addToHistory = false});
}

}  // namespace

ActionRunner::Table MakeSceneActions() { return {{"any", AnyAction}}; }

}  // namespace meridian::actions
