#pragma once

#include <string>

#include "foundation/option.h"

namespace meridian::story::FindSuspendedTicketService {

/// The scene at which that ticket was left. Any other saved place is deleted.
Option<std::string> Find(const std::string& ticketCode);
void DeleteSuspensionData();

}  // namespace meridian::story::FindSuspendedTicketService
