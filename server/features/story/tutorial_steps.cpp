/*
 * Keeps the tutorial step, one number on the player that also counts the prologue tickets read.
 * Changes made here go through AdvanceTutorial, which keeps the higher value.
 */
#include "server/features/story/tutorial_steps.h"

#include <algorithm>

namespace meridian::server {
namespace {

constexpr char kStep[] = "tutorial_id";
constexpr int kPrologueBase = 999;

Json SaveStep(Call& call) {
  const int64_t step = call.GetNumber(kStep);
  // A client may skip the prologue at any time, but may finish the tutorial only after a partner
  // was chosen.
  const bool mayFinish = call.player.GetNumber(kStep) >= kPartnerChosen;
  if (step != kPrologueSkipped && !(step == kTutorialFinished && mayFinish)) {
    throw Refusal("2004", "TutorialIdError");
  }
  AdvanceTutorial(call.player, step);
  // Reports the stored step, which can be higher than the one sent.
  return JsonObject{{kStep, call.player.Get(kStep)}};
}

void NameNextTicket(Call& call, JsonObject& data) {
  const auto ticket = FindNextPrologueTicket(call);
  data.Set("next_chapter_cd", ticket ? ticket->chapterCode : "");
  data.Set("next_ticket_cd", ticket ? ticket->code : "");
}

const UserAction kSave("tutorial/save", SaveStep);
const ReplyExtension kNextTicket("user/gamestart", NameNextTicket);

}  // namespace

void AdvanceTutorial(Player& player, int64_t step) {
  player.Set(kStep, std::max(player.GetNumber(kStep), step));
}

Option<TicketRule> FindNextPrologueTicket(const Call& call) {
  // Step 1 gives 0 tickets read and so "prologue_1"; step 1001 gives 2 and so "prologue_3".
  // Without the lower bound, step 1 would count as -998 tickets.
  const int64_t read = std::max<int64_t>(call.player.GetNumber(kStep) - kPrologueBase, 0);
  return TicketRule::Find(call, "prologue_" + std::to_string(read + 1));
}

void CompletePrologueTicket(Call& call, const TicketRule& ticket) {
  AdvanceTutorial(call.player, kPrologueBase + ticket.number);
}

}  // namespace meridian::server
