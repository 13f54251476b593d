#pragma once

#include "events/common/kit.h"

namespace meridian::events {

/// The collect event's menu.
inline constexpr MenuButton kCollectMenu[] = {
    {"CombinedsaleButton", "combinedsale"},
    {"CollectHistoryButton", "collectevent_history"},
    {"RankingButton", "collectevent_ranking"},
    {"FeverScheduleButton", MenuButton::kFeverSchedule, MenuButton::Rule::HasFever},
    {"BonusButton", "collectevent_bonuslist"},
    {"PrologButton", MenuButton::kPrologue, MenuButton::Rule::HasPrologue},
    {"HelpButton", "collectevent_help"},
};

/// Where the collect event differs from the other kinds.
inline constexpr Kit kCollectKit{
    .kind = Kit::Kind::Collect,
    .periodStatus = "3101",
    .packageName = "PackageTextureCollectevent",
    .helpPath = "event/collect_event/{0}/help/index.html",
    .helpBgm = "EventCollectEventHelpScene:Default",
    .bannerAction = "collect/banner/list",
    .menu = kCollectMenu,
    .isElect = false,
    .mixedFeverIsOfEachKind = true,
    .readsMinigameGain = true,
    .feverRangeKey = "COLLECT_EVENT_FEVER_SCHEDULE_RANGE_FORMAT",
    .feverHeaderKey = "COLLECT_EVENT_MYPAGE_MODAL_FEVER_TEXT_1",
    .feverBodyKey = "COLLECT_EVENT_MYPAGE_MODAL_FEVER_TEXT_3",
    .gainTitleKey = "COLLECT_EVENT_COLLECT_ITEM_GET_MODELESS_TITLE_FORMAT",
    .rankKey = "COLLECT_EVENT_RANKING_RANK_LABEL",
    .unrankedKey = "COLLECT_EVENT_RANKING_NOT_CONTAINS_RANKING_LABEL",
    .untalliedKey = "COLLECT_EVENT_RANKING_UNCOUNTED_LABEL",
    .bannerTimeKey = "COLLECT_EVENT_BANNER_LIMIT_TIME_FORMAT",
    .bannerExpiredKey = "COLLECT_EVENT_BANNER_LIMIT_EXPIRED",
};

}  // namespace meridian::events
