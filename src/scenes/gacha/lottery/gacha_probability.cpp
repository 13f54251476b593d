/*
 * Works out the rate of each prize for the probability tables. Prizes are sorted into groups by
 * rarity, pickups bring their own rate, and the others split the rest of their rarity's rate.
 * Rates of empty rarities are then moved up, avatar items are dropped if asked, and the groups are
 * turned into text. Each step works on the rates that the one before it left, so their order
 * matters.
 */
#include "scenes/gacha/lottery/gacha_probability.h"

#include <algorithm>

#include "foundation/text/format.h"
#include "scenes/gacha/lottery/gacha_utility.h"

namespace meridian::gacha {
namespace {

constexpr char kPickupColour[] = "<color=\"#BF0202\">{0}</color>";

struct ItemProbability {
  int64_t rarity = 0;
  std::string name;
  float probability = 0;
  bool isPickup = false;
  bool isCard = false;
};

struct RarityProbability {
  int64_t rarity = 0;
  int64_t probability = 0;
  std::vector<ItemProbability> itemList;
};

std::string Percent(float value) { return Format("{0:f2}%", value); }

float Total(const std::vector<ItemProbability>& items) {
  float total = 0;
  for (const ItemProbability& item : items) total += item.probability;
  return total;
}

/// Non-pickups share what the pickups leave of their rarity's rate.
void ShareOut(RarityProbability& group) {
  // With a rarity at 10%, pickups at 3% and 2% and five other prizes, each of the five gets (10 -
  // 5) / 5 = 1%.
  float pickupSum = 0;
  int others = 0;
  for (const ItemProbability& item : group.itemList) {
    if (item.isPickup) {
      pickupSum += item.probability;
    } else {
      ++others;
    }
  }
  // With pickups alone there is nobody to share with; they keep their own rates, and the division
  // below is avoided.
  if (others == 0) return;
  const float share = (static_cast<float>(group.probability) - pickupSum) / others;
  for (ItemProbability& item : group.itemList) {
    if (!item.isPickup) item.probability = share;
  }
}

/// The first rarity with prizes takes the rates of the empty ones below it.
void CarryEmptyRates(std::vector<RarityProbability>& groups) {
  // Relies on the groups being in ascending rarity. If rarity 3 is empty at 85% and rarity 4 has
  // prizes at 12%, those are scaled by 97 / 12 and together show 97%. Empty rarities above that
  // first filled one are not moved.
  int64_t carry = 0;
  for (RarityProbability& group : groups) {
    if (group.itemList.empty()) {
      carry += group.probability;
      continue;
    }
    // Without a rate of its own it has nothing to scale; its prizes keep what they have.
    if (group.probability == 0) return;
    const float scale =
        static_cast<float>(carry + group.probability) / static_cast<float>(group.probability);
    for (ItemProbability& item : group.itemList) item.probability *= scale;
    return;
  }
}

void KeepCardsOnly(RarityProbability& group) {
  // A rarity without cards keeps its avatar items, as dropping them would leave it with nothing.
  if (std::ranges::none_of(group.itemList, &ItemProbability::isCard)) return;
  // The total is taken before the avatar items go, so that the cards can be raised to it. Cards at
  // 6% beside avatar items at 4% are multiplied by 10 / 6.
  const float before = Total(group.itemList);
  std::erase_if(group.itemList, [](const ItemProbability& item) { return !item.isCard; });
  const float after = Total(group.itemList);
  if (after <= 0) return;
  for (ItemProbability& item : group.itemList) item.probability *= before / after;
}

}  // namespace

std::string ProbabirityFormat(const Gacha& gacha, int64_t rarity) {
  for (const auto& [rated, rate] : gacha.RarityProbabilities) {
    if (rated == rarity) return Percent(static_cast<float>(rate));
  }
  return Percent(0);
}

std::vector<Probability> CalcProbability(const Gacha& gacha, int64_t rarityLowerLimit,
                                         bool isCardOnly) {
  std::vector<RarityProbability> groups;
  for (const auto& [rarity, rate] : gacha.RarityProbabilities) groups.push_back({rarity, rate, {}});
  // Ascending order is what the carrying of empty rates needs; the table is built from the back to
  // show the highest rarity first.
  std::ranges::stable_sort(groups, std::less(), &RarityProbability::rarity);

  for (const Present& present : gacha.Presents) {
    ItemProbability item;
    if (const document::Card* card =
            present.Type == CardString ? gacha.master->FindCard(present.ItemCode) : nullptr) {
      item = {card->Rarity, card->CardName, 0, false, true};
    } else if (const Avatar* avatar = present.Type == AvatarString
                                          ? gacha.master->FindAvatar(present.ItemCode)
                                          : nullptr) {
      item = {avatar->Rarity, avatar->Name, 0, false, false};
    } else {
      continue;
    }
    // Leaving out the lower prizes empties their groups, whose rates then pass to the first rarity
    // that still has prizes.
    if (item.rarity < rarityLowerLimit) continue;
    if (const auto* pickup = gacha.FindPickup(present.Code)) {
      item.isPickup = true;
      item.probability = pickup->Probability;
    }
    const auto group = std::ranges::find(groups, item.rarity, &RarityProbability::rarity);
    // A prize whose rarity has no rate of its own finds no group and is not listed.
    if (group != groups.end()) group->itemList.push_back(std::move(item));
  }

  for (RarityProbability& group : groups) ShareOut(group);
  CarryEmptyRates(groups);
  if (isCardOnly) std::ranges::for_each(groups, KeepCardsOnly);

  std::vector<Probability> shown;
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    if (group->itemList.empty()) continue;
    Probability probability(group->rarity);
    for (const ItemProbability& item : group->itemList) {
      const std::string rate = Percent(item.probability);
      // A pickup's name and rate are both coloured. One entry goes to each list per prize, so the
      // two lists match by index.
      probability.Names.push_back(item.isPickup ? Format(kPickupColour, item.name) : item.name);
      probability.Probabilities.push_back(item.isPickup ? Format(kPickupColour, rate) : rate);
    }
    shown.push_back(std::move(probability));
  }
  return shown;
}

}  // namespace meridian::gacha
