/*
 * Asks the server to accept or unlock a ticket and keeps the time that it answers with. Both entry
 * points of StoryValidate go through one coroutine, which names three refusals that the caller may
 * handle itself. After a failed request the caller therefore looks at IsRecoverable and the
 * message. UnlockPovStory registers no such refusals.
 */
#include "story/content/requests/story_validate.h"

#include "net/request.h"
#include "platform/scene/templates/schema.h"

namespace meridian::story {

RoutineHandle StoryValidate::ValidateNormal(const std::string& ticketCode, bool useGem) {
  const std::string payType = useGem ? PaidCurrency : GetPayType();
  return Run(Validate({"story/validmain", {{"ticket_cd", ticketCode}, {"pay_type", payType}}}));
}

RoutineHandle StoryValidate::ValidateSpeical(const std::string& ticketCode) {
  return Run(Validate({"story/validspecial", {{"ticket_cd", ticketCode}}}));
}

Task<bool> StoryValidate::Validate(RequestParam action) {
  // The outcome of an earlier request is cleared first, since the same object can send several and
  // an old refusal would pass for a new one.
  _isRecoverable = false;
  _errorMessage.clear();
  const OnRecoverbleError recover{this, &StoryValidate::OnRecoverableError};
  const auto reply = co_await RequestUser(this, {action},
                                          {{Statuses::NotHaveStoryTicketError, recover},
                                           {Statuses::NotGemQuantityError, recover},
                                           {Statuses::UserStoryDataError, recover}});
  // The time is taken from a successful reply only, so a failure leaves the earlier value.
  if (!reply) co_return false;
  _timestamp = reply->GetTimestamp();
  co_return true;
}

void StoryValidate::OnRecoverableError(const WWWRecoverbleError& error) {
  _errorMessage = error.Message;
  _isRecoverable = true;
}

RoutineHandle UnlockPovStory::Request(const std::string& ticketCode, bool useGem) {
  return Run(Unlock({{"ticket_cd", ticketCode}, {"pay_type", useGem ? PaidCurrency : UnlockItem}}));
}

Task<bool> UnlockPovStory::Unlock(JsonObject parameters) {
  const auto reply = co_await RequestUser(this, {{"story/unlockspecial", parameters}});
  if (!reply) co_return false;
  _timestamp = reply->GetTimestamp();
  co_return true;
}

MERIDIAN_COMPONENT(StoryValidate);
MERIDIAN_COMPONENT(UnlockPovStory);

}  // namespace meridian::story
