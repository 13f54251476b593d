/*
 * Draws a prize in two weighted steps: first a rarity by its rate, then a prize of that rarity by
 * its pickup rate or an even share of what the pickups leave. Both steps go through Pick, which
 * looks only at relative weights, so neither set has to add up to 100.
 */
#include "server/features/gacha/lottery.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace meridian::server {
namespace {

using Weighted = std::vector<std::pair<const LotteryPrize*, double>>;

const LotteryPrize& Pick(const Weighted& choices, std::mt19937_64& random) {
  double total = 0;
  for (const auto& [prize, weight] : choices) total += std::max(weight, 0.0);
  // Without any positive weight the first choice wins, so the caller must pass at least one.
  if (total <= 0) return *choices.front().first;
  double roll = std::uniform_real_distribution<double>(0, total)(random);
  for (const auto& [prize, weight] : choices) {
    roll -= std::max(weight, 0.0);
    if (roll < 0) return *prize;
  }
  return *choices.back().first;
}

}  // namespace

const LotteryPrize& Lottery::Draw(std::mt19937_64& random, int64_t leastRarity) const {
  std::map<int64_t, std::vector<const LotteryPrize*>> byRarity;
  for (const LotteryPrize& prize : prizes) {
    if (prize.rarity >= leastRarity) byRarity[prize.rarity].push_back(&prize);
  }
  if (byRarity.empty()) throw std::runtime_error("a lottery without prizes");

  std::map<int64_t, double> rateOf;
  for (const auto& [rarity, rate] : rates) {
    // Rates below the floor are dropped, not passed on: rates of 80, 15 and 5 for rarities 3, 4
    // and 5 with a floor of 4 leave odds of 15 to 5.
    if (rarity < leastRarity) continue;
    const auto group = byRarity.lower_bound(rarity);
    // A rate without prizes goes to the lowest rarity that has some, as the table shows it.
    rateOf[group != byRarity.end() && group->first == rarity ? rarity : byRarity.begin()->first] +=
        static_cast<double>(rate);
  }

  // The first member only stands for its group here; just its rarity is read from the result.
  Weighted groups;
  for (const auto& [rarity, members] : byRarity)
    groups.emplace_back(members.front(), rateOf[rarity]);
  const int64_t rarity = Pick(groups, random).rarity;

  const std::vector<const LotteryPrize*>& members = byRarity[rarity];
  double pickupSum = 0;
  int others = 0;
  for (const LotteryPrize* prize : members) {
    pickupSum += prize->pickupRate;
    if (prize->pickupRate <= 0) ++others;
  }
  // A rate of 5 with one pickup prize at 2 and three others gives each of those (5 - 2) / 3 = 1.
  const double share = others > 0 ? (rateOf[rarity] - pickupSum) / others : 0;
  Weighted choices;
  for (const LotteryPrize* prize : members) {
    choices.emplace_back(prize, prize->pickupRate > 0 ? prize->pickupRate : share);
  }
  return Pick(choices, random);
}

}  // namespace meridian::server
