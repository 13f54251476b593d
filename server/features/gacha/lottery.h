#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/json/json.h"

// How a lottery picks its prizes. Rates are whole percents per rarity; a pickup prize takes its
// own share of its rarity's rate and the others share the rest evenly.
namespace meridian::server {

struct LotteryPrize {
  std::string presentCode;
  int64_t rarity = 0;
  /// A card is traded for stamps when the player has it already.
  bool isCard = false;
  /// Percent of all draws; 0 for a prize that is no pickup.
  double pickupRate = 0;
};

struct Lottery {
  std::vector<LotteryPrize> prizes;
  /// Rarity and its rate in whole percents.
  std::vector<std::pair<int64_t, int64_t>> rates;

  /// One prize of at least `leastRarity`. A rarity without prizes passes its rate on to the
  /// lowest rarity that has some, so every draw gives something while there is any prize at all.
  /// Throws std::runtime_error when no prize is of that rarity or above.
  const LotteryPrize& Draw(std::mt19937_64& random, int64_t leastRarity = 0) const;
};

}  // namespace meridian::server
