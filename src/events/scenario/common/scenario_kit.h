#pragma once

#include "events/common/kit.h"

namespace meridian::scenario_event {
/// The scenario event's ranking, entered from inside the event.
void OpenRankingInside();
}  // namespace meridian::scenario_event

namespace meridian::events {

/// The scenario event's menu.
inline constexpr MenuButton kScenarioMenu[] = {
    {"CombinedsaleButton", "combinedsale"},
    {"RouteStatusButton", "scenarioevent_change_partner", MenuButton::Rule::Entered},
    {"RankingButton", "scenarioevent_ranking", MenuButton::Rule::Always,
     scenario_event::OpenRankingInside},
    {"FriendButton", "scenarioevent_friend", MenuButton::Rule::Entered},
    {"BonusButton", "scenarioevent_bonuslist"},
    {"FeverScheduleButton", MenuButton::kFeverSchedule, MenuButton::Rule::HasFever},
    {"PrologButton", MenuButton::kPrologue, MenuButton::Rule::HasPrologue},
    {"EpilogButton", "scenarioevent_epilog", MenuButton::Rule::HasEpilogue},
    {"HistoryButton", "scenarioevent_history", MenuButton::Rule::HasVote},
    {"HelpButton", "scenarioevent_help"},
};

/// Where the scenario event differs from the other kinds.
inline constexpr Kit kScenarioKit{
    .kind = Kit::Kind::Scenario,
    .periodStatus = "3001",
    .packageName = "PackageTextureScenarioevent",
    .helpPath = "event/scenario_event/{0}/help/index.html",
    .helpBgm = "EventScenarioEventHelpScene:Default",
    .bannerAction = "event/banner/list",
    .menu = kScenarioMenu,
    .isElect = false,
    .mixedFeverIsOfEachKind = false,
    .readsMinigameGain = false,
    .feverRangeKey = "SCENARIO_EVENT_FEVER_SCHEDULE_RANGE_FORMAT",
    .gainTitleKey = "",
    .rankKey = "SCENARIO_EVENT_RANKING_RANK_LABEL",
    .unrankedKey = "SCENARIO_EVENT_RANKING_NOT_CONTAINS_RANKING_LABEL",
    .untalliedKey = "SCENARIO_EVENT_RANKING_UNCOUNTED_LABEL",
    .bannerTimeKey = "SCENARIO_EVENT_BANNER_LIMIT_TIME_FORMAT",
    .bannerExpiredKey = "SCENARIO_EVENT_BANNER_LIMIT_EXPIRED",
};

}  // namespace meridian::events
