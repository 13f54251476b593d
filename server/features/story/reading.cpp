/*
 * Carries a reader through one ticket at a time: validating pays for it, answering stores a
 * choice, and completing grants what it brings and moves on. The handlers share the saved
 * Progress, where a filled `payment` marks the current ticket as open, so answering or completing
 * a chapter ticket before validating is refused. Prologue tickets bypass this and follow the
 * tutorial step instead. The last completion reply is also stored on the player, so that a
 * repeated request can be answered without granting twice.
 */
#include "server/features/story/reading.h"

#include "server/features/story/missions.h"
#include "server/features/story/payment.h"
#include "server/features/story/tutorial_steps.h"

namespace meridian::server {
namespace {

/// The reply to the last completion, for a client that never received it.
constexpr char kLastCompletion[] = "last_completion";

// During the route choice `ticketCode` still names the ticket before the choice, which has been
// read already. Comparing the code alone would let that ticket be paid for and completed again.
bool IsCurrent(const Progress& progress, const std::string& ticketCode) {
  return !progress.isChoosingRoute && progress.ticketCode == ticketCode;
}

// Carries the same code and name as OutOfStep; only the message tells the player that a mission is
// in the way.
Refusal MissionFirst() { return {"0601", "UserStoryDataError", "請先完成眼前的任務。"}; }

/// A resumed ticket is validated again, and is not charged again.
Json Validate(Call& call) {
  const TicketRule ticket = TicketRule::Get(call, call.GetText("ticket_cd"));
  Progress progress = Progress::Load(call);
  if (!IsCurrent(progress, ticket.code)) throw OutOfStep();
  // Checked before the payment, so a ticket that waits behind a mission is refused without a
  // charge.
  if (progress.IsOnMission()) throw MissionFirst();
  if (progress.payment.empty()) {
    progress.payment =
        PayForTicket(call, GetChapter(call, ticket.chapterCode), call.GetText("pay_type"));
    // Answer and CompleteIfOpen load Progress for themselves, so the ticket counts as paid for
    // them only once this is saved.
    progress.Save(call);
  }
  return JsonObject{{"ticket_cd", ticket.code}};
}

/// The first answer stands. Its love points arrive with the completion.
Json Answer(Call& call) {
  Progress progress = Progress::Load(call);
  if (progress.payment.empty()) throw OutOfStep();
  // The ticket comes from the saved progress, not from the request; the scene code below is what
  // ties the request to it.
  const TicketRule ticket = TicketRule::Get(call, progress.ticketCode);
  const int64_t selection = call.GetNumber("selection");
  const bool isAsked = ticket.details["choice"]["scene_cd"] == call.GetText("scene_cd");
  // GetLove serves here only as a range check on the answer's number; its points are not used.
  if (!isAsked || !ticket.GetLove(selection)) throw Refusal("0608", "StorySceneMstDataError");

  // If the first answer was 2 and the client then sends 1, 2 stays stored and the reply reports 2.
  if (progress.selection == Progress::kNoSelection) progress.selection = selection;
  progress.Save(call);
  return JsonObject{{"selection", progress.selection}};
}

/// Empty when the player is not reading this ticket.
Option<JsonObject> CompleteIfOpen(Call& call, const TicketRule& ticket) {
  // The prologue is tried first because it needs neither a payment nor a Progress. Its empty
  // object means "completed, with no extra keys", unlike the empty Option below, which means "not
  // open".
  if (const auto next = FindNextPrologueTicket(call); next && next->code == ticket.code) {
    CompletePrologueTicket(call, ticket);
    return JsonObject();
  }
  const Progress progress = Progress::Load(call);
  if (!IsCurrent(progress, ticket.code) || progress.payment.empty()) return {};
  return CompleteChapterTicket(call, ticket);
}

// Once a ticket is completed the player has moved past it, so a second request finds it closed and
// falls back on the stored reply. Only the latest completion is kept; a request for an older
// ticket is refused as out of step.
Json Complete(Call& call) {
  const TicketRule ticket = TicketRule::Get(call, call.GetText("ticket_cd"));
  auto reply = CompleteIfOpen(call, ticket);
  if (!reply) {
    const Json& last = call.player.Get(kLastCompletion);
    if (last["ticket_cd"] != ticket.code) throw OutOfStep();
    return last;
  }

  // Find, not Get: `next` is empty before the route choice and at a story's end, and that must not
  // refuse the completion.
  const auto next = TicketRule::Find(call, ticket.next);
  reply->Set("ticket_cd", ticket.code);
  reply->Set("story_data", JsonObject{{"story_name", ticket.details["title"]}});
  reply->Set("chapter_order_no", ticket.chapterNumber);
  reply->Set("ticket_order_no", ticket.number);
  reply->Set("last_ticket_order_no", ticket.lastNumber);
  reply->Set("next_ticket_cd", ticket.next);
  reply->Set("next_ticket_chapter_cd", next ? next->chapterCode : "");
  // Stored after the last key is set, so a replay equals the first reply. Its "ticket_cd" is what
  // later requests are matched against.
  call.player.Set(kLastCompletion, *reply);
  return *reply;
}

/// The completion of a ticket, asked for again by a client that has lost it; an empty object
/// when the last completion was of another ticket.
Json GetCompletionHistory(Call& call) {
  // The client asks by chapter and ticket number, while the stored reply knows its ticket by code,
  // so the code is resolved to its rule before comparing.
  const Json& last = call.player.Get(kLastCompletion);
  const auto ticket = TicketRule::Find(call, last["ticket_cd"].AsString().GetOrElse(""));
  const bool isAsked = ticket && ticket->chapterCode == call.GetText("chapter_cd") &&
                       ticket->number == call.GetNumber("ticket_no");
  return isAsked ? last : JsonObject();
}

// Handles the route mission here, where completing it means choosing a route, and leaves every
// other mission code to CompleteOpenMission.
Json CompleteMission(Call& call) {
  const std::string missionCode = call.GetText("mission_cd");
  const Progress before = Progress::Load(call);
  if (GetRouteMission(call, before.charaCode)["mission_cd"] != missionCode) {
    return CompleteOpenMission(call, missionCode);
  }
  // 0 picks route a; any other number picks route b.
  const std::string route = call.GetNumber("select_route") == 0 ? "a" : "b";
  // The same choice may come twice, when the payment after it was refused.
  if (before.route != route) ChooseRoute(call, route);

  // Progress is loaded again because ChooseRoute saved a copy of its own; `before` may still point
  // at the ticket ahead of the choice.
  const TicketRule ticket = TicketRule::Get(call, Progress::Load(call).ticketCode);
  return JsonObject{{"mission_cd", missionCode},
                    {"type", "route"},
                    {"present_list", JsonArray()},
                    {"ticket_cd", ticket.code},
                    {"chapter_cd", ticket.chapterCode},
                    {"ticket_no", ticket.number},
                    {"chapter_order_no", ticket.chapterNumber},
                    {"ticket_order_no", ticket.number},
                    {"last_ticket_order_no", ticket.lastNumber}};
}

const UserAction kValidate("story/validmain", Validate);
const UserAction kAnswer("story/answerscene", Answer);
const UserAction kComplete("story/completeticket", Complete);
const UserAction kCompleteMission("story/completemission", CompleteMission);
const UserAction kHistory("story/completetickethistory", GetCompletionHistory);

}  // namespace

Refusal OutOfStep() { return {"0601", "UserStoryDataError", "故事進度已經變更，請重新開啟故事。"}; }

void ChooseRoute(Call& call, const std::string& route) {
  Progress progress = Progress::Load(call);
  if (!progress.isChoosingRoute) throw Refusal("0627", "UserMissionDataError");
  const Love needed = GetLoveNeeded(GetRouteMission(call, progress.charaCode));
  // Only the chosen route's points count. With needs of 30 and 40, a reader who has 35 and 20 may
  // take a but not b.
  const bool isOpen = route == "a" ? progress.love.a >= needed.a : progress.love.b >= needed.b;
  if (!isOpen) throw Refusal("0616", "RouteMissionCompleteError", "好感度不足。");

  // The ticket before the choice holds "routes", which maps "a" and "b" to the first ticket of
  // each branch. The changes below are made to a local copy, so a refusal up to here leaves the
  // saved progress as it was.
  const TicketRule last = TicketRule::Get(call, progress.ticketCode);
  progress.MoveTo(last.details.GetAsDictionary("routes").GetAsString(route));
  progress.route = route;
  progress.hasChosenRoute = true;
  progress.Save(call);
}

}  // namespace meridian::server
