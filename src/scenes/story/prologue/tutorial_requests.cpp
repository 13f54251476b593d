/*
 * Sends the tutorial step and status requests and turns a failed one into an empty result or
 * false, so callers can go back to the title.
 */
#include "scenes/story/prologue/tutorial_requests.h"

#include "net/request.h"
#include "story/content/ticket_progression.h"

namespace meridian::story {
namespace {

constexpr char TutorialSaveAction[] = "tutorial/save";
constexpr char CompensateAction[] = "user/compensate";
constexpr char UserStatusminAction[] = "user/statusmin";

}  // namespace

Task<Option<JsonObject>> SaveTutorialId::Request(Owner owner, int tutorialIdToBecome) {
  RequestParams actions{{TutorialSaveAction, {{"tutorial_id", tutorialIdToBecome}}}};
  // Step 9999 sends both actions in one request; the reply to the second is not passed on.
  if (tutorialIdToBecome == kTutorialEnded) actions.push_back(CompensateAction);
  const auto reply = co_await RequestUser(owner, actions);
  if (!reply) co_return {};
  co_return reply->GetObject(TutorialSaveAction);
}

Task<Option<JsonObject>> UserStatusminRequest::Request(Owner owner) {
  const auto reply = co_await RequestUser(owner, {UserStatusminAction});
  if (!reply) co_return {};
  co_return reply->GetObject(UserStatusminAction);
}

Task<bool> SkipPrologueService::Skip(Owner owner) {
  if (!co_await SaveTutorialId::Request(owner, SaveTutorialId::kPrologueSkipped)) co_return false;
  // Kept until the save succeeds, so the reading can still be resumed after a failed skip.
  TicketProgression::Remove();
  co_return true;
}

}  // namespace meridian::story
