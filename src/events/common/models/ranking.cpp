/*
 * Picks the words for a rank: 3 with `isRanked` gives the rank text, 0 the unranked or untallied
 * one.
 */
#include "events/common/models/ranking.h"

#include "ui/localize.h"

namespace meridian::events {

std::string DescribeRank(const Kit& kit, int ranking, bool isRanked, bool isTallied) {
  if (ranking >= 1 && isRanked) return Localize(kit.rankKey, ranking);
  return Localize(isTallied ? kit.unrankedKey : kit.untalliedKey);
}

}  // namespace meridian::events
