#pragma once

#include <functional>
#include <map>
#include <string>

#include "foundation/json/json.h"
#include "platform/scene/component.h"

namespace meridian {

class HBWebViewObject;

/// Runs the named actions with which banners, missions and web pages steer the game
/// (docs/actions.md).
struct ActionRunner {
  struct Parameter {
    std::string Name;
    JsonObject Param = {};
  };

  /// An action's routines run on `caller`, and end with it.
  using Action = std::function<void(const JsonObject& param, Component& caller)>;
  using Table = std::map<std::string, Action>;

  /// An unknown or failing action is logged, and nothing else happens.
  static void Run(const Parameter& parameter, Component& caller);
  /// Runs a page's message, and first hides the view unless the message says "visible": 1.
  static void RunWithWebview(std::string message, HBWebViewObject& webview, Component& caller);
  /// `RunWithWebview` as the view's message handler.
  static Callback<const std::string&> ForMessages(Ref<HBWebViewObject> webview,
                                                  Ref<Component> caller);

  /// The table of every action: the core's own and those that features add.
  static Table Actions();

  // An action that opens a scene: with no parameter, on its "tab", or with its "code".
  static Action Open(void (*entry)());
  static Action OpenOnTab(void (*entry)(int));
  static Action OpenOnCode(void (*entry)(std::string));

  /// A constant of this type, beside the actions that its function makes, adds them to the table:
  /// `const ActionRunner::Registration kActions(MakeGachaActions);`. A name that is already
  /// taken keeps its first action.
  struct Registration {
    explicit Registration(Table (*make)());
  };
};

}  // namespace meridian
