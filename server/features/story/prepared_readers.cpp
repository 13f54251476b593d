#include "server/core/prepared_player.h"
#include "server/core/wallet.h"
#include "server/features/story/missions.h"
#include "server/features/story/payment.h"
#include "server/features/story/reading.h"
#include "server/features/story/tutorial_steps.h"

// Accounts for tests. They get where they are by the same rules as a real reader.
namespace meridian::server {
namespace {

using SetUp = std::function<void(Call&)>;

/// Reads free of charge until `stop` is the next ticket or the route is to be chosen, and gives
/// the answer numbered `selection` to every choice.
void ReadUntil(Call& call, const std::string& stop, int64_t selection = 1) {
  for (Progress progress = Progress::Load(call);
       progress.ticketCode != stop && !progress.isChoosingRoute; progress = Progress::Load(call)) {
    PassMission(call, progress);
    const TicketRule ticket = TicketRule::Get(call, progress.ticketCode);
    progress.selection = selection;
    progress.Save(call);
    CompleteChapterTicket(call, ticket);
    if (ticket.next.empty()) return;
  }
}

SetUp Before(std::string ticketCode) {
  return [=](Call& call) { ReadUntil(call, ticketCode); };
}

SetUp BeforeRouteChoice(int64_t selection) {
  return [=](Call& call) { ReadUntil(call, "", selection); };
}

SetUp BeforeEnding(std::string route) {
  return [=](Call& call) {
    ReadUntil(call, "");
    ChooseRoute(call, route);
    ReadUntil(call, "12_5" + route + "_5");
  };
}

SetUp AtTutorialStep(int64_t step) {
  return [=](Call& call) { AdvanceTutorial(call.player, step); };
}

SetUp Without(std::string item) {
  return [=](Call& call) { Take(call, Goods::Item, item, CountOwned(call, Goods::Item, item)); };
}

/// Both gowns that the avatar mission of the ball asks for.
void WithGowns(Call& call) {
  for (const char* gown : {"mav_05_901", "mav_05_902"}) Give(call, Goods::Avatar, gown);
}

/// Halfway through the route, with money of both kinds to spend, as well as an item box of
/// everything.
void MidRoute(Call& call) {
  ReadUntil(call, "12_3_3");
  Earn(call, Currency::Gold, 50000);
  Earn(call, Currency::Gems, 3000);
}

void SpendFreeTickets(Call& call) { SetFreeTickets(call, 0); }
void SpendGems(Call& call) { Pay(call, Currency::Gems, GetBalance(call, Currency::Gems)); }

/// Needs no content, since "after_tutorial" also serves tests that bring their own.
const PlayerStep kReading("after_tutorial", [](Call& call) { call.player.Set("story_status", 2); });

const PreparedPlayer kPlayers[] = {
    {"prologue_midway", "named", AtTutorialStep(1002)},
    {"prologue_last", "named", AtTutorialStep(1006)},
    {"prologue_read", "named", AtTutorialStep(1007)},
    {"prologue_skipped", "named", AtTutorialStep(kPrologueSkipped)},

    {"ticket_item_only", "after_tutorial", SpendFreeTickets},
    {"gems_only", "ticket_item_only", Without(kTicketItem)},
    {"penniless", "gems_only", SpendGems},

    {"before_choice", "after_tutorial", Before("12_1_2")},
    {"before_chapter_end", "after_tutorial", Before("12_1_5")},
    {"before_parameter_mission", "after_tutorial", Before("12_2_2")},
    {"on_parameter_mission", "after_tutorial", Before("12_2_3")},
    {"before_pov_offer", "after_tutorial", Before("12_2_5")},
    {"before_avatar_mission", "after_tutorial", Before("12_3_2")},
    {"with_ball_gowns", "before_avatar_mission", WithGowns},
    {"reader_with_gowns", "after_tutorial", WithGowns},
    {"pov_by_key", "after_tutorial", Before("12_3_1")},
    {"pov_by_gems", "pov_by_key", Without(kKeyItem)},
    {"pov_penniless", "pov_by_gems", SpendGems},
    {"mid_route", "itembox", MidRoute},
    {"before_route_unlock", "after_tutorial", Before("12_4_5")},
    {"before_route_choice", "after_tutorial", BeforeRouteChoice(1)},
    {"only_route_b", "after_tutorial", BeforeRouteChoice(2)},
    {"before_ending", "after_tutorial", BeforeEnding("a")},
    {"after_ending", "before_ending", Before("")},
    {"before_second_ending", "after_ending", BeforeEnding("b")},
};

}  // namespace
}  // namespace meridian::server
