/*
 * Fills the three texts of a before-and-after panel and shows or hides the panel. Numbers are
 * turned into strings and go through the string setters, which skip a text that the template
 * leaves out.
 */
#include "core/widgets/value_change_viewer_manager.h"

#include "foundation/text/format.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"

namespace meridian {

MERIDIAN_COMPONENT(ValueChangeViewerManager);

void ValueChangeViewerManager::Describe(Schema<ValueChangeViewerManager>& schema) {
  schema.Optional("_title", &ValueChangeViewerManager::_title);
  schema.Optional("_before", &ValueChangeViewerManager::_before);
  schema.Optional("_after", &ValueChangeViewerManager::_after);
}

void ValueChangeViewerManager::SetTitle(std::string title) {
  if (_title) _title->SetText(std::move(title));
}

void ValueChangeViewerManager::SetBeforeValueString(std::string before) {
  if (_before) _before->SetText(std::move(before));
}

void ValueChangeViewerManager::SetAfterValueString(std::string after) {
  if (_after) _after->SetText(std::move(after));
}

// Groups the digits, so that 1234567 reads 1,234,567 and 0 still shows as 0.
void ValueChangeViewerManager::SetBeforeValueIntC(std::int64_t before) {
  SetBeforeValueString(FormatNumber(before, "#,0"));
}

void ValueChangeViewerManager::SetAfterValueIntC(std::int64_t after) {
  SetAfterValueString(FormatNumber(after, "#,0"));
}

// Clears the texts as well as hiding, so a later `SetVisible` does not bring back old amounts.
void ValueChangeViewerManager::SetAllBlank() {
  SetTitle("");
  SetBeforeValueString("");
  SetAfterValueString("");
  Object().SetActive(false);
}

}  // namespace meridian
