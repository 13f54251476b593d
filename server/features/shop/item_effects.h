#pragma once

#include <string>

#include "server/core/action.h"

// What an item does when it is used, or bought for use at once.
namespace meridian::server {

constexpr int64_t kMaxLovePoints = 100;
constexpr int64_t kMaxHeldItems = 99999;

/// Whether items of the category `itemCategory` of "item/mst" change the player's status.
bool HasEffect(const std::string& itemCategory);

/// What a love point does at `kMaxLovePoints`: `Refuse` throws when the raise would pass it,
/// `Fill` raises up to it and throws only when it is reached already.
enum class AtCap { Refuse, Fill };

/// Raises the status keys of the category by `effect` apiece, `count` times. Throws `atCap` when
/// the stamina is full before the last of the `count` items, or a love point is at its cap (see
/// `AtCap`), and "3001" for an event's item while no scenario event runs. Neither the stamina nor
/// the love points pass their caps.
void ApplyEffect(Call& call, const std::string& itemCategory, int64_t effect, int64_t count,
                 const Refusal& atCap, AtCap rule = AtCap::Refuse);

/// The status keys that the replies of "shop/buyitem" and "item/use" share.
JsonObject GetEffectStatus(Call& call);

}  // namespace meridian::server
