/*
 * Works through a queue of request clusters, one cluster at a time. PrepareRequest either asks the
 * caller through mPrepared or goes straight to StartCluster, which starts every request of the
 * front cluster. Each request ends in Accept or ReportRefusal and then in CountAnswer; the last
 * one completes the cluster, and CompleteCluster calls PrepareRequest again until Finish finds the
 * queue empty. _isParallelConnecting guards this loop against a second start, and _unansweredCount
 * tells when the cluster is done.
 */
#include "net/request_www.h"

#include <algorithm>
#include <deque>

#include "foundation/log.h"
#include "net/net_host.h"
#include "net/response_cache.h"
#include "net/transport/request_core.h"
#include "platform/io/http_message.h"

namespace meridian {
namespace {

// Leaves only what the server must still answer: with a and b requested and a cached, b remains. A
// user request comes with an empty object and loses nothing.
void RemoveCachedActions(RequestData& request, const JsonObject& cached) {
  for (const Json& entry : cached["response"].Elements()) {
    std::erase_if(request.RequestParams, [&](const RequestParam& param) {
      return Response::IsDataForAction(entry, param.ActionName);
    });
  }
}

/// The handler of a refusal that one of the request's actions expects, if any.
auto FindRefusal(const RequestData& request, const std::string& status) -> Refusals::mapped_type {
  // The first action in sending order that knows the status wins. Actions answered from the cache
  // have already left the request and are not asked.
  for (const RequestParam& action : request.RequestParams) {
    if (const auto found = action.Refusals.find(status); found != action.Refusals.end()) {
      return found->second;
    }
  }
  return nullptr;
}

// `sent` holds the actions that went to the server, so data merged in from the cache is not stored
// again under the new hash.
void ReportToApplication(const Response& response, const RequestParams& sent) {
  ResponseCacheManager::Save(response, sent);
  INetHost& host = GetNetHost();
  if (const auto hash = response.GetMasterHash()) host.SetMasterAPIHash(*hash);
  host.HookResponse(response);
  if (response.IsRequestAppReview()) host.RequestReview();
}

// Matches parts of a key, with case: both password and new_password contain pass.
bool IsSecret(std::string_view key) {
  constexpr std::string_view kSecretWords[] = {
      "pass",      "receipt",        "signature", "token",        "uuid",
      "device_id", "advertising_id", "social_id", "take_over_id", "_user_id",
      "email",     "purchase_data",  "payload"};
  return std::ranges::any_of(kSecretWords,
                             [&](std::string_view word) { return key.find(word) != key.npos; });
}

// Works at any depth, and a secret key hides its whole value, even an object: {"a": {"token":
// "x"}, "n": 1} becomes {"a": {"token": "***"}, "n": 1}.
Json MaskSecrets(Json value) {
  if (value.IsArray()) {
    for (Json& element : value.MakeArray()) element = MaskSecrets(element);
  }
  if (!value.IsObject()) return value;
  JsonObject masked;
  for (const auto& [key, member] : value.Members()) {
    masked.Set(key, IsSecret(key) ? Json("***") : MaskSecrets(member));
  }
  return masked;
}

}  // namespace

/// Kept alive by its handles and by the callbacks of its exchanges.
class RequestWWW::Run : public std::enable_shared_from_this<Run> {
 public:
  Run(std::vector<RequestDataCluster> clusters, CallBack callBack)
      : _clusters(clusters.begin(), clusters.end()),
        _callBack(std::move(callBack)),
        _waitsForCaller(_callBack.mPrepared) {}

  void PrepareRequest() {
    if (_isParallelConnecting) return;
    if (_clusters.empty()) return Finish();
    // Empties the list for the coming cluster while keeping the old answers for mPrepared; before
    // the first cluster they are empty.
    const Responses previous = std::exchange(responses, {});
    if (!_waitsForCaller) return StartCluster({});
    // A copy, as the handler may run the cluster to its end.
    const RequestDataCluster next = _clusters.front();
    _callBack.mPrepared(next, previous, RequestWWW(shared_from_this()));
  }

  void StartCluster(const Option<RequestDataCluster>& replacement) {
    // A repeated ContinueRequest does nothing while requests are in flight or once the queue is
    // empty.
    if (_isParallelConnecting || _clusters.empty()) return;
    // Must be a copy, since CompleteCluster can pop the front cluster while the loop below is
    // still in its last step.
    const RequestDataCluster cluster = replacement.GetOrElse(_clusters.front());
    // The full count is set before anything starts, because cached requests count down inside the
    // loop. Counting up one by one would complete a cluster of two after its first cached answer.
    _unansweredCount = cluster.RequestDatas.size();
    _isParallelConnecting = true;
    // Without requests nothing would ever call CountAnswer, so the cluster is completed here.
    if (cluster.RequestDatas.empty()) CompleteCluster();
    for (const RequestData& request : cluster.RequestDatas) Start(request);
  }

  void Dispose() {
    // mRequested may dispose of the run, as the flag is already down by then; PrepareRequest then
    // finds no clusters and Finish no callback.
    if (_isParallelConnecting) return;
    _clusters.clear();
    responses.clear();
    _callBack = {};
  }

  Responses responses;
  Responses allResponses;
  bool isAbandoned = false;

 private:
  void Start(RequestData request) {
    const JsonObject cached = ResponseCacheManager::GetData(request).GetOrElse(JsonObject());
    RemoveCachedActions(request, cached);
    if (!request.RequestParams.empty()) return Send(request, cached);
    Accept(Response(cached, request.IsMasterApi));
    CountAnswer();
  }

  void Send(const RequestData& request, const JsonObject& cached) {
    const RequestCore core(request);
    const auto run = shared_from_this();
    // Holding `run` keeps the run alive until the answer, even when every handle is gone.
    const auto onDone = [run, core, request, cached](const JsonObject& envelope) {
      LogInfo("www Success.");
      const Response response(envelope, cached, request.IsMasterApi);
      // Accept comes before CountAnswer, so that the last answer is in the list that mRequested
      // receives.
      run->Accept(response);
      core.Dispose();
      run->CountAnswer();
      ReportToApplication(response, request.RequestParams);
    };
    const auto onError = [run, core, request](const HttpResponse& answer) {
      run->ReportRefusal(answer, request);
      core.Dispose();
      run->CountAnswer();
    };
    // The application owns these callbacks, so the count goes on when the screen that asked has
    // ended.
    core.Request({Owner::App(), onDone}, {Owner::App(), onError},
                 {Owner::App(), [run] { run->isAbandoned = true; }});
  }

  void Accept(const Response& response) {
    responses.push_back(response);
    allResponses.push_back(response);
    _callBack.mOnFinishedJson(response);
  }

  void ReportRefusal(const HttpResponse& answer, const RequestData& request) const {
    const WWWRecoverbleError error(answer.body);
    if (const auto handler = GetOption(_callBack.mOnRecoverbleErrors, error.Status)) {
      LogInfo("RequestWWW: the screen answers refusal {}", error.Status);
      (*handler)(error);
    } else if (const auto refusal = FindRefusal(request, error.Status)) {
      LogInfo("RequestWWW: the action answers refusal {}", error.Status);
      refusal(error);
    } else {
      LogError("RequestWWW: not error recovery!!!");
      LogError("RequestWWW: an unexpected error; the common error screen follows");
      GetNetHost().ShowUncachedNetworkErrorNotice();
    }
    _callBack.mOnError(answer);
  }

  void CountAnswer() {
    // Refusals count too, so a cluster with a refused request still completes, just with fewer
    // responses.
    if (--_unansweredCount == 0) CompleteCluster();
  }

  void CompleteCluster() {
    // Lowered before mRequested and PrepareRequest, which would otherwise return at once and stall
    // the queue.
    _isParallelConnecting = false;
    _clusters.pop_front();
    _callBack.mRequested(Responses(responses));
    PrepareRequest();
  }

  void Finish() {
    // Taken out before the call, so that a further Request on a finished run does not report the
    // end twice.
    const auto onFinish = std::exchange(_callBack.mOnFinishAllRequest, {});
    if (!onFinish) return;
    onFinish(allResponses);
    allResponses.clear();
  }

  /// The first one is in flight, or next.
  std::deque<RequestDataCluster> _clusters;
  CallBack _callBack;
  /// Stays true when the handler's owner is gone, so that no cluster goes out unprepared.
  bool _waitsForCaller;
  bool _isParallelConnecting = false;
  size_t _unansweredCount = 0;
};

RequestWWW::RequestWWW(RequestData data, CallBack callBack)
    : RequestWWW(std::vector<RequestData>{std::move(data)}, std::move(callBack)) {}

RequestWWW::RequestWWW(std::vector<RequestData> data, CallBack callBack)
    : RequestWWW(std::vector{RequestDataCluster{std::move(data)}}, std::move(callBack)) {}

RequestWWW::RequestWWW(std::vector<RequestDataCluster> data, CallBack callBack)
    : _run(std::make_shared<Run>(std::move(data), std::move(callBack))) {}

// These two hold the run themselves, since a callback may drop this handle.
void RequestWWW::Request() const { std::shared_ptr(_run)->PrepareRequest(); }

void RequestWWW::ContinueRequest(Option<RequestDataCluster> data) const {
  std::shared_ptr(_run)->StartCluster(data);
}

void RequestWWW::Dispose() const { _run->Dispose(); }

const RequestWWW::Responses& RequestWWW::GetResponses() const { return _run->responses; }

const RequestWWW::Responses& RequestWWW::GetAllResponses() const { return _run->allResponses; }

bool RequestWWW::IsAbandoned() const { return _run->isAbandoned; }

void RequestWWW::LogApiError(const RequestData& request, const WWWRecoverbleError& error) {
  LogError("{}", error.Status);
  LogError("{}", error.Name);
  LogError("{}", error.Message);
  LogError("<color=red>Request info..</color>");
  int number = 0;
  for (const RequestParam& action : request.RequestParams) {
    const Json params = MaskSecrets(action.ApiParameters);
    std::string lines;
    for (const auto& [key, value] : params.Members()) {
      // Text is logged without quotes, any other value as JSON.
      lines += fmt::format("{} = {}\n", key, value.AsString().GetOrElse(value.Serialize()));
    }
    LogError("Action No.{} [{}]. Params.{}\n\n{}\n", ++number, action.ActionName,
             params.Serialize(), lines);
  }
}

}  // namespace meridian
