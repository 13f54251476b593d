#pragma once

#include "scenes/story/result/complete_ticket_result.h"
#include "story/content/requests/request_component.h"

namespace meridian::story {

/// Reports that a ticket has been read to its end.
class CompleteTicket : public RequestComponent {
 public:
  static constexpr char CompleteTicketAction[] = "story/completeticket";
  static constexpr char UserStatusAction[] = "user/status";

  static void Describe(Schema<CompleteTicket>&) {}

  RoutineHandle Request(std::string ticketCode) { return Run(Send(std::move(ticketCode))); }

  /// Of the last request that succeeded.
  const CompleteTicketResult& GetResult() const { return _result; }
  std::string GetRawResult() const { return _result.Serialize(); }

 private:
  Task<bool> Send(std::string ticketCode);

  CompleteTicketResult _result;
};

}  // namespace meridian::story
