/*
 * Shows a dialog page together with its spoken line, which the subclasses choose.
 */
#include "scenes/story/complete/pages/abstract_information_view.h"

#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"

namespace meridian::story::ticket_complete {

void AbstractInformationView::Describe(Schema<AbstractInformationView>& schema) {
  schema.Inherit<ContextView>();
  schema.Optional("ViewGroup", &AbstractInformationView::ViewGroup);
  DescribeLine(schema);
}

void AbstractInformationView::Show() {
  GetGroup().SetActive(true);
  PlayVoice();
}

// The lookup happens at once, so the context's voices must be loaded before this call. Without a
// voice table, the line is empty.
void AbstractInformationView::SetLineOf(const std::string& section) {
  SetLine(_sceneContext->FindVoice(section, _sceneContext->CharaCode));
}

}  // namespace meridian::story::ticket_complete
