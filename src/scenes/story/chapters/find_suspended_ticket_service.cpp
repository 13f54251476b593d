/*
 * Matches a ticket against the one saved place in the user's settings, and clears that place when
 * it cannot be resumed.
 */
#include "scenes/story/chapters/find_suspended_ticket_service.h"

#include "core/user/user_config.h"

namespace meridian::story::FindSuspendedTicketService {

Option<std::string> Find(const std::string& ticketCode) {
  const std::string sceneCode = UserConfig::GetLastStorySceneCode();
  // An empty ticket code never matches, even if the saved code is empty too.
  const bool isSuspended =
      !ticketCode.empty() && UserConfig::GetLastStoryTicketCode() == ticketCode;
  if (isSuspended && !sceneCode.empty()) return sceneCode;
  // A matching ticket without a saved scene also ends here.
  DeleteSuspensionData();
  return {};
}

void DeleteSuspensionData() {
  UserConfig::SetLastStoryTicketCode("");
  UserConfig::SetLastStorySceneCode("");
}

}  // namespace meridian::story::FindSuspendedTicketService
