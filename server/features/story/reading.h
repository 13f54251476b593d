#pragma once

#include "server/features/story/progress.h"

namespace meridian::server {

/// The refusal of a ticket that is not the one to read next.
Refusal OutOfStep();

/// Grants what the partner's current ticket brings, moves on, and answers the reply to
/// "story/completeticket" without the keys that the prologue shares.
JsonObject CompleteChapterTicket(Call& call, const TicketRule& ticket);

/// Ends the route choice. Refuses a route for which the love points are short.
void ChooseRoute(Call& call, const std::string& route);

}  // namespace meridian::server
