#pragma once

#include <vector>

#include "scenes/gacha/lottery/gacha_models.h"

// The rates that the probability tables show. The server gives a rate for each rarity and for
// each pickup prize; every other prize's rate is derived here.
namespace meridian::gacha {

/// The rarity's rate as "3.00%"; "0.00%" for a rarity without one.
std::string ProbabirityFormat(const Gacha& gacha, int64_t rarity);

/// The rates of the prizes of `rarityLowerLimit` and above, highest rarity first, without the
/// rarities that have no prize. The rates of empty rarities below the first that has prizes go to
/// that one. `isCardOnly` drops the avatar items of every rarity that holds cards, and gives their
/// share to the cards. A prize without its master row is skipped.
std::vector<Probability> CalcProbability(const Gacha& gacha, int64_t rarityLowerLimit,
                                         bool isCardOnly);

}  // namespace meridian::gacha
