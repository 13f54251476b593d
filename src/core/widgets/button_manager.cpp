/*
 * Passes the clicks of a group of buttons through one time gate, so that a tap accepted on one of
 * them holds back the others too. Buttons from the template are bound in `Start`, later ones by
 * `AddButton`; both ways lead to `OnClickToButtomManager`, which invokes the model's own event.
 */
#include "core/widgets/button_manager.h"

#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
namespace {

constexpr double kAllowTime = 1;

}  // namespace

MERIDIAN_COMPONENT(ButtonManager);

void ButtonEventModel::Describe(Schema<ButtonEventModel>& schema) {
  schema.Field("FieldName", &ButtonEventModel::FieldName);
  schema.Field("Tag", &ButtonEventModel::Tag);
  schema.Optional("Button", &ButtonEventModel::Button);
  schema.Attribute("OnClick", [](ButtonEventModel& model, const FieldValue& value) {
    model.OnClick->SetBindings(detail::ReadBindings(value));
  });
}

void ButtonManager::Describe(Schema<ButtonManager>& schema) {
  schema.Field("Buttons", &ButtonManager::Buttons);
}

Routine ButtonManager::Start() {
  for (const ButtonEventModel& model : Buttons) Bind(model);
  co_return;
}

void ButtonManager::Bind(const ButtonEventModel& model) {
  if (!model.Button) return;
  model.Button->OnClick.AddListener(this, [this, model] { OnClickToButtomManager(model); });
}

void ButtonManager::AddButton(const ButtonEventModel& model) {
  Bind(model);
  Buttons.push_back(model);
}

void ButtonManager::RemoveButton(const ButtonEventModel& model) {
  // Copies of a model share their `OnClick`, so the pointer tells models apart even when name and
  // tag are equal.
  std::erase_if(Buttons, [id = model.OnClick](const auto& other) { return other.OnClick == id; });
}

void ButtonManager::OnClickToButtomManager(const ButtonEventModel& model) {
  if (Time::Now() <= _blockedUntil) return;
  // Set before the handler runs; refused taps do not prolong it. After a tap at 10.0, one at 11.0
  // is still refused.
  _blockedUntil = Time::Now() + kAllowTime;
  model.OnClick->Invoke();
}

}  // namespace meridian
