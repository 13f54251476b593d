/*
 * Answers what scenario event screens ask by combining the master passed in with the player's
 * status and story list. These functions keep no state of their own: most scan a master list for a
 * match, and a miss gives an empty value or a null pointer instead of an error. The coroutines
 * await server replies and stop without running a callback when one is missing. Scene moves and
 * date texts are handed to the common event code, with the scenario kit where it is needed.
 */
#include "events/scenario/common/utility.h"

#include "core/ui_manager/ui_manager.h"
#include "events/common/formatter.h"
#include "events/common/frame/scene_move.h"
#include "events/common/requests/error_handler.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/scenario_event_entries.h"
#include "foundation/json/json_rows.h"
#include "foundation/log.h"
#include "net/request.h"

namespace meridian::scenario_event {

namespace Utility {

bool InSession(const ScenarioEvent& mst, int64_t timestamp) { return mst.isActive(timestamp); }

// Both ends are included: with a ranking from 100 to 200, the times 100 and 200 are in session and
// 201 is not.
bool InSessionRanking(const ScenarioEvent& mst, int64_t timestamp) {
  return mst.ranking_started_at <= timestamp && timestamp <= mst.ranking_ended_at;
}

// The action name is both the request and the key of its object in the reply. `mst` is held by
// reference across the wait, so the caller keeps the master alive.
Task<Option<UserStatus>> FetchUserStatus(Owner owner, const ScenarioEvent& mst) {
  const auto reply = co_await RequestUser(owner, {EventAction(ActionNames::EventUserStatus, mst)});
  if (!reply) co_return {};
  co_return UserStatus(reply->GetObject(ActionNames::EventUserStatus));
}

Routine EntryCheck(Owner owner, const ScenarioEvent& mst, Callback<const UserStatus&> entried,
                   Callback<const UserStatus&> yet) {
  const auto status = co_await FetchUserStatus(owner, mst);
  if (!status) co_return;
  // The status lives in this coroutine; a callback that needs it after returning must copy it.
  status->entry_flg ? entried(*status) : yet(*status);
}

Routine EntryRequest(Owner owner, const ScenarioEvent& mst, Callback<> callback) {
  const auto reply = co_await RequestUser(owner, {EventAction(ActionNames::EventUserEntry, mst)});
  // Without a reply the callback is not run, so the caller cannot take its silence for an entry.
  if (reply) callback();
}

std::string GetRouteName(const ScenarioEvent& mst, std::string_view event_route_cd) {
  const auto found = mst.route_name_list.find(std::string(event_route_cd));
  // A route may be listed with no name; that gives the same empty text as a route that is not
  // listed.
  if (found == mst.route_name_list.end() || !found->second) return {};
  return *found->second;
}

std::string CurrentRouteName(const ScenarioEvent& mst, const UserStatus& status) {
  return GetRouteName(mst, status.event_route_cd);
}

// Needs both the route and the type to match, since a route has an ending name per type. The first
// match wins, and the A, B and C variants below just fix the type.
std::string GetRouteEndName(const ScenarioEvent& mst, std::string_view event_route_cd,
                            std::string_view routeType) {
  for (const Endname& name : mst.end_name_list) {
    if (name.event_route_cd == event_route_cd && name.route_type == routeType) return name.end_name;
  }
  return {};
}

std::string GetRouteEndNameA(const ScenarioEvent& mst, std::string_view code) {
  return GetRouteEndName(mst, code, UserStatus::RouteTypeA);
}
std::string GetRouteEndNameB(const ScenarioEvent& mst, std::string_view code) {
  return GetRouteEndName(mst, code, UserStatus::RouteTypeB);
}
std::string GetRouteEndNameC(const ScenarioEvent& mst, std::string_view code) {
  return GetRouteEndName(mst, code, UserStatus::RouteTypeC);
}
std::string CurrentRouteEndNameA(const ScenarioEvent& mst, const UserStatus& status) {
  return GetRouteEndNameA(mst, status.event_route_cd);
}
std::string CurrentRouteEndNameB(const ScenarioEvent& mst, const UserStatus& status) {
  return GetRouteEndNameB(mst, status.event_route_cd);
}
std::string CurrentRouteEndNameC(const ScenarioEvent& mst, const UserStatus& status) {
  return GetRouteEndNameC(mst, status.event_route_cd);
}

// Goes by `route_type`, so a type other than the three gives an empty name.
std::string CurrentRouteEndName(const ScenarioEvent& mst, const UserStatus& status) {
  const std::string& type = status.route_type;
  if (type == UserStatus::RouteTypeA) return CurrentRouteEndNameA(mst, status);
  if (type == UserStatus::RouteTypeB) return CurrentRouteEndNameB(mst, status);
  if (type == UserStatus::RouteTypeC) return CurrentRouteEndNameC(mst, status);
  return {};
}

// Route and type must match in the same entry: ending "a" of one route and "b" of another do not
// clear "b" of the first.
bool IsClearedEnding(const StoryList& storyList, std::string_view event_route_cd,
                     std::string_view routeType) {
  return std::ranges::any_of(storyList.clear_chara_list, [&](const StoryList::ClearChara& clear) {
    return clear.event_route_cd == event_route_cd && clear.route == routeType;
  });
}

bool IsOpenRouteEndC(const ScenarioEvent& mst, const UserStatus& status,
                     const StoryList& storyList) {
  const std::string& route = status.event_route_cd;
  // Without a route there is no ending to test, and an empty code must not be matched against the
  // lists.
  if (route.empty()) return false;
  if (!IsClearedEnding(storyList, route, UserStatus::RouteTypeA) ||
      !IsClearedEnding(storyList, route, UserStatus::RouteTypeB)) {
    return false;
  }
  // Clearing "a" and "b" is not enough; the route's story in the master must also hold a chapter
  // of type "c".
  const Story* story = FindBy(mst.story_list, &Story::event_route_cd, route);
  return story && FindBy(story->chapter_list, &Story::Chapter::route_type,
                         std::string_view(UserStatus::RouteTypeC));
}

std::string ToEndNameString(const ScenarioEvent& mst, const Story::Chapter& chapter,
                            std::string_view forceRouteType) {
  // The forced type replaces just the type, never the route: a chapter of type "a" with "c" forced
  // gives the name of ending "c" on the chapter's own route.
  const std::string_view type = forceRouteType.empty() ? chapter.route_type : forceRouteType;
  return GetRouteEndName(mst, chapter.parent.event_route_cd, type);
}

// Returns a copy, so changing the result leaves the master as it is; a route without a story gives
// an empty list.
std::vector<Story::Chapter> CurrentStoryChapters(const ScenarioEvent& mst,
                                                 const UserStatus& status) {
  const Story* story = FindBy(mst.story_list, &Story::event_route_cd, status.event_route_cd);
  return story ? story->chapter_list : std::vector<Story::Chapter>();
}

Option<Story::Chapter> CurrentStoryChapter(const ScenarioEvent& mst, const UserStatus& status,
                                           const StoryList&) {
  for (const Story::Chapter& chapter : CurrentStoryChapters(mst, status)) {
    // After the branch the route type decides, and the first chapter of that type is taken. Before
    // it the number does: `StoryStatusNotStory` means chapter 1, and a status of "3" fits the
    // chapter whose `story_num` is 3.
    const bool fits = status.IsBranched() ? chapter.route_type == status.route_type
                      : status.story_status == UserStatus::StoryStatusNotStory
                          ? chapter.story_num == 1
                          : std::to_string(chapter.story_num) == status.story_status;
    if (fits) return chapter;
  }
  LogWarning("current story chapter null!!");
  return {};
}

Routine hasEventParameterUpItem(Owner owner, Callback<> hasItemCallback,
                                Callback<> noItemCallback) {
  // Locked before the first wait, so no tap gets in while the two requests run one after the
  // other.
  UIManager::Instance().InputNG();
  const auto handlers = events::ErrorHandler::CommonHandler(events::kScenarioKit);
  const auto owned = co_await RequestUser(owner, {"item/list"}, handlers);
  if (!owned) co_return;
  const auto master = co_await RequestMaster(owner, {"item/mst"}, handlers);
  if (!master) co_return;
  // Picks the overload that takes the two replies: the item master as rows, the player's items as
  // one object holding a list.
  const bool hasItem =
      hasEventParameterUpItem(master->GetRows("item/mst"), owned->GetObject("item/list"));
  // The callback runs while input is still locked; the unlock follows once it returns.
  hasItem ? hasItemCallback() : noItemCallback();
  UIManager::Instance().InputOK();
}

bool hasEventParameterUpItem(const std::vector<JsonObject>& itemMstAPI,
                             const JsonObject& itemListAPI) {
  // Owned items carry a code, while the category is read from the master, so the master is keyed
  // by `item_cd` first to make each lookup direct.
  const RowsByCode master = KeyRows(itemMstAPI, "item_cd");
  for (const JsonObject& owned : itemListAPI.GetAsArray("item_list")) {
    const auto found = master.find(owned.GetAsString("item_cd"));
    // An owned item the master does not list is passed over. Being in the list is enough; no
    // quantity is looked at.
    if (found != master.end() && found->second.GetAsString("category_cd") == "nml_008") return true;
  }
  return false;
}

}  // namespace Utility

namespace SceneMove {

void MoveToCombinedsaleScene(const ScenarioEvent& mst) {
  events::SceneMove::MoveToCombinedsaleScene(mst);
}

void MoveToHelp(const ScenarioEvent& mst) {
  events::SceneMove::MoveToHelp(events::kScenarioKit, mst,
                                [] { ScenarioEventMypageEntry::ChangeScene(); });
}

void PlayBgm(const ScenarioEvent& mst) { events::SceneMove::PlayBgm(events::kScenarioKit, mst); }

}  // namespace SceneMove

namespace BonusFinder {

// The pointers lead into `mst.bonus_list`, in its order, and hold just as long as the master does.
// No match gives an empty list. The entry, first entry and epilogue finders below fix the type.
std::vector<const Bonus*> FindByBonusType(const ScenarioEvent& mst, std::string_view bonusType) {
  std::vector<const Bonus*> found;
  for (const Bonus& bonus : mst.bonus_list) {
    if (bonus.bonus_type == bonusType) found.push_back(&bonus);
  }
  return found;
}

// Also points into the master; callers must check for null when the code is unknown.
const Bonus* FindByBonusCode(const ScenarioEvent& mst, std::string_view code) {
  return FindBy(mst.bonus_list, &Bonus::event_bonus_cd, code);
}

std::vector<const Bonus*> FindEntryBonus(const ScenarioEvent& mst) {
  return FindByBonusType(mst, Bonus::BonusType::BonusTypeEntry);
}

std::vector<const Bonus*> FindFirstEntryBonus(const ScenarioEvent& mst) {
  return FindByBonusType(mst, Bonus::BonusType::BonusTypeFirstEntry);
}

// A lookup by code alone: the bonus's type is not checked here.
const Bonus* EventParameterBonus(const ScenarioEvent& mst, std::string_view code) {
  return FindByBonusCode(mst, code);
}

std::vector<const Bonus*> FindAllEpilogueItem(const ScenarioEvent& mst) {
  return FindByBonusType(mst, Bonus::BonusType::BonusTypeAllEpilogueItem);
}

}  // namespace BonusFinder

namespace Formatter {

std::string FormatSimpleDatetime(int64_t timestamp) {
  return events::Formatter::FormatSimpleDatetime(timestamp);
}

std::string FormatBasicEventPeriod(const ScenarioEvent& mst) {
  return events::Formatter::FormatBasicEventPeriod(mst);
}

// The kit's key names the text format, so the wording of the range is changed there and not here.
std::string FormatBasicFeverPeriod(const Fever& fever) {
  return events::Formatter::FormatRange(events::kScenarioKit.feverRangeKey, fever.fever_started_at,
                                        fever.fever_ended_at);
}

}  // namespace Formatter

}  // namespace meridian::scenario_event
