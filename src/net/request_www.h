#pragma once

#include <memory>
#include <vector>

#include "net/recoverable_error.h"
#include "net/request_data.h"
#include "net/response.h"

namespace meridian {

struct HttpResponse;

/// Runs clusters of requests in order, the requests of each in parallel. This is a handle: a
/// started run goes on without it, until it ends or its scene does. A routine that only needs the
/// answer awaits `RequestUser` or `RequestMaster` (request.h) instead.
///
///     RequestWWW(RequestData::User({"user/badge"}), {.mOnFinishedJson = {this, &Badge::Apply}})
///         .Request();
class RequestWWW {
 public:
  using Responses = std::vector<Response>;

  /// After a time-out, the retry limit or an unexpected answer, a notice leads to the title and
  /// the cluster never completes.
  struct CallBack {
    /// For each request answered with HTTP 200 or from the cache.
    Callback<const Response&> mOnFinishedJson = {};
    /// For HTTP 400. A code without a handler gets the common error notice.
    ErrorHandlers mOnRecoverbleErrors = {};
    /// For HTTP 400, after the handler or the notice. The run goes on.
    Callback<const HttpResponse&> mOnError = {};
    /// Once, after the last cluster, with every answer in order of arrival.
    Callback<const Responses&> mOnFinishAllRequest = {};
    /// Before each cluster, with the answers of the one before. It must call `ContinueRequest`,
    /// at once or later.
    Callback<const RequestDataCluster&, const Responses&, const RequestWWW&> mPrepared = {};
    /// After each cluster, with its answers.
    Callback<const Responses&> mRequested = {};
  };

  RequestWWW(RequestData data, CallBack callBack);
  RequestWWW(std::vector<RequestData> data, CallBack callBack);
  RequestWWW(std::vector<RequestDataCluster> data, CallBack callBack);

  /// A run that the cache answers wholly finishes inside this call.
  void Request() const;
  /// Starts the next cluster, or `data` in its place.
  void ContinueRequest(Option<RequestDataCluster> data = {}) const;
  /// Drops the remaining clusters and the callbacks, unless requests are in flight.
  void Dispose() const;

  /// The answers of the cluster in flight.
  const Responses& GetResponses() const;
  const Responses& GetAllResponses() const;
  /// Whether a request will never be answered, so that the run cannot finish.
  bool IsAbandoned() const;

  /// Logs a refusal with the request's parameters, less the secret ones.
  static void LogApiError(const RequestData& request, const WWWRecoverbleError& error);

 private:
  class Run;

  explicit RequestWWW(std::shared_ptr<Run> run) : _run(std::move(run)) {}

  std::shared_ptr<Run> _run;
};

}  // namespace meridian
