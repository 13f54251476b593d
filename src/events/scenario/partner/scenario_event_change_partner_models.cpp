/*
 * Turns the event's master and the player's state into plain values for the partner choice and the
 * story progress to draw. BuildRoutePages reduces the characters to one page for each route, and
 * MakeRouteDetail takes such a page for the panel under it. MakeStoryProgressRow gathers the
 * endings read and adds names and marks through MakeRouteProgress. Nothing here keeps state, but
 * several results point into the master, which must outlive them.
 */
#include "events/scenario/partner/scenario_event_change_partner_models.h"

#include <algorithm>

#include "events/scenario/common/utility.h"
#include "foundation/sequences.h"

namespace meridian::scenario_event {
namespace {

bool GivesSomething(const Bonus& bonus) {
  return !bonus.present_list.empty() || !bonus.letter_list.empty() ||
         !bonus.special_story_list.empty();
}

// The position is the slot shared by names, cleared flags and rewards: 0 is a, 1 is b, 2 is c.
// kRewardTypes follows the same order.
constexpr std::array<std::string_view, 3> kEndings = {"a", "b", "c"};

}  // namespace

std::string ScenarioEventChangePartnerGridViewModel::GetEventRouteCd(
    std::string_view eventCharaCd) const {
  const EventChara* chara = FindBy(mst->event_chara, &EventChara::event_chara_cd, eventCharaCd);
  return chara ? chara->event_route_cd : std::string();
}

std::vector<ScenarioEventChangePartnerGridViewModel> BuildRoutePages(
    const std::shared_ptr<const ScenarioEvent>& mst,
    std::shared_ptr<const PartnerChoiceState> state) {
  std::vector<const EventChara*> charas;
  for (const EventChara& chara : mst->event_chara) charas.push_back(&chara);
  // Stable, so characters with an equal chara_order_no keep the master's order and the pages come
  // out the same each time.
  std::ranges::stable_sort(charas, {}, &EventChara::chara_order_no);
  std::vector<ScenarioEventChangePartnerGridViewModel> pages;
  for (const EventChara* chara : charas) {
    const bool known = std::ranges::any_of(pages, [&](const auto& page) {
      return page.eventChara.event_route_cd == chara->event_route_cd;
    });
    // Sorting came first, so the character kept is the route's lowest. Characters ordered 1, 2, 3
    // on routes x, y, x give the pages x and y.
    if (!known) pages.push_back({mst, *chara, state});
  }
  return pages;
}

RouteDetail MakeRouteDetail(const ScenarioEventChangePartnerGridViewModel& page,
                            const std::vector<ClearedEnding>& cleared) {
  const ScenarioEvent& mst = *page.mst;
  const std::string& route = page.eventChara.event_route_cd;
  RouteDetail detail;
  constexpr std::array<std::string_view, 3> kRewardTypes = {
      Bonus::BonusType::BonusTypeAllSweetClear, Bonus::BonusType::BonusTypeAllPremiereClear,
      Bonus::BonusType::BonusTypeAllSecretClear};
  for (int slot = 0; slot < 3; ++slot) {
    detail.endNames[slot] = Utility::GetRouteEndName(mst, route, kEndings[slot]);
    for (const Bonus& bonus : mst.bonus_list) {
      if (bonus.bonus_type != kRewardTypes[slot] ||
          page.GetEventRouteCd(bonus.event_chara_cd) != route) {
        continue;
      }
      // Points into mst.bonus_list; the detail must not be used once the master is gone.
      if (GivesSomething(bonus)) detail.rewards[slot] = &bonus;
      break;
    }
  }
  detail.compressed = std::ranges::all_of(detail.rewards, [](const Bonus* bonus) { return bonus; });
  // An ending read on any route shows the epilogue, but one of this route is needed to enable it.
  // With endings read on x alone, the page of y shows it disabled.
  detail.epilogueShown = mst.epilog_flg && !cleared.empty();
  detail.epilogueEnabled =
      mst.epilog_flg && std::ranges::any_of(cleared, [&](const ClearedEnding& ending) {
        return ending.event_route_cd == route;
      });
  return detail;
}

std::vector<const EventChara*> RouteCharas(const ScenarioEvent& mst, std::string_view routeCode) {
  std::vector<const EventChara*> charas;
  for (const EventChara& chara : mst.event_chara) {
    if (chara.event_route_cd == routeCode) charas.push_back(&chara);
  }
  return charas;
}

int LitChapterMarks(std::string_view storyStatus) {
  if (storyStatus == "3") return 3;
  return storyStatus == "2" ? 2 : 1;
}

RouteProgress MakeRouteProgress(const ScenarioEvent& mst, std::string_view routeCode,
                                const std::string* storyStatus, std::array<bool, 3> cleared) {
  RouteProgress progress{.litMarks = storyStatus ? LitChapterMarks(*storyStatus) : 0,
                         .cleared = cleared};
  for (int ending = 0; ending < 3; ++ending) {
    progress.endNames[ending] = Utility::GetRouteEndName(mst, routeCode, kEndings[ending]);
  }
  return progress;
}

StoryProgressRow MakeStoryProgressRow(const ScenarioEvent& mst, std::string_view routeCode,
                                      const UserStatus& status, const StoryList& storylist) {
  const bool isCurrent = routeCode == status.event_route_cd;
  std::array<bool, 3> cleared{};
  for (int ending = 0; ending < 3; ++ending) {
    cleared[ending] = Utility::IsClearedEnding(storylist, routeCode, kEndings[ending]);
  }
  StoryProgressRow row{
      MakeRouteProgress(mst, routeCode, isCurrent ? &status.story_status : nullptr, cleared)};
  row.routeCode = std::string(routeCode);
  row.isCurrent = isCurrent;
  // With a read and b not, the lock shows; with both read it goes. A route without a named ending
  // c never has it.
  row.secretLocked = row.HasSecretEnding() && !(row.cleared[0] && row.cleared[1]);
  return row;
}

}  // namespace meridian::scenario_event
