#pragma once

#include "net/recoverable_error.h"
#include "net/request_data.h"
#include "net/response.h"
#include "platform/scene/routine.h"

// The awaited batch, with which nearly every screen begins:
//
//     const auto reply = co_await RequestUser(this, {"user/status", {"letter/list", {{"type",
//     0}}}}); if (!reply) co_return;
//
// A reply that is there has succeeded. It is empty when one of `handlers` has dealt with a refusal,
// when a notice is leading back to the title, or when the owner or the scene has ended. Retries
// after a network error happen during the wait.
namespace meridian {

struct HttpResponse;

Task<Option<Response>> RequestUser(Owner owner, RequestParams actions, ErrorHandlers handlers = {});
/// Also tells `onRefused` of each refusal (HTTP 400), after its handler or the common notice.
Task<Option<Response>> RequestUserHearingRefusals(Owner owner, RequestParams actions,
                                                  ErrorHandlers handlers,
                                                  Callback<const HttpResponse&> onRefused);
/// Does not pause at all when the cache has every action.
Task<Option<Response>> RequestMaster(Owner owner, RequestParams actions,
                                     ErrorHandlers handlers = {});

struct Replies {
  Response user;
  Response master;
};

/// Sends a user batch and a master batch at once, and waits for both.
Task<Option<Replies>> RequestUserAndMaster(Owner owner, RequestParams userActions,
                                           RequestParams masterActions,
                                           ErrorHandlers handlers = {});

/// Sends the batches at once, the same API any number of times, and waits for all of them. The
/// replies keep the order of the batches.
Task<Option<std::vector<Response>>> RequestTogether(Owner owner, std::vector<RequestData> requests,
                                                    ErrorHandlers handlers = {});

}  // namespace meridian
