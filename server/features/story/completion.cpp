/*
 * Turns one ticket that has been read into its consequences and the reply that reports them.
 * CompleteChapterTicket builds a Completion, which loads the reader's progress; Run then adds
 * love, gives keepsakes and gifts, moves on to the next ticket, opens a mission and saves. The
 * steps share that one loaded progress, and those that need the love, the selection or the route
 * come before MoveOn, which can clear them.
 */
#include <algorithm>

#include "server/core/wallet.h"
#include "server/features/story/keepsakes.h"
#include "server/features/story/missions.h"
#include "server/features/story/reading.h"

namespace meridian::server {
namespace {

constexpr int64_t kMaxLove = 100;

/// Grants the present, and describes it as the read-complete screen wants it.
JsonObject GrantBonus(Call& call, const std::string& presentCode) {
  Grant(call, presentCode);
  JsonObject bonus = *call.FindRow("present/mst", "present_cd", presentCode);
  if (bonus.GetAsString("type") == "card") {
    bonus.Set("card_cd", call.FindRow("card/mst", "item_cd", bonus["item_cd"])->Get("card_cd"));
  }
  return bonus;
}

/// One completion: it changes the progress and fills the reply.
class Completion {
 public:
  Completion(Call& call, const TicketRule& ticket)
      : _call(call), _ticket(ticket), _progress(Progress::Load(call)), _reply(_progress.payment) {}

  JsonObject Run() {
    AddLove();
    const std::string stillCode = _ticket.details.GetAsString("still_cd");
    if (GiveStill(_call, stillCode)) _reply.Set("still_cd", stillCode);
    if (_ticket.IsLastOfChapter()) EndChapter();
    MoveOn();
    // After MoveOn, because a restart there clears the mission that this sets.
    OpenMission(_call, _progress, _ticket);
    _progress.Save(_call);

    JsonArray missions;
    const std::string missionCode = _progress.GetMissionCode(_call);
    if (!missionCode.empty()) missions.push_back(JsonObject{{"mission_cd", missionCode}});
    _reply.Set("mission_list", missions);
    return _reply;
  }

 private:
  void AddLove() {
    const Love gain = _ticket.GetLove(_progress.selection).GetOrElse(Love());
    Love& love = _progress.love;
    // Each kind is capped by itself, while the reply reports the full gain: at 95 with a gain of
    // 10, add_love_p_a is 10 and total_love_p_a is 100.
    love = {std::min(love.a + gain.a, kMaxLove), std::min(love.b + gain.b, kMaxLove)};
    const Love needed = GetLoveNeeded(GetRouteMission(_call, _progress.charaCode));
    _reply.Set("add_love_p_a", gain.a);
    _reply.Set("add_love_p_b", gain.b);
    _reply.Set("total_love_p_a", love.a);
    _reply.Set("total_love_p_b", love.b);
    _reply.Set("border_love_p_a", needed.a);
    _reply.Set("border_love_p_b", needed.b);
  }

  void EndChapter() {
    const JsonObject chapter = GetChapter(_call, _ticket.chapterCode);
    const JsonObject letter = chapter.GetAsDictionary("letter");
    const std::string letterCode = letter.GetAsString("letter_cd");
    // Both kinds count together and the letter is tried on each reading: 30 and 25 reach a
    // need_param of 50. GiveLetter is false for one already kept, so the reply names only a new
    // letter.
    const bool isEarned = _progress.love.a + _progress.love.b >= letter.GetAsLong("need_param");
    if (isEarned && GiveLetter(_call, letterCode)) _reply.Set("letter_cd", letterCode);
    if (chapter["pov"]["visible"] == 1 && !OwnsPovStory(_call, chapter)) {
      _reply.Set("his_story_ticket_cd", chapter["sub"]["ticket_cd"]);
    }
    _reply.Set("notice", _ticket.details.GetAsString("notice"));

    // The gifts come with the first reading of the chapter; a later one ends here, without
    // init_item. UnlockPovStory looks for the chapter in the same list.
    if (std::ranges::count(_progress.readChapters, _ticket.chapterCode) > 0) return;
    _progress.readChapters.push_back(_ticket.chapterCode);
    JsonArray gifts;
    for (const std::string& code : _ticket.details.GetAsArray<std::string>("gifts")) {
      gifts.push_back(GrantBonus(_call, code));
    }
    _reply.Set("init_item", gifts);
  }

  void MoveOn() {
    if (!_ticket.next.empty()) return _progress.MoveTo(_ticket.next);
    if (_ticket.details.Contains("routes")) {
      _progress.MoveTo(_ticket.code);
      // Set after MoveTo, which resets the flag. The progress keeps this ticket's code while the
      // choice is open.
      _progress.isChoosingRoute = true;
      return;
    }
    if (_ticket.details.Contains("ending")) EndRoute();
    // The story is open to be read again at once, so the chapter list is never a dead end.
    ++_progress.clearCount;
    _progress.Restart();
  }

  // The route's own bonus is granted at every ending. Reading a, then b, then a again adds the
  // appeal the first time, the bonus for both the second time, and nothing the third.
  void EndRoute() {
    const JsonObject& details = _ticket.details;
    _reply.Set("route_clear_bonus", GrantBonus(_call, details.GetAsString("ending")));
    if (_progress.HasCleared(_progress.route)) return;
    _progress.clearedRoutes.push_back(_progress.route);
    if (_progress.HasCleared("a") && _progress.HasCleared("b")) {
      _reply.Set("both_route_clear_bonus", GrantBonus(_call, details.GetAsString("both_endings")));
    } else {
      _reply.Set("route_appeal_name", details["appeal"]);
    }
  }

  Call& _call;
  const TicketRule& _ticket;
  // Must stay declared before _reply, which is initialised from the payment loaded here.
  Progress _progress;
  JsonObject _reply;
};

}  // namespace

JsonObject CompleteChapterTicket(Call& call, const TicketRule& ticket) {
  return Completion(call, ticket).Run();
}

}  // namespace meridian::server
