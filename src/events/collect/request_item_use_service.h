#pragma once

#include "events/collect/collect_kit.h"
#include "events/common/models/item_replies.h"
#include "events/common/requests/error_handler.h"
#include "net/single_request.h"

namespace meridian {

/// Spends a collect event's items.
class RequestItemUseService : public SingleRequest {
 public:
  void Request(const std::string& eventCode, int useCount,
               ErrorHandlers handlers = events::ErrorHandler::CommonHandler(events::kCollectKit)) {
    Send({events::ActionNames::CollectItemUse, {{"event_cd", eventCode}, {"item_count", useCount}}},
         std::move(handlers));
  }
};

}  // namespace meridian
