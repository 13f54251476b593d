#pragma once

#include "server/core/action.h"

namespace meridian::server::events {

/// The "collect" list of "user/eventstatus": the running collect event that counts the player in,
/// with what each source earns.
JsonArray DescribeCollectStatus(Call& call);

/// Keeps one line of the item's history, which "collect/item/history" lists: a gain (1) or a use
/// (2) of `count`, negative for a use, that took the player's items from `from`.
void RecordCollectHistory(Call& call, const JsonObject& event, int type, std::string text,
                          int64_t count, int64_t from);
/// The same, with the count held after it told: a vote keeps its tickets' count positive.
void RecordCollectHistory(Call& call, const JsonObject& event, int type, std::string text,
                          int64_t count, int64_t from, int64_t to);

}  // namespace meridian::server::events
