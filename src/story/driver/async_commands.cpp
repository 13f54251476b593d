/*
 * Updates the side commands in the order of their start and drops the finished ones after each
 * pass.
 */
#include "story/driver/async_commands.h"

#include <algorithm>

namespace meridian::story {

void AsyncCommands::Update(NovelContext& context) {
  for (const CommandPtr& command : _commands) command->Update(context);
  // Removal waits until the loop is over, since erasing inside it would invalidate its iterators.
  RemoveFinished();
}

bool AsyncCommands::Flush(NovelContext& context) {
  if (!std::ranges::all_of(_commands, &INovelCommand::IsFlushable)) return false;
  for (const CommandPtr& command : _commands) {
    command->Flush(context);
    if (command->IsBusy()) break;
  }
  RemoveFinished();
  return IsEmpty();
}

void AsyncCommands::RemoveFinished() {
  std::erase_if(_commands, [](const CommandPtr& command) { return !command->IsBusy(); });
}

}  // namespace meridian::story
