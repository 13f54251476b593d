#pragma once

#include <string_view>

#include "events/common/kit.h"
#include "foundation/json/json.h"
#include "net/request_data.h"

namespace meridian::events {

struct ItemEvent;

/// An action of an event of `kit`'s kind: its "event_cd" with `params`, expecting the refusals that
/// every request of that kind expects (`ErrorHandler::CommonRefusals`) in whatever batch it goes.
/// A "event_cd" in `params` is overruled by the event's own.
RequestParam EventAction(const Kit& kit, std::string_view path, std::string_view eventCode,
                         JsonObject params = {});
/// The same for a collect or an elect event, of the kind that it is.
RequestParam EventAction(std::string_view path, const ItemEvent& mst, JsonObject params = {});

}  // namespace meridian::events
