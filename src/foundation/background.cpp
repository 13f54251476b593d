#include "foundation/background.h"

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace meridian {
namespace {

/// Threads beyond these end when they have had no work for a while.
constexpr size_t kKeptThreads = 4;
constexpr auto kIdleLife = std::chrono::seconds(5);

class Pool {
 public:
  static Pool& Get() {
    static Pool pool;
    return pool;
  }

  /// Lets queued and running work end first.
  ~Pool() {
    std::unique_lock lock(_mutex);
    _isEnding = true;
    _wake.notify_all();
    _ended.wait(lock, [this] { return _threads == 0; });
  }

  void Run(std::function<void()> work) {
    const std::lock_guard lock(_mutex);
    _queue.push_back(std::move(work));
    if (_queue.size() <= _idle) return _wake.notify_one();
    // Counted as idle until it takes work, so that the next work needs no further thread.
    ++_threads;
    ++_idle;
    std::thread([this] { Serve(); }).detach();
  }

  bool Await(std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    const auto isIdle = [this] { return _queue.empty() && _idle == _threads; };
    if (isIdle()) return false;
    _settled.wait_for(lock, limit, isIdle);
    return true;
  }

 private:
  Pool() {
    // A child process has only the thread that forked it, and a mutex as that thread left it.
    pthread_atfork([] { Get()._mutex.lock(); }, [] { Get()._mutex.unlock(); },
                   [] {
                     Pool& pool = Get();
                     pool._threads = pool._idle = 0;
                     pool._queue.clear();
                     pool._mutex.unlock();
                   });
  }

  void Serve() {
    std::unique_lock lock(_mutex);
    while (true) {
      const auto hasWork = [this] { return _isEnding || !_queue.empty(); };
      if (!_wake.wait_for(lock, kIdleLife, hasWork) && _threads > kKeptThreads) break;
      if (_queue.empty()) {
        if (_isEnding) break;
        continue;
      }
      std::function<void()> work = std::move(_queue.front());
      _queue.pop_front();
      --_idle;
      lock.unlock();
      work();
      work = nullptr;
      lock.lock();
      ++_idle;
      _settled.notify_all();
    }
    --_idle;
    --_threads;
    _ended.notify_all();
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _ended;
  std::condition_variable _settled;
  std::deque<std::function<void()>> _queue;
  size_t _threads = 0;
  size_t _idle = 0;
  bool _isEnding = false;
};

}  // namespace

void RunInBackground(std::function<void()> work) { Pool::Get().Run(std::move(work)); }

bool AwaitBackgroundWork(std::chrono::milliseconds limit) { return Pool::Get().Await(limit); }

}  // namespace meridian
