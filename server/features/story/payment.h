#pragma once

#include "server/core/action.h"

// What stories cost. Free tickets are topped up at five each morning and are spent first.
namespace meridian::server {

constexpr char kTicketItem[] = "ticket";
constexpr char kKeyItem[] = "key";

int64_t CountFreeTickets(const Call& call);
void SetFreeTickets(Call& call, int64_t count);

/// Pays for a ticket of the chapter with tickets, or for `payType` "gem" with gems. Answers the
/// keys under which its completion reports that.
JsonObject PayForTicket(Call& call, const JsonObject& chapter, const std::string& payType);
/// Pays for the chapter's point-of-view story with keys, or with gems.
void PayForPovStory(Call& call, const JsonObject& chapter, const std::string& payType);

}  // namespace meridian::server
