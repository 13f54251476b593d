#pragma once

#include <memory>

#include "story/driver/choices/select_item.h"

namespace meridian::story {

class NovelContext;

/// One step of a story, used once. The loop reads the flags afresh whenever it needs them. The
/// defaults describe a command that does all its work in `Start`.
class INovelCommand {
 public:
  virtual ~INovelCommand() = default;

  /// While busy, it runs beside the commands that follow instead of holding them up.
  virtual bool IsAsync() const { return false; }
  virtual bool IsBusy() const { return false; }
  /// A tap may complete it. One that is not flushable swallows the whole tap.
  virtual bool IsFlushable() const { return true; }

  virtual void Start(NovelContext&) {}
  /// Right after `Start`, and then once a frame while busy.
  virtual void Update(NovelContext&) {}
  /// Reaches the end state at once.
  virtual void Flush(NovelContext&) {}
};

using CommandPtr = std::unique_ptr<INovelCommand>;

/// Where the driver gets its commands from.
class ICommandProvider {
 public:
  virtual ~ICommandProvider() = default;

  /// Called before the next `GetCommand`.
  virtual void OnSelectChoices(const SelectItemValue& selectedItem) = 0;
  /// The player wants to leave. The driver goes on pulling: ending the story is up to the provider.
  virtual void OnAbort() = 0;
  /// Null when there is none for now; the driver asks again in the next frame.
  virtual CommandPtr GetCommand() = 0;
};

}  // namespace meridian::story
