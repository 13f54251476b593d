#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/io/http_message.h"
#include "platform/scene/routine.h"

namespace meridian {

struct HttpJob;
class HttpWorker;

/// A view of one transfer's progress. Dropping it changes nothing.
class HttpTransfer {
 public:
  HttpTransfer() = default;
  explicit HttpTransfer(std::shared_ptr<const HttpJob> job) : _job(std::move(job)) {}

  int64_t GetReceivedBytes() const;
  /// 0 until the server has said.
  int64_t GetTotalBytes() const;

 private:
  friend class HttpClient;

  std::shared_ptr<const HttpJob> _job;
};

/// `Service<HttpClient>()`. Transfers run beside the frame loop and report at the start of a frame.
class HttpClient : public Tracked {
 public:
  HttpClient();
  ~HttpClient() override;

  /// `onDone` hears of success and failure alike, never before the next frame. The transfer is
  /// cancelled when the callback's owner is gone: own it with a `Lifetime` to cancel at will.
  /// It begins as soon as the transfer `after` has ended, in whatever way.
  HttpTransfer Send(HttpRequest request, Callback<const HttpResponse&> onDone,
                    const HttpTransfer& after = {});

  /// Whether any transfer has yet to report.
  bool IsBusy() const { return !_pending.empty(); }

  /// For a stepped clock, which would race to a time-out before any real answer came: from now on
  /// each frame begins by waiting for the transfers in flight. `countHeld` tells how many of them
  /// the server is stalling on purpose.
  void WaitForTransfersEachFrame(std::function<int()> countHeld = [] { return 0; });
  /// The processor time of its thread that waiting for them has taken so far, which the game
  /// itself never spends.
  std::chrono::nanoseconds GetWaitingTime() const { return _waitingTime; }

 private:
  struct Pending {
    std::shared_ptr<HttpJob> job;
    Callback<const HttpResponse&> onDone;
    bool isAwaited = true;
  };

  void Poll();
  void CancelOrphans();
  void WaitForTransfers();
  bool IsSettled() const;
  int64_t CountReceivedBytes() const;

  std::unique_ptr<HttpWorker> _worker;
  std::vector<Pending> _pending;
  std::function<int()> _countHeld;
  std::chrono::nanoseconds _waitingTime{};
};

/// `Send` for routines. Ending the routine cancels the transfer.
Task<HttpResponse> Fetch(HttpRequest request);

}  // namespace meridian
