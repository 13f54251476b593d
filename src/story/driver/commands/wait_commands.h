#pragma once

#include "foundation/easing.h"
#include "story/driver/novel_command.h"

namespace meridian::story {

/// Ends a page: waits for a tap or for the automatic wait, then files the page in the backlog.
class WaitUserInteractionCommand : public INovelCommand {
 public:
  static constexpr float AutoPagingWaitSeconds = 0.4f;
  static constexpr float SkipModeWaitSeconds = 0.03f;

  /// With a wait above 0 the page turns by itself after that time, in any mode.
  explicit WaitUserInteractionCommand(float autoPlayWaitSeconds = 0)
      : _autoPlayWaitSeconds(autoPlayWaitSeconds) {}

  bool IsBusy() const override { return _isBusy; }
  void Start(NovelContext& context) override;
  void Update(NovelContext& context) override;
  void Flush(NovelContext& context) override;

 private:
  float GetWaitSeconds(const NovelContext& context) const;
  bool IsInAutoPlay(const NovelContext& context) const;

  bool _isBusy = false;
  DurationFunction _duration;
  float _autoPlayWaitSeconds;
};

/// Waits until nothing runs in parallel any more.
class WaitAsyncCommand : public INovelCommand {
 public:
  bool IsBusy() const override { return _isBusy; }
  void Update(NovelContext& context) override;

 private:
  bool _isBusy = true;
};

/// Stops the loop from the next frame on, until the context's `IsPaused` is cleared.
class PauseCommand : public INovelCommand {
 public:
  bool IsFlushable() const override { return false; }
  void Start(NovelContext& context) override;
};

}  // namespace meridian::story
