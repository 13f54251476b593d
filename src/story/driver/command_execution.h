#pragma once

#include "story/driver/novel_command.h"

namespace meridian::story {

/// The command loop. The context must outlive it.
class CommandExecution {
 public:
  explicit CommandExecution(NovelContext& context) : _context(context) {}

  /// One frame: advances what runs, then starts commands up to the first that must be waited for.
  void Exec();
  /// A tap: completes the parallel commands, and the current one once none of those is left.
  void Flush();
  bool IsBusy() const;

 private:
  void StartCommands();

  NovelContext& _context;
  CommandPtr _current;
};

}  // namespace meridian::story
