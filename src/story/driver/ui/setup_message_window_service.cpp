/*
 * Prepares the interface for a new page and leaves the revealing of the text to the Typematic it
 * returns.
 */
#include "story/driver/ui/setup_message_window_service.h"

#include "story/driver/novel_context.h"

namespace meridian::story {

Typematic SetupMessageWindowService::Setup(NovelContext& context,
                                           const Option<std::string>& speaker,
                                           const std::string& message) {
  IUiController& ui = context.GetUiController();
  // Without a speaker the old name stays on the plate, which the next call closes.
  if (speaker) ui.SetNameText(ExpandText(*speaker, context.BlackBoard));
  ui.OpenNameWindow(speaker.NonEmpty());

  // Cleared before the window opens, so the last page's text does not show again.
  ui.ClearMessageText();
  ui.OpenPagePrompt(false);
  ui.OpenMessageWindow(!message.empty());
  return Typematic(NovelString::Create(message, context.BlackBoard));
}

}  // namespace meridian::story
