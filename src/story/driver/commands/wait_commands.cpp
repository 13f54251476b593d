/*
 * Ends a page by timer or by flush, waits for parallel commands to drain, and pauses the loop
 * through a flag on the context.
 */
#include "story/driver/commands/wait_commands.h"

#include "platform/scene/engine.h"
#include "story/driver/novel_context.h"

namespace meridian::story {

void WaitUserInteractionCommand::Start(NovelContext& context) {
  _isBusy = true;
  // The length is fixed here, whereas Update asks for the mode again each frame: a page begun in
  // manual mode starts counting once automatic play is turned on.
  _duration = DurationFunction(GetWaitSeconds(context));
}

void WaitUserInteractionCommand::Update(NovelContext& context) {
  if (!_isBusy) return;
  const bool isAutomatic = IsInAutoPlay(context);
  context.GetUiController().OpenPagePrompt(!isAutomatic);
  if (!isAutomatic) return;
  _duration.Update(Time::Delta());
  if (_duration.IsFinished()) Flush(context);
}

void WaitUserInteractionCommand::Flush(NovelContext& context) {
  AddTextLogService::Commit(context);
  context.GetUiController().OpenPagePrompt(false);
  _isBusy = false;
}

float WaitUserInteractionCommand::GetWaitSeconds(const NovelContext& context) const {
  // The command's own wait wins over both modes; with 0 it gets 0.4 s in auto paging and 0.03 s
  // otherwise.
  if (_autoPlayWaitSeconds > 0) return _autoPlayWaitSeconds;
  return context.AutoPagingMode ? AutoPagingWaitSeconds : SkipModeWaitSeconds;
}

bool WaitUserInteractionCommand::IsInAutoPlay(const NovelContext& context) const {
  return _autoPlayWaitSeconds > 0 || context.AutoPagingMode || context.IsSkipping();
}

void WaitAsyncCommand::Update(NovelContext& context) { _isBusy = !context.AsyncCommands.IsEmpty(); }

void PauseCommand::Start(NovelContext& context) { context.IsPaused = true; }

}  // namespace meridian::story
