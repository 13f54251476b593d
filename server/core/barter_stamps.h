#pragma once

#include <cstdint>

#include "server/core/action.h"

// Barter stamps: earned for duplicate prizes of the lottery, spent on the stamp exchange.
namespace meridian::server {

int64_t CountBarterStamps(const Call& call);
void EarnBarterStamps(Call& call, int64_t count);
/// Refuses with 1901 unless the player holds `count`.
void PayBarterStamps(Call& call, int64_t count);

}  // namespace meridian::server
