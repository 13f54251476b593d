/*
 * Declares the request for one ticket, whose results are read through the getters once the routine
 * has succeeded.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/content/playback/story_ticket.h"
#include "story/content/requests/request_component.h"

namespace meridian::story::apis {

/// Loads one ticket together with the effect master. It fails when either cannot be read.
class StoryTicket : public RequestComponent {
 public:
  static constexpr char MasterTicketAction[] = "story/ticket";
  static constexpr char MasterEffectAction[] = "story/effect";

  static void Describe(Schema<StoryTicket>&) {}

  RoutineHandle Request(std::string ticketCode) { return Run(Load(std::move(ticketCode))); }

  // Null before the first load and whenever the reply or the ticket could not be read. It may be
  // set after a failed request, when only the effects were at fault.
  const std::shared_ptr<story::StoryTicket>& GetTicket() const { return _storyTicket; }
  const std::vector<StoryEffect>& GetEffects() const { return _storyEffects; }

 private:
  Task<bool> Load(std::string ticketCode);

  std::shared_ptr<story::StoryTicket> _storyTicket;
  std::vector<StoryEffect> _storyEffects;
};

}  // namespace meridian::story::apis
