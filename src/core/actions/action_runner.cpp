/*
 * Looks up an action by name and runs it for a component. Web pages come in through ForMessages
 * and RunWithWebview, which turn a message into a Parameter, and end in Run like other callers.
 * Run gathers the table afresh from the core's makers and the registered ones.
 */
#include "core/actions/action_runner.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/actions/actions.h"
#include "foundation/encoding.h"
#include "foundation/log.h"
#include "scenes/notices/web_view/hb_web_view_object.h"

namespace meridian {
namespace {

// Registration constants in other source files are built before main, in no fixed order between
// files. A static inside a function is made at its first use, so the list exists whichever comes
// first.
std::vector<ActionRunner::Table (*)()>& Registered() {
  static std::vector<ActionRunner::Table (*)()> makers;
  return makers;
}

}  // namespace

ActionRunner::Registration::Registration(Table (*make)()) { Registered().push_back(make); }

ActionRunner::Table ActionRunner::Actions() {
  Table table = actions::MakeSceneActions();
  table.merge(actions::MakeSoundActions());
  // merge leaves a name that is already there alone, so scene actions win over sound actions, and
  // both win over registered ones.
  for (const auto make : Registered()) table.merge(make());
  return table;
}

ActionRunner::Action ActionRunner::Open(void (*entry)()) {
  return [entry](const JsonObject&, Component&) { entry(); };
}

ActionRunner::Action ActionRunner::OpenOnTab(void (*entry)(int)) {
  return [entry](const JsonObject& param, Component&) { entry(param.GetAsInt("tab")); };
}

ActionRunner::Action ActionRunner::OpenOnCode(void (*entry)(std::string)) {
  return [entry](const JsonObject& param, Component&) { entry(param.GetAsString("code")); };
}

void ActionRunner::Run(const Parameter& parameter, Component& caller) {
  LogInfo("ActionRunner Run. Name: {}", parameter.Name);
  LogInfo("ActionRunner Run. Param: {}", parameter.Param.Serialize());
  const bool hasRun = RunGuarded([&] {
    const Table table = Actions();
    const auto action = table.find(parameter.Name);
    // Thrown inside the guard, so an unknown name ends in the same error log as an action that
    // throws.
    if (action == table.end()) throw std::invalid_argument("There is no such action");
    action->second(parameter.Param, caller);
  });
  if (!hasRun) LogError("The action [{}] failed", parameter.Name);
}

void ActionRunner::RunWithWebview(std::string message, HBWebViewObject& webview,
                                  Component& caller) {
  // Pages may quote with ', so {'name':'x'} becomes {"name":"x"}. This must come before the
  // unescaping: an apostrophe within a text, sent as %27, is then decoded too late to be taken for
  // a quote.
  std::ranges::replace(message, '\'', '"');
  const auto request = Json::TryParseObject(UnescapeUrl(message));
  // Returns before the view is touched, so a message that cannot be read neither hides nor shows
  // it.
  if (!request) return LogWarning("A page's message is no JSON object, and is ignored");
  webview.SetVisibility(request->GetAsInt("visible") == 1);
  Run({request->GetAsString("name"), request->GetAsDictionary("params")}, caller);
}

Callback<const std::string&> ActionRunner::ForMessages(Ref<HBWebViewObject> webview,
                                                       Ref<Component> caller) {
  return {caller, [=](const std::string& message) { RunWithWebview(message, *webview, *caller); }};
}

}  // namespace meridian
