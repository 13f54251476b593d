/*
 * Keeps a player's stamps as one number in the player's state, and refuses a payment larger than
 * that number before changing it.
 */
#include "server/core/barter_stamps.h"

namespace meridian::server {
namespace {

constexpr char kStamps[] = "barter_stamps";

// Without this, a negative payment would pass the balance check and add stamps.
void RequireNotNegative(int64_t count) {
  if (count < 0) throw Refusal::BadParameters("a negative number of stamps");
}

}  // namespace

int64_t CountBarterStamps(const Call& call) { return call.player.GetNumber(kStamps); }

void EarnBarterStamps(Call& call, int64_t count) {
  RequireNotNegative(count);
  call.player.Add(kStamps, count);
}

void PayBarterStamps(Call& call, int64_t count) {
  RequireNotNegative(count);
  if (CountBarterStamps(call) < count) throw Refusal("1901", "BarterStampShortError");
  call.player.Add(kStamps, -count);
}

}  // namespace meridian::server
