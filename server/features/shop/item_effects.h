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

/// The scenario event whose goods the row of a shop or of "item/mst" is, by its "event_cd"; else
/// the first scenario event that runs, whose parameter the item shop shows; empty when none runs.
std::string FindGoodsEvent(Call& call, const JsonObject& row);

/// Raises the status keys of the category of `item`, a row of "item/mst", by `effect` apiece,
/// `count` times; an event's item raises the parameter of its event (`FindGoodsEvent`). Throws
/// `atCap` when the stamina is full before the last of the `count` items, or a love point is at
/// its cap (see `AtCap`), and "3001" for an event's item while its event does not run. Neither
/// the stamina nor the love points pass their caps.
void ApplyEffect(Call& call, const JsonObject& item, int64_t effect, int64_t count,
                 const Refusal& atCap, AtCap rule = AtCap::Refuse);

/// The status keys that the replies of "shop/buyitem" and "item/use" share. Their one event
/// parameter is that of `eventCode`, the event of the goods that the reply is for.
JsonObject GetEffectStatus(Call& call, const std::string& eventCode);

}  // namespace meridian::server
