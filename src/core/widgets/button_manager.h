#pragma once

#include <string>
#include <vector>

#include "platform/controls/button.h"

namespace meridian {

struct ButtonEventModel {
  static void Describe(Schema<ButtonEventModel>& schema);

  std::string FieldName;
  int Tag = 0;
  Ref<meridian::Button> Button;
  /// Shared, so that the model stays a value.
  std::shared_ptr<Event<>> OnClick = std::make_shared<Event<>>();
};

/// A group of buttons of which at most one tap a second is accepted.
class ButtonManager : public Component {
 public:
  static void Describe(Schema<ButtonManager>& schema);

  void AddButton(const ButtonEventModel& model);
  /// Only from the list: its button stays bound.
  void RemoveButton(const ButtonEventModel& model);
  void OnClickToButtomManager(const ButtonEventModel& model);

  std::vector<ButtonEventModel> Buttons;

 private:
  Routine Start() override;
  void Bind(const ButtonEventModel& model);

  double _blockedUntil = -1;
};

}  // namespace meridian
