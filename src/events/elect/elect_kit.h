#pragma once

#include "events/common/kit.h"

namespace meridian::elect_event {
/// The elect event's rankings, entered from inside the event.
void OpenRankingInside();
/// The elect event's ticket history, which no named action opens.
void OpenHistoryInside();
}  // namespace meridian::elect_event

namespace meridian::events {

/// The elect event's menu.
inline constexpr MenuButton kElectMenu[] = {
    {"CombinedsaleButton", "combinedsale"},
    {"CollectHistoryButton", "", MenuButton::Rule::Always, elect_event::OpenHistoryInside},
    {"RankingButton", "electevent_ranking", MenuButton::Rule::Always,
     elect_event::OpenRankingInside},
    {"BonusButton", "electevent_bonuslist"},
    {"FeverScheduleButton", MenuButton::kFeverSchedule, MenuButton::Rule::HasFever},
    {"PrologButton", MenuButton::kPrologue, MenuButton::Rule::HasPrologue},
    {"ChangePartnerButton", MenuButton::kChangePartner},
    {"SpecialPageButton", MenuButton::kSpecialPage, MenuButton::Rule::HasSpecialPage},
    {"HelpButton", "electevent_help"},
};

/// Where the elect event differs from the other kinds.
inline constexpr Kit kElectKit{
    .kind = Kit::Kind::Elect,
    .periodStatus = "3101",
    .packageName = "PackageTextureElectEvent",
    .helpPath = "event/collect_event/{0}/help/index.html",
    .helpBgm = "ElectEventHelpScene:Default",
    .bannerAction = "collect/banner/list",
    .menu = kElectMenu,
    .isElect = true,
    .mixedFeverIsOfEachKind = false,
    .readsMinigameGain = false,
    .feverRangeKey = "ELECT_EVENT_FEVER_SCHEDULE_RANGE_FORMAT",
    .feverHeaderKey = "ELECT_EVENT_FEVER_SCHEDULE_MODAL_CONTENTS_HEADER",
    .feverTitleKey = "ELECT_EVENT_FEVER_SCHEDULE_MODAL_CONTENTS_TITLE",
    .feverBodyKey = "ELECT_EVENT_FEVER_SCHEDULE_MODAL_CONTENTS_BODY",
    .gainTitleKey = "ELECT_EVENT_COLLECT_ITEM_GET_MODELESS_TITLE_FORMAT",
    .rankKey = "ELECT_EVENT_RANKING_RANK_LABEL",
    .unrankedKey = "ELECT_EVENT_RANKING_NOT_CONTAINS_RANKING_LABEL",
    .untalliedKey = "ELECT_EVENT_RANKING_UNCOUNTED_LABEL",
    .bannerTimeKey = "ELECT_EVENT_BANNER_LIMIT_TIME_FORMAT",
    .bannerExpiredKey = "ELECT_EVENT_BANNER_LIMIT_EXPIRED",
};

}  // namespace meridian::events
