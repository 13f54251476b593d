#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/io/http_message.h"

namespace meridian {

/// What the game thread and the worker share of one transfer.
struct HttpJob {
  bool IsInLine() const { return after && !after->isFinished; }

  HttpRequest request;
  std::shared_ptr<const HttpJob> after;
  /// The worker's alone until `isFinished` is set.
  HttpResponse response;
  std::atomic<int64_t> receivedBytes = 0;
  std::atomic<int64_t> totalBytes = 0;
  std::atomic<bool> isCancelled = false;
  std::atomic<bool> isFinished = false;
};

/// Drives libcurl on a thread of its own, so that neither the frame rate limits a download nor a
/// slow disk holds up a frame. Game code uses `HttpClient` instead.
class HttpWorker {
 public:
  HttpWorker();
  ~HttpWorker();

  void Start(std::shared_ptr<HttpJob> job);
  void Cancel(HttpJob& job);

 private:
  void Run(const std::stop_token& stop);
  /// Those whose turn has come, or that were cancelled while they waited.
  std::vector<std::shared_ptr<HttpJob>> TakeWaiting();

  std::unique_ptr<void, void (*)(void*)> _multi;
  std::mutex _mutex;
  std::vector<std::shared_ptr<HttpJob>> _waiting;
  std::jthread _thread;
};

}  // namespace meridian
