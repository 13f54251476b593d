/*
 * Sends a nickname to the server in one request and folds the answer into a `SaveName`: saved,
 * refused with a message, or neither, when both flags stay false.
 */
#include "scenes/profile/save_name.h"

#include "net/request.h"

namespace meridian {

Task<SaveName> SaveName::Request(Owner owner, std::string playerName) {
  SaveName outcome;
  const Lifetime waiting;
  // The handler writes to `outcome` by reference, so it must not run after this coroutine ends.
  const OnRecoverbleError onRefused(waiting, [&outcome](const WWWRecoverbleError& error) {
    outcome.IsRecoverable = true;
    outcome.ErrorMessage = error.Message;
  });
  ErrorHandlers handlers;
  for (const char* status : {Statuses::TextContainsEmailAddr, Statuses::TextContainsPhoneNumber,
                             Statuses::TextContainsEmoji, Statuses::TextContainsNgWord,
                             Statuses::TextNotInput, Statuses::TextLengthIsOutOfRange}) {
    handlers[status] = onRefused;
  }
  if (co_await RequestUser(owner, {{SaveNameAction, {{"name", playerName}}}}, handlers)) {
    outcome.IsSucceeded = true;
  }
  co_return outcome;
}

}  // namespace meridian
