#pragma once

#include "events/scenario/common/replies.h"
#include "events/scenario/event_mst.h"
#include "platform/scene/routine.h"

// The rules that every scenario event screen asks of the master and the player's state.
namespace meridian::scenario_event {

namespace Utility {

bool InSession(const ScenarioEvent& mst, int64_t timestamp);
bool InSessionRanking(const ScenarioEvent& mst, int64_t timestamp);

/// Asks the server whether the player has entered. Exactly one of the two runs, with the status;
/// neither when the answer is the period's notice.
Routine EntryCheck(Owner owner, const ScenarioEvent& mst, Callback<const UserStatus&> entried,
                   Callback<const UserStatus&> yet);
/// The same as a value: empty when the notice took over.
Task<Option<UserStatus>> FetchUserStatus(Owner owner, const ScenarioEvent& mst);
/// Enters the player into the event.
Routine EntryRequest(Owner owner, const ScenarioEvent& mst, Callback<> callback);

/// Empty when the master does not name the route.
std::string GetRouteName(const ScenarioEvent& mst, std::string_view event_route_cd);
std::string CurrentRouteName(const ScenarioEvent& mst, const UserStatus& status);
std::string GetRouteEndName(const ScenarioEvent& mst, std::string_view event_route_cd,
                            std::string_view routeType);
std::string GetRouteEndNameA(const ScenarioEvent& mst, std::string_view event_route_cd);
std::string GetRouteEndNameB(const ScenarioEvent& mst, std::string_view event_route_cd);
std::string GetRouteEndNameC(const ScenarioEvent& mst, std::string_view event_route_cd);
std::string CurrentRouteEndNameA(const ScenarioEvent& mst, const UserStatus& status);
std::string CurrentRouteEndNameB(const ScenarioEvent& mst, const UserStatus& status);
std::string CurrentRouteEndNameC(const ScenarioEvent& mst, const UserStatus& status);
/// By the status's route type; empty before the branch.
std::string CurrentRouteEndName(const ScenarioEvent& mst, const UserStatus& status);
/// Whether the player has read the route's ending `routeType` ("a", "b" or "c").
bool IsClearedEnding(const StoryList& storyList, std::string_view event_route_cd,
                     std::string_view routeType);
/// Once both endings of the player's own route are cleared, if the route has a secret chapter.
bool IsOpenRouteEndC(const ScenarioEvent& mst, const UserStatus& status,
                     const StoryList& storyList);
/// The ending's name of the chapter's route, of `forceRouteType` if that is not empty.
std::string ToEndNameString(const ScenarioEvent& mst, const Story::Chapter& chapter,
                            std::string_view forceRouteType);
std::vector<Story::Chapter> CurrentStoryChapters(const ScenarioEvent& mst,
                                                 const UserStatus& status);
/// The chapter the player is on; empty, with a warning, when none fits.
Option<Story::Chapter> CurrentStoryChapter(const ScenarioEvent& mst, const UserStatus& status,
                                           const StoryList& storylist);
/// Whether the player owns an item that raises the event parameter. Input is locked until one of
/// the two has run.
Routine hasEventParameterUpItem(Owner owner, Callback<> hasItemCallback, Callback<> noItemCallback);
/// The test over the item master and the player's "item/list".
bool hasEventParameterUpItem(const std::vector<JsonObject>& itemMstAPI,
                             const JsonObject& itemListAPI);

}  // namespace Utility

/// The ways out of a scenario event's screens that are not scene entries.
namespace SceneMove {

inline constexpr char HelpURL[] = "{0}event/scenario_event/{1}/help/index.html";
inline constexpr char HelpBgm[] = "EventScenarioEventHelpScene:Default";

void MoveToCombinedsaleScene(const ScenarioEvent& mst);
/// Its back button leads to the event's my page.
void MoveToHelp(const ScenarioEvent& mst);
void PlayBgm(const ScenarioEvent& mst);

}  // namespace SceneMove

/// The master's bonuses by kind and code. Of codes that repeat the first wins.
namespace BonusFinder {

std::vector<const Bonus*> FindByBonusType(const ScenarioEvent& mst, std::string_view bonusType);
const Bonus* FindByBonusCode(const ScenarioEvent& mst, std::string_view EventBonusCode);
std::vector<const Bonus*> FindEntryBonus(const ScenarioEvent& mst);
std::vector<const Bonus*> FindFirstEntryBonus(const ScenarioEvent& mst);
const Bonus* EventParameterBonus(const ScenarioEvent& mst, std::string_view EventBonusCode);
std::vector<const Bonus*> FindAllEpilogueItem(const ScenarioEvent& mst);

}  // namespace BonusFinder

/// The event's dates as texts, in the device's time zone.
namespace Formatter {

/// Month, day, day name and time.
std::string FormatSimpleDatetime(int64_t timestamp);
std::string FormatBasicEventPeriod(const ScenarioEvent& mst);
std::string FormatBasicFeverPeriod(const Fever& fever);

}  // namespace Formatter

}  // namespace meridian::scenario_event
