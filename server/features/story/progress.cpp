/*
 * Loads and saves a reader's place in each character's story, and moves it from ticket to ticket.
 * Each story is one row of the player's "stories", keyed by character code, and a story without a
 * row reads as standing at its first ticket. The current partner's love is the exception: Load
 * takes it from the status keys, and Save writes it to both places. Load returns a separate value,
 * so what Restart and MoveTo change is lost unless Save follows.
 */
#include "server/features/story/progress.h"

#include <algorithm>

#include "server/features/story/tutorial_steps.h"

namespace meridian::server {
namespace {

constexpr char kStories[] = "stories";
constexpr int kStoryInProgress = 2;

// For the character "12" this is "12_1_1".
std::string FirstTicketOf(const std::string& charaCode) { return charaCode + "_1_1"; }

bool IsPartner(const Call& call, const std::string& charaCode) {
  return call.player.GetText("chara_cd") == charaCode;
}

/// The partner's love points are status keys, which other features may raise as well.
void SetStatusLove(Player& player, Love love) {
  player.Set("love_p_a", love.a);
  player.Set("love_p_b", love.b);
}

}  // namespace

Progress Progress::Load(const Call& call) { return Load(call, call.player.GetText("chara_cd")); }

Progress Progress::Load(const Call& call, const std::string& charaCode) {
  const JsonObject stored = call.player.Get(kStories)[charaCode].Members();
  Progress progress{.charaCode = charaCode,
                    .ticketCode = stored.GetAsString("ticket_cd", FirstTicketOf(charaCode)),
                    .isChoosingRoute = stored.GetAsBool("choosing_route"),
                    .payment = stored.GetAsDictionary("payment"),
                    .selection = stored.GetAsLong("selection", kNoSelection),
                    .love = {stored.GetAsLong("love_a"), stored.GetAsLong("love_b")},
                    .route = stored.GetAsString("route"),
                    .clearCount = stored.GetAsLong("clear_count"),
                    .clearedRoutes = stored.GetAsArray<std::string>("cleared_routes"),
                    .readChapters = stored.GetAsArray<std::string>("read_chapters"),
                    .hasChosenRoute = stored.GetAsBool("has_chosen_route"),
                    .mission = stored.GetAsString("mission_cd"),
                    .missionTicketCode = stored.GetAsString("mission_ticket_cd"),
                    .clearedMissions = stored.Get("cleared_missions").Elements()};
  // The row's love can lag behind the status keys, so for the partner the keys win.
  if (IsPartner(call, charaCode)) {
    progress.love = {call.player.GetNumber("love_p_a"), call.player.GetNumber("love_p_b")};
  }
  return progress;
}

void Progress::Save(Call& call) const {
  const JsonObject stored{{"ticket_cd", ticketCode},
                          {"choosing_route", isChoosingRoute},
                          {"payment", payment},
                          {"selection", selection},
                          {"love_a", love.a},
                          {"love_b", love.b},
                          {"route", route},
                          {"clear_count", clearCount},
                          {"cleared_routes", clearedRoutes},
                          {"read_chapters", readChapters},
                          {"has_chosen_route", hasChosenRoute},
                          {"mission_cd", mission},
                          {"mission_ticket_cd", missionTicketCode},
                          {"cleared_missions", clearedMissions}};
  call.player.Table(kStories).Set(charaCode, stored);
  if (IsPartner(call, charaCode)) SetStatusLove(call.player, love);
}

// The clear count, cleared routes, read chapters, cleared missions and the note that a route was
// chosen all stay, so a second reading does not bring the chapter gifts or the bonus for both
// routes again. Love starts from zero.
void Progress::Restart() {
  MoveTo(FirstTicketOf(charaCode));
  love = {};
  route.clear();
  mission.clear();
  missionTicketCode.clear();
}

// Resets what belongs to a single ticket. If the payment stayed, the next ticket would carry what
// was paid for the last one.
void Progress::MoveTo(std::string nextTicketCode) {
  ticketCode = std::move(nextTicketCode);
  isChoosingRoute = false;
  payment = {};
  selection = kNoSelection;
}

bool Progress::HasCleared(const std::string& routeCode) const {
  return std::ranges::count(clearedRoutes, routeCode) > 0;
}

// A first ticket that is paid for but not completed counts as begun. A story that restarted after
// its ending does not, until its first ticket is paid for again.
bool Progress::HasBegun() const {
  return ticketCode != FirstTicketOf(charaCode) || !payment.empty();
}

// The first that applies is answered: the open mission, the pending route choice, then the letter
// of the current ticket's chapter while the player does not have it. Empty when none is left.
std::string Progress::GetMissionCode(const Call& call) const {
  if (IsOnMission()) return mission;
  if (isChoosingRoute) return GetRouteMission(call, charaCode).GetAsString("mission_cd");
  const JsonObject chapter = GetChapter(call, TicketRule::Get(call, ticketCode).chapterCode);
  const std::string letterCode = chapter.GetAsDictionary("letter").GetAsString("letter_cd");
  return call.player.Get("letters").Members().Contains(letterCode) ? "" : letterCode;
}

void StartKeeperStory(Call& call, const std::string& charaCode, bool fromTheTop) {
  // Refuses an unknown character before anything is changed.
  if (!TicketRule::Find(call, FirstTicketOf(charaCode))) throw Refusal("0702", "CharaMstDataError");
  // Has to happen while the old character is still the partner: only then does Load pick up the
  // love from the status keys, which the Save of the new story overwrites.
  if (const Progress left = Progress::Load(call); TicketRule::Find(call, left.ticketCode)) {
    left.Save(call);
  }

  // Loaded before chara_cd changes, so that a new partner's love comes from her own row. Leaving a
  // story at 40 for one stored at 10 gives 10 here; after the change, Load would read the 40 from
  // the status keys.
  Progress progress = Progress::Load(call, charaCode);
  if (fromTheTop) progress.Restart();
  call.player.Set("chara_cd", charaCode);
  call.player.Set("story_status", kStoryInProgress);
  // After chara_cd is set, so that Save also puts this story's love into the status keys.
  progress.Save(call);
  AdvanceTutorial(call.player, kPartnerChosen);
}

}  // namespace meridian::server
