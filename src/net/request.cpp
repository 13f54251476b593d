#include "net/request.h"

#include "foundation/log.h"
#include "net/net_host.h"
#include "net/request_www.h"

namespace meridian {
namespace {

Task<Option<std::vector<Response>>> RequestEvery(Owner owner, std::vector<RequestData> requests,
                                                 ErrorHandlers handlers,
                                                 Callback<const HttpResponse&> onRefused = {}) {
  Lifetime waiting;
  Option<RequestWWW::Responses> responses;
  const auto keep = [&](const RequestWWW::Responses& all) { responses = all; };
  const RequestWWW runner(requests, {.mOnRecoverbleErrors = std::move(handlers),
                                     .mOnError = std::move(onRefused),
                                     .mOnFinishAllRequest = {waiting, keep}});
  runner.Request();
  co_await Until([&] { return responses || runner.IsAbandoned() || !owner.IsAlive(); });
  if (!owner.IsAlive() || !responses || responses->size() < requests.size()) co_return std::nullopt;

  for (const Response& response : *responses) {
    if (!response.IsSucceded()) {
      LogError("The server answered with status '{}'", response.GetStatus().GetOrElse(""));
      GetNetHost().ShowUncachedNetworkErrorNotice();
      co_return std::nullopt;
    }
  }
  co_return *responses;
}

/// At most one request for each API.
Task<Option<Replies>> RequestAll(Owner owner, std::vector<RequestData> requests,
                                 ErrorHandlers handlers,
                                 Callback<const HttpResponse&> onRefused = {}) {
  const auto responses =
      co_await RequestEvery(owner, std::move(requests), std::move(handlers), std::move(onRefused));
  if (!responses) co_return std::nullopt;
  Replies replies;
  for (const Response& response : *responses) {
    (response.IsMasterApi() ? replies.master : replies.user) = response;
  }
  co_return replies;
}

Task<Option<Response>> RequestOne(Owner owner, RequestData request, ErrorHandlers handlers,
                                  Callback<const HttpResponse&> onRefused = {}) {
  const auto replies =
      co_await RequestAll(owner, {request}, std::move(handlers), std::move(onRefused));
  if (!replies) co_return std::nullopt;
  co_return request.IsMasterApi ? replies->master : replies->user;
}

}  // namespace

Task<Option<Response>> RequestUser(Owner owner, RequestParams actions, ErrorHandlers handlers) {
  return RequestOne(owner, RequestData::User(std::move(actions)), std::move(handlers));
}

Task<Option<Response>> RequestUserHearingRefusals(Owner owner, RequestParams actions,
                                                  ErrorHandlers handlers,
                                                  Callback<const HttpResponse&> onRefused) {
  return RequestOne(owner, RequestData::User(std::move(actions)), std::move(handlers),
                    std::move(onRefused));
}

Task<Option<Response>> RequestMaster(Owner owner, RequestParams actions, ErrorHandlers handlers) {
  return RequestOne(owner, RequestData::Master(std::move(actions)), std::move(handlers));
}

Task<Option<Replies>> RequestUserAndMaster(Owner owner, RequestParams userActions,
                                           RequestParams masterActions, ErrorHandlers handlers) {
  return RequestAll(
      owner,
      {RequestData::User(std::move(userActions)), RequestData::Master(std::move(masterActions))},
      std::move(handlers));
}

Task<Option<std::vector<Response>>> RequestTogether(Owner owner, std::vector<RequestData> requests,
                                                    ErrorHandlers handlers) {
  return RequestEvery(owner, std::move(requests), std::move(handlers));
}

}  // namespace meridian
