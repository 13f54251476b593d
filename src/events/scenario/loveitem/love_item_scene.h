#pragma once

#include <functional>
#include <string>

#include "scenes/shop/parameter_item/parameter_shop_frame.h"

namespace meridian {

class ScenarioEventScene;

namespace scenario_event {

/// The love items of the running scenario event: the hub's shop of parameter items, dealing in
/// the event's items, in the event's frame.
class LoveItemScene : public shop::parameter_item::ParameterShopFrame {
 public:
  struct SceneParam {
    /// The key of the finish dialogs' button that goes back.
    std::string buttonTextKey;
    std::function<void()> returnAction;
  };

  static void Describe(Schema<LoveItemScene>& schema);
  static void ChangeScene(std::string buttonTextKey, std::function<void()> returnAction);

  /// The items of the event in which she is: each event sells its own.
  shop::parameter_item::ParameterShopKind Kind() const override;
  Task<bool> Admit() override;
  ErrorHandlers Handlers() const override;
  Routine SetUpHeader() override;
  void WayOut() override;
  std::string WayOutKey() const override;
  /// The event's own lesson.
  Callback<> EarnGold() override;

 private:
  Ref<ScenarioEventScene> _eventComponent;
};

}  // namespace scenario_event
}  // namespace meridian
