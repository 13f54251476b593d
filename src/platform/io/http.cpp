/*
 * Hands requests to a worker thread and reports their results at the input phase of each frame.
 * Send puts one shared job both in _pending and in the worker's queue. Poll first cancels jobs
 * whose callback has lost its owner, then, for a stepped clock, blocks until the rest have
 * settled, and last calls back for those the worker has marked finished.
 */
#include "platform/io/http.h"

#include <ctime>

#include "platform/io/http_worker.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

using namespace std::chrono_literals;

/// How long a stepped clock waits for transfers that make no progress.
constexpr auto kPatience = 15s;

// Counts only processor time of the calling thread, so the sleeps in WaitForTransfers add next to
// nothing.
std::chrono::nanoseconds GetThreadTime() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

int64_t HttpTransfer::GetReceivedBytes() const { return _job ? _job->receivedBytes.load() : 0; }

int64_t HttpTransfer::GetTotalBytes() const { return _job ? _job->totalBytes.load() : 0; }

HttpClient::HttpClient() { Engine::Get().On(Phase::Input).AddListener(this, &HttpClient::Poll); }

HttpClient::~HttpClient() = default;

HttpTransfer HttpClient::Send(HttpRequest request, Callback<const HttpResponse&> onDone,
                              const HttpTransfer& after) {
  if (!_worker) _worker = std::make_unique<HttpWorker>();
  // The new transfer may be taking the place of a dropped one, with the same file.
  CancelOrphans();
  const auto job = std::make_shared<HttpJob>();
  job->request = std::move(request);
  job->after = after._job;
  // Only Poll reports from this list, so even a job that Start fails at once does not call back
  // from inside Send.
  _pending.push_back({job, std::move(onDone)});
  _worker->Start(job);
  // Its reply is looked for in each frame.
  Engine::KeepAwake();
  return HttpTransfer(job);
}

void HttpClient::WaitForTransfersEachFrame(std::function<int()> countHeld) {
  _countHeld = std::move(countHeld);
}

void HttpClient::Poll() {
  CancelOrphans();
  if (_countHeld) WaitForTransfers();
  // Callbacks may start further transfers, so the finished ones leave the list first.
  std::vector<Pending> finished;
  for (Pending& pending : std::exchange(_pending, {})) {
    (pending.job->isFinished ? finished : _pending).push_back(std::move(pending));
  }
  for (const Pending& pending : finished) pending.onDone(pending.job->response);
  if (!_pending.empty()) Engine::KeepAwake();
}

// A callback tests false once its owner is gone. An entry in _pending implies a _worker, as Send
// creates that first.
void HttpClient::CancelOrphans() {
  std::erase_if(_pending, [this](const Pending& pending) {
    if (pending.onDone) return false;
    _worker->Cancel(*pending.job);
    return true;
  });
}

void HttpClient::WaitForTransfers() {
  const std::chrono::nanoseconds begun = GetThreadTime();
  int64_t received = CountReceivedBytes();
  auto lastProgress = std::chrono::steady_clock::now();
  while (!IsSettled()) {
    std::this_thread::sleep_for(200us);
    const auto now = std::chrono::steady_clock::now();
    const int64_t before = std::exchange(received, CountReceivedBytes());
    if (received != before) lastProgress = now;
    if (now - lastProgress < kPatience) continue;
    // After 15 seconds without a new byte the present transfers are no longer awaited, in later
    // frames either, which lets IsSettled end the loop. Transfers sent afterwards are awaited as
    // usual.
    for (Pending& pending : _pending) pending.isAwaited = false;
  }
  _waitingTime += GetThreadTime() - begun;
}

bool HttpClient::IsSettled() const {
  int begun = 0;
  for (const Pending& pending : _pending) {
    if (!pending.isAwaited || pending.job->isFinished || pending.job->IsInLine()) continue;
    // A server stalls a reply only after its first bytes.
    if (pending.job->receivedBytes == 0) return false;
    ++begun;
  }
  // With two begun and one held the wait goes on; once one of them finishes, 1 <= 1 ends it.
  return begun == 0 || begun <= _countHeld();
}

int64_t HttpClient::CountReceivedBytes() const {
  int64_t bytes = 0;
  for (const Pending& pending : _pending) bytes += pending.job->receivedBytes;
  return bytes;
}

Task<HttpResponse> Fetch(HttpRequest request) {
  // Lives in the routine's frame: when that is destroyed, the callback loses its owner and cannot
  // write to the dead `answer`.
  Lifetime waiting;
  std::optional<HttpResponse> answer;
  Service<HttpClient>().Send(std::move(request),
                             {waiting, [&](const HttpResponse& response) { answer = response; }});
  co_await Until([&] { return answer.has_value(); });
  co_return std::move(*answer);
}

}  // namespace meridian
