/*
 * Runs the story's commands frame by frame. Commands come from the provider until one is still
 * busy after its first Update: an async one joins AsyncCommands and the pull goes on, any other is
 * held in _current and blocks it.
 */
#include "story/driver/command_execution.h"

#include "story/driver/novel_context.h"
#include "story/driver/screen_sleep.h"

namespace meridian::story {

void CommandExecution::Exec() {
  if (!_context.CommandProvider) return;
  const IUiController& ui = _context.GetUiController();
  // Stands before every Update, so parallel and current commands both pause here.
  if (ui.IsModal() || ui.AreUserInterfacesHidden()) return;

  _context.AsyncCommands.Update(_context);
  if (_current) {
    _current->Update(_context);
    if (_current->IsBusy()) return;
    _current.reset();
  }
  StartCommands();
}

void CommandExecution::StartCommands() {
  // The copy keeps a provider alive that is replaced from inside its own call.
  while (const auto provider = _context.CommandProvider) {
    CommandPtr command = provider->GetCommand();
    if (!command) return KeepScreenAwake(false);

    command->Start(_context);
    // Updating in the starting frame lets short commands finish at once, so several can run in one
    // frame.
    command->Update(_context);
    if (!command->IsBusy()) continue;
    if (!command->IsAsync()) {
      _current = std::move(command);
      return;
    }
    _context.AsyncCommands.Add(std::move(command));
  }
}

void CommandExecution::Flush() {
  // A current command that cannot be flushed, such as a choice, shields the parallel ones from the
  // tap as well.
  if (_current && !_current->IsFlushable()) return;
  if (_context.AsyncCommands.Flush(_context) && _current) _current->Flush(_context);
}

bool CommandExecution::IsBusy() const { return _current || !_context.AsyncCommands.IsEmpty(); }

}  // namespace meridian::story
