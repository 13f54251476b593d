/*
 * Sends API requests as coroutines that wait until the answers are in, the runner is abandoned or
 * the owner is gone. A result comes back only if every request succeeded; otherwise the caller
 * gets nullopt and need only stop. RequestAll sends its requests through one runner and sorts the
 * answers by API, and the single-request functions go through it by way of RequestOne.
 * RequestTogether gives each request its own runner, so several to the same API can be told apart.
 */
#include "net/request.h"

#include <algorithm>

#include "foundation/log.h"
#include "net/net_host.h"
#include "net/request_www.h"

namespace meridian {
namespace {

/// At most one request for each API.
Task<Option<Replies>> RequestAll(Owner owner, std::vector<RequestData> requests,
                                 ErrorHandlers handlers,
                                 Callback<const HttpResponse&> onRefused = {}) {
  Lifetime waiting;
  Option<RequestWWW::Responses> responses;
  // Writes to a local of this coroutine, so the callback is tied to `waiting`, which lives in the
  // same frame.
  const auto keep = [&](const RequestWWW::Responses& all) { responses = all; };
  const RequestWWW runner(requests, {.mOnRecoverbleErrors = std::move(handlers),
                                     .mOnError = std::move(onRefused),
                                     .mOnFinishAllRequest = {waiting, keep}});
  runner.Request();
  co_await Until([&] { return responses || runner.IsAbandoned() || !owner.IsAlive(); });
  // Checked after the wait because any of its three conditions may have ended it. Fewer answers
  // than requests means that not all were answered, and a partial result is not passed on.
  if (!owner.IsAlive() || !responses || responses->size() < requests.size()) co_return std::nullopt;

  // There is one slot for each API, so a second answer from the same API would overwrite the
  // first.
  Replies replies;
  for (const Response& response : *responses) {
    if (!response.IsSucceded()) {
      LogError("The server answered with status '{}'", response.GetStatus().GetOrElse(""));
      GetNetHost().ShowUncachedNetworkErrorNotice();
      co_return std::nullopt;
    }
    (response.IsMasterApi() ? replies.master : replies.user) = response;
  }
  co_return replies;
}

Task<Option<Response>> RequestOne(Owner owner, RequestData request, ErrorHandlers handlers,
                                  Callback<const HttpResponse&> onRefused = {}) {
  // The request is copied into the list, since its IsMasterApi is read again after the wait.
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
  // `onRefused` goes to the runner as mOnError, beside the handlers chosen by status.
  return RequestOne(owner, RequestData::User(std::move(actions)), std::move(handlers),
                    std::move(onRefused));
}

Task<Option<Response>> RequestMaster(Owner owner, RequestParams actions, ErrorHandlers handlers) {
  return RequestOne(owner, RequestData::Master(std::move(actions)), std::move(handlers));
}

Task<Option<Replies>> RequestUserAndMaster(Owner owner, RequestParams userActions,
                                           RequestParams masterActions, ErrorHandlers handlers) {
  // Both requests share one runner, and their answers land in separate slots of Replies.
  return RequestAll(
      owner,
      {RequestData::User(std::move(userActions)), RequestData::Master(std::move(masterActions))},
      std::move(handlers));
}

Task<Option<std::vector<Response>>> RequestTogether(Owner owner, std::vector<RequestData> requests,
                                                    ErrorHandlers handlers) {
  Lifetime waiting;
  // One runner for each batch, so that each answer keeps the place of its batch.
  std::vector<Option<Response>> answers(requests.size());
  // Kept apart from the answers, because a refused request still fills its slot; otherwise the
  // wait below would not see it as answered.
  bool refused = false;
  std::vector<RequestWWW> runners;
  for (size_t index = 0; index < requests.size(); ++index) {
    // `index` is captured by value because it changes with each turn, while `answers` has its full
    // size already and can be captured by reference.
    const auto keep = [&answers, &refused, index](const RequestWWW::Responses& all) {
      // A refusal has had its handler or the common notice.
      if (all.empty()) refused = true;
      // Each runner has one request, so the first answer is the only one expected.
      answers[index] = all.empty() ? Response() : all.front();
    };
    // The handlers are copied, not moved, as every runner needs them.
    runners.emplace_back(requests[index],
                         RequestWWW::CallBack{.mOnRecoverbleErrors = handlers,
                                              .mOnFinishAllRequest = {waiting, keep}});
  }
  // Started only once all runners are in the vector, whose growth could otherwise move one that is
  // already running.
  for (const RequestWWW& runner : runners) runner.Request();
  const auto answered = [&] {
    // Also true for an empty request list, which then gives an empty result, not nullopt, if the
    // owner is alive.
    return std::ranges::all_of(answers, [](const auto& answer) { return answer.NonEmpty(); });
  };
  const auto abandoned = [&] {
    return std::ranges::any_of(runners,
                               [](const RequestWWW& runner) { return runner.IsAbandoned(); });
  };
  co_await Until([&] { return answered() || abandoned() || !owner.IsAlive(); });
  // `refused` must be tested before the loop below, which would otherwise examine the empty
  // Response put in for a refusal and could show a second notice.
  if (!owner.IsAlive() || !answered() || refused) co_return std::nullopt;
  std::vector<Response> replies;
  // Goes in request order. The first unsuccessful answer discards the rest, so at most one notice
  // is shown here.
  for (const Option<Response>& answer : answers) {
    if (!answer->IsSucceded()) {
      LogError("The server answered with status '{}'", answer->GetStatus().GetOrElse(""));
      GetNetHost().ShowUncachedNetworkErrorNotice();
      co_return std::nullopt;
    }
    replies.push_back(*answer);
  }
  co_return replies;
}

}  // namespace meridian
