#pragma once

#include "events/collect/collect_kit.h"
#include "events/common/models/item_replies.h"
#include "events/common/requests/event_action.h"
#include "net/single_request.h"

namespace meridian {

/// Spends a collect event's items. The action expects the collect events' refusals; `handlers`
/// answer others, or the same before them.
class RequestItemUseService : public SingleRequest {
 public:
  void Request(const std::string& eventCode, int useCount, ErrorHandlers handlers = {}) {
    Send(events::EventAction(events::kCollectKit, events::ActionNames::CollectItemUse, eventCode,
                             {{"item_count", useCount}}),
         std::move(handlers));
  }
};

}  // namespace meridian
