/*
 * Runs every transfer on one thread around a single libcurl multi handle. Start and Cancel only
 * queue a job or set its flag and then wake that thread; Run takes the jobs that are due, wraps
 * each in an Exchange, lets libcurl work and finishes what has ended. An Exchange owns the easy
 * handle and the part file, and its destructor is what marks the job finished, so the response
 * must be complete before then. The mutex guards only the queue; the rest passes through the job's
 * atomics.
 */
#include "platform/io/http_worker.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <fstream>
#include <map>
#include <memory>

#include "platform/io/curl.h"

namespace meridian {
namespace {

constexpr const char* kProtocols = "http,https";
// The numeric options are declared long because libcurl reads them as variadic arguments of
// exactly that type.
constexpr long kMaxRedirects = 8;
constexpr long kMaxConnectionsPerHost = 6;
constexpr long kConnectSeconds = 30;
// Longer than the game's own time-outs, which are to speak first.
constexpr long kStallSeconds = 90;
constexpr long kDownloadBufferBytes = 512 * 1024;
// Anything larger is to be saved to a file.
constexpr int64_t kMaxBodyBytes = 128 << 20;
constexpr int kIdleWaitMilliseconds = 1000;

/// Nothing when libcurl could not be loaded.
void* CreateMulti() {
  if (!Curl().isLoaded) return nullptr;
  CURLM* multi = Curl().curl_multi_init();
  Curl().curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
  return multi;
}

// Matches by prefix with the colon included, so an address without a written port does not count,
// nor does one that uses a host name.
bool IsLoopback(std::string_view url) {
  return url.starts_with("http://127.0.0.1:") || url.starts_with("https://127.0.0.1:");
}

/// One job while libcurl works on it.
class Exchange {
 public:
  // The handle joins the multi handle last, when all its options are set. libcurl keeps `this` for
  // OnData, so an Exchange must stay where it was built.
  Exchange(CURLM* multi, std::shared_ptr<HttpJob> job) : _multi(multi), _job(std::move(job)) {
    SetConnectionOptions();
    SetRequest(_job->request);
    if (IsDownload()) OpenPartFile();
    Curl().curl_multi_add_handle(_multi, _easy);
  }
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

  // The order matters: the handle leaves the multi handle before it is freed, and the part file is
  // gone before isFinished lets a successor in line open the same path. After a successful rename
  // there is no part file left to remove.
  ~Exchange() {
    Curl().curl_multi_remove_handle(_multi, _easy);
    Curl().curl_easy_cleanup(_easy);
    Curl().curl_slist_free_all(_headerLines);
    std::error_code ignored;
    if (IsDownload()) std::filesystem::remove(GetPartPath(), ignored);
    _job->isFinished = true;
    Curl().curl_multi_wakeup(_multi);  // For the job that is next in line.
  }

  CURL* GetHandle() const { return _easy; }
  bool IsCancelled() const { return _job->isCancelled; }

  void Finish(CURLcode result) {
    HttpResponse& response = _job->response;
    long status = 0;
    Curl().curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    const char* url = nullptr;
    Curl().curl_easy_getinfo(_easy, CURLINFO_EFFECTIVE_URL, &url);
    response.url = url ? url : _job->request.url;
    // When Receive refuses data, libcurl reports a mere write error, so the more precise text set
    // there is kept.
    if (result != CURLE_OK && response.error.empty())
      response.error = Curl().curl_easy_strerror(result);
    ReadHeaders();
    // Any other status leaves the part file to the destructor, so an error page never takes the
    // place of the download.
    if (IsDownload() && response.IsOk()) KeepPartFile();
  }

 private:
  bool IsDownload() const { return !_job->request.saveTo.empty(); }
  std::filesystem::path GetPartPath() const {
    return _job->request.saveTo.string() + std::string(kPartSuffix);
  }

  void SetConnectionOptions() {
    Curl().curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    Curl().curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Curl().curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    Curl().curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its time-outs, which would be unsound in a program with
    // several threads.
    Curl().curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    Curl().curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Gives up when the speed stays below 1 byte per second for 90 seconds. No limit is set on the
    // whole transfer, so a slow but steady download may go on.
    Curl().curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    Curl().curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    Curl().curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Exchange::OnData);
    Curl().curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
  }

  void SetRequest(const HttpRequest& request) {
    Curl().curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
    // The system's proxy could not reach a server on this machine.
    if (IsLoopback(request.url)) Curl().curl_easy_setopt(_easy, CURLOPT_PROXY, "");
    if (request.body) {
      // libcurl does not copy the body; it stays valid because _job holds the request. The
      // explicit size lets a body contain zero bytes.
      Curl().curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body->size()));
      Curl().curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, request.body->data());
    }
    // A name without a value keeps libcurl from adding that header by itself.
    _headerLines = Curl().curl_slist_append(_headerLines, "Expect:");
    _headerLines = Curl().curl_slist_append(_headerLines, "Accept:");
    for (const auto& [name, value] : request.headers.GetLines()) {
      _headerLines = Curl().curl_slist_append(_headerLines, (name + ": " + value).c_str());
    }
    Curl().curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headerLines);
  }

  /// A file that cannot be opened fails the transfer at its first write.
  void OpenPartFile() {
    if (!_job->request.expectedSha256.empty()) {
      _hashing.reset(EVP_MD_CTX_new());
      if (_hashing && EVP_DigestInit_ex(_hashing.get(), EVP_sha256(), nullptr) != 1) {
        _hashing.reset();
      }
    }
    Curl().curl_easy_setopt(_easy, CURLOPT_BUFFERSIZE, kDownloadBufferBytes);
    std::error_code ignored;
    std::filesystem::create_directories(_job->request.saveTo.parent_path(), ignored);
    _file.open(GetPartPath(), std::ios::binary | std::ios::trunc);
  }

  void KeepPartFile() {
    // Closing flushes the last bytes, which can fail too, so the stream is tested only afterwards
    // and the size is read from the complete file.
    _file.close();
    if (_file && !IsAsExpected()) {
      _job->response.error = "The downloaded file is not the one announced";
      return;
    }
    std::error_code error;
    if (_file) std::filesystem::rename(GetPartPath(), _job->request.saveTo, error);
    if (!_file || error) FailToWrite();
  }

  /// A reply that was cut short without saying its length would otherwise pass for whole.
  bool IsAsExpected() const {
    const HttpRequest& request = _job->request;
    std::error_code error;
    const auto size = std::filesystem::file_size(GetPartPath(), error);
    if (error || (request.expectedSize && static_cast<int64_t>(size) != *request.expectedSize)) {
      return false;
    }
    if (request.expectedSha256.empty()) return true;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Finalizing uses up the hash, so this check can run only once for each download. A missing
    // context here means that hashing failed, which counts as a mismatch.
    if (!_hashing || EVP_DigestFinal_ex(_hashing.get(), digest, &length) != 1) return false;
    std::string hex;
    // Two digits for each byte, so 10 becomes "0a" and a SHA-256 gives 64 characters.
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex == request.expectedSha256;
  }

  void FailToWrite() {
    _job->response.error = "Could not write the downloaded file";
    _job->response.isWriteError = true;
  }

  void ReadHeaders() {
    // After redirects, -1 selects the headers of the final answer alone.
    constexpr int kLastRequest = -1;
    curl_header* header = nullptr;
    while ((header = Curl().curl_easy_nextheader(_easy, CURLH_HEADER, kLastRequest, header))) {
      _job->response.headers.Add(header->name, header->value);
    }
  }

  // libcurl always passes 1 for the unnamed size. Returning fewer bytes than were given makes it
  // abort the transfer.
  static size_t OnData(char* data, size_t, size_t size, void* exchange) {
    return static_cast<Exchange*>(exchange)->Receive({data, size}) ? size : 0;
  }

  bool Receive(std::string_view data) {
    curl_off_t total = 0;
    Curl().curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // libcurl gives -1 for an unknown length, which is stored as 0.
    _job->totalBytes = std::max<curl_off_t>(total, 0);
    _job->receivedBytes += std::ssize(data);
    if (IsDownload()) {
      if (!_file.write(data.data(), std::ssize(data))) FailToWrite();
      if (_hashing && EVP_DigestUpdate(_hashing.get(), data.data(), data.size()) != 1) {
        _hashing.reset();
      }
      return _file.good();
    }
    // Testing the announced length as well refuses an answer declared as 200 MiB at its first
    // piece, rather than after 128 MiB have been gathered.
    if (std::max<int64_t>(total, _job->receivedBytes) > kMaxBodyBytes) {
      _job->response.error = "The answer is too large";
      return false;
    }
    _job->response.body += data;
    return true;
  }

  CURLM* _multi;
  std::shared_ptr<HttpJob> _job;
  CURL* _easy = Curl().curl_easy_init();
  curl_slist* _headerLines = nullptr;
  std::ofstream _file;
  // Null when no hash was asked for, and also once hashing has failed; IsAsExpected tells these
  // apart by expectedSha256.
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _hashing{nullptr, &EVP_MD_CTX_free};
};

using Exchanges = std::map<CURL*, std::unique_ptr<Exchange>>;

void FinishEnded(CURLM* multi, Exchanges& exchanges) {
  int remaining = 0;
  while (const CURLMsg* message = Curl().curl_multi_info_read(multi, &remaining)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto ended = exchanges.find(message->easy_handle);
    // Finish must come before the erase, which marks the job finished. Removing the handle also
    // invalidates `message`, so its result is read first.
    ended->second->Finish(message->data.result);
    exchanges.erase(ended);
  }
}

}  // namespace

// Members are built in declaration order, so the thread starts last and finds the rest ready. They
// are destroyed in reverse: the thread is joined before the multi handle is freed.
HttpWorker::HttpWorker()
    : _multi(CreateMulti(), [](void* multi) { Curl().curl_multi_cleanup(multi); }),
      _thread([this](const std::stop_token& stop) { Run(stop); }) {}

HttpWorker::~HttpWorker() {
  _thread.request_stop();
  // Without this the join could wait out the rest of a poll, up to a second.
  if (_multi) Curl().curl_multi_wakeup(_multi.get());
}

// Without libcurl the job fails here on the caller's thread, as Run has returned at once.
void HttpWorker::Start(std::shared_ptr<HttpJob> job) {
  if (!_multi) {
    job->response.error = "libcurl is missing";
    job->isFinished = true;
    return;
  }
  const std::lock_guard lock(_mutex);
  _waiting.push_back(std::move(job));
  Curl().curl_multi_wakeup(_multi.get());
}

void HttpWorker::Cancel(HttpJob& job) {
  job.isCancelled = true;
  if (_multi) Curl().curl_multi_wakeup(_multi.get());
}

std::vector<std::shared_ptr<HttpJob>> HttpWorker::TakeWaiting() {
  const std::lock_guard lock(_mutex);
  std::vector<std::shared_ptr<HttpJob>> due;
  // A cancelled job is taken even while in line, so that it is marked finished and does not hold
  // up those behind it.
  for (auto& job : std::exchange(_waiting, {})) {
    (job->IsInLine() && !job->isCancelled ? _waiting : due).push_back(std::move(job));
  }
  return due;
}

void HttpWorker::Run(const std::stop_token& stop) {
  if (!_multi) return;
  Exchanges exchanges;
  while (!stop.stop_requested()) {
    // A cancelled download gives up its part file before a successor opens the same one.
    auto jobs = TakeWaiting();
    // Runs after TakeWaiting on purpose: HttpClient cancels a dropped job before it queues the
    // successor, so for any successor just taken the flag is already visible here.
    std::erase_if(exchanges, [](const auto& entry) { return entry.second->IsCancelled(); });
    for (auto& job : jobs) {
      if (job->isCancelled) {
        job->isFinished = true;
        // A job behind this one may now be due, and the wake-up makes the poll below return at
        // once to look again.
        Curl().curl_multi_wakeup(_multi.get());
        continue;
      }
      auto exchange = std::make_unique<Exchange>(_multi.get(), std::move(job));
      // Read before the move below, since the order in which arguments are evaluated is not fixed.
      CURL* handle = exchange->GetHandle();
      exchanges.emplace(handle, std::move(exchange));
    }
    int running = 0;
    Curl().curl_multi_perform(_multi.get(), &running);
    FinishEnded(_multi.get(), exchanges);
    // Sleeps until a socket is ready, a libcurl timer is due or another thread wakes it, for a
    // second at most.
    Curl().curl_multi_poll(_multi.get(), nullptr, 0, kIdleWaitMilliseconds, nullptr);
  }
}

}  // namespace meridian
