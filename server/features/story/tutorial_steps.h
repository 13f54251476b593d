#pragma once

#include "server/features/story/ticket_rule.h"

// The tutorial step: 1 at first, 999 + n after n tickets of the prologue, and then these.
namespace meridian::server {

constexpr int kPrologueSkipped = 1100;
constexpr int kPartnerChosen = 1101;

/// The step never goes back.
void AdvanceTutorial(Player& player, int64_t step);

/// The prologue's ticket to read next; none once it has been read or skipped.
Option<TicketRule> FindNextPrologueTicket(const Call& call);
void CompletePrologueTicket(Call& call, const TicketRule& ticket);

}  // namespace meridian::server
