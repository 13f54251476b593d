/*
 * Reports where the reader stands in one keeper's story, together with the love points held and
 * needed and what the player has to pay with. The place is derived from Progress and the ticket
 * rules. Under a mission, chapter and number come from the ticket that opened it, while
 * "ticket_cd" already names the next one. During the route choice after ticket 8, "ticket_no" is 9
 * and "ticket_cd" is empty.
 */
#include "server/core/wallet.h"
#include "server/features/story/missions.h"
#include "server/features/story/payment.h"
#include "server/features/story/progress.h"

namespace meridian::server {
namespace {

// Covers the one keeper whose progress was loaded, so each entry repeats the same "chara_cd".
JsonArray ListClearedRoutes(const Progress& progress) {
  JsonArray routes;
  for (const std::string& route : progress.clearedRoutes) {
    routes.push_back(JsonObject{{"chara_cd", progress.charaCode}, {"route", route}});
  }
  return routes;
}

/// The partner's story, or that of the keeper whom the collection names.
Json GetStoryList(Call& call) {
  const std::string partner = call.player.GetText("chara_cd");
  // A request without "chara_cd" falls back to the partner.
  const Progress progress = Progress::Load(call, call.params.GetAsString("chara_cd", partner));
  // Find, not Get, so that a progress without a known ticket is refused as "no keeper chosen" and
  // not as an unknown ticket.
  const auto ticket = TicketRule::Find(call, progress.ticketCode);
  if (!ticket) throw Refusal("0104", "NotSelectCharaError");
  // A mission stands just after the ticket that opened it.
  const TicketRule place =
      progress.IsOnMission() ? TicketRule::Get(call, progress.missionTicketCode) : *ticket;
  const JsonObject routeMission = GetRouteMission(call, progress.charaCode);
  const Love needed = GetLoveNeeded(routeMission);

  // During the route choice the reader stands just past the last ticket of its chapter.
  return JsonObject{{"chara_cd", progress.charaCode},
                    {"chapter_cd", place.chapterCode},
                    {"ticket_cd", progress.isChoosingRoute ? "" : ticket->code},
                    {"ticket_no", place.number + (progress.isChoosingRoute ? 1 : 0)},
                    {"mission_cd", progress.GetMissionCode(call)},
                    {"love_p1", progress.love.a},
                    {"need_love_p1", needed.a},
                    {"love_p2", progress.love.b},
                    {"need_love_p2", needed.b},
                    {"clear_count", progress.clearCount},
                    {"route", progress.route},
                    {"selection_id", progress.selection},
                    {"ticket_free", CountFreeTickets(call)},
                    {"ticket", CountOwned(call, Goods::Item, kTicketItem)},
                    {"point", GetBalance(call, Currency::Gems)},
                    {"key", CountOwned(call, Goods::Item, kKeyItem)},
                    {"clear_mission_list", ListClearedMissions(call, progress)},
                    {"buy_chapter_cd_list", call.player.Get("pov_stories").Elements()},
                    {"clear_chara_list", ListClearedRoutes(progress)}};
}

const UserAction kList("story/list", GetStoryList);

}  // namespace
}  // namespace meridian::server
