#pragma once

#include "net/response.h"
#include "story/content/requests/request_component.h"

namespace meridian::story {

/// What the reader holds in the collect event after a ticket.
class CollectItemInfo : public RequestComponent {
 public:
  static constexpr char UserEventStatusAction[] = "user/eventstatus";
  static constexpr char CollectItemInfoAction[] = "collect/item/info";

  static void Describe(Schema<CollectItemInfo>&) {}

  /// Every call sends, and the newest one's reply counts.
  RoutineHandle Request();

  JsonObject GetEventStatus() const { return _response.GetObject(UserEventStatusAction); }
  std::int64_t GetTimestamp() const { return _response.GetTimestamp(); }
  const Response& GetResponse() const { return _response; }

 private:
  Task<bool> Load();

  Response _response;
};

}  // namespace meridian::story
