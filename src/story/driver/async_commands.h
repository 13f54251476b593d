#pragma once

#include <vector>

#include "story/driver/novel_command.h"

namespace meridian::story {

/// The commands that run beside the current one, in the order in which they started.
class AsyncCommands {
 public:
  void Add(CommandPtr command) { _commands.push_back(std::move(command)); }
  void Update(NovelContext& context);
  /// Flushes none unless all are flushable, and stops at one that stays busy. True when none is
  /// left.
  bool Flush(NovelContext& context);
  void Clear() { _commands.clear(); }

  bool IsEmpty() const { return _commands.empty(); }
  int Count() const { return static_cast<int>(_commands.size()); }

  /// The pointers hold until the next update or flush.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> all;
    for (const CommandPtr& command : _commands) {
      if (T* found = dynamic_cast<T*>(command.get())) all.push_back(found);
    }
    return all;
  }

 private:
  void RemoveFinished();

  std::vector<CommandPtr> _commands;
};

}  // namespace meridian::story
