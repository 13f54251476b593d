#pragma once

#include <span>
#include <string_view>

namespace meridian::scenario_event {
/// The scenario event's ranking, entered from inside the event.
void OpenRankingInside();
}  // namespace meridian::scenario_event

namespace meridian::elect_event {
/// The vote's rankings, entered from inside the event.
void OpenRankingInside();
/// The vote's ticket history, which no named action opens.
void OpenHistoryInside();
}  // namespace meridian::elect_event

namespace meridian::events {

/// One button of an event's menu. Its object in the menu's template bears `id`; a tap runs the
/// named action `action` with the event's code as "code" (the set sale's code for
/// "combinedsale"), or, for `kFeverSchedule` and `kPrologue`, what the menu itself shows.
struct MenuButton {
  /// When the button may be used.
  enum class Rule {
    Always,
    /// Only for a player who has entered; disabled until that is known.
    Entered,
    /// Disabled for an event without fevers.
    HasFever,
    /// Hidden for an event without a prologue, an epilogue shop or a vote, or for a player whose
    /// status names no special page.
    HasPrologue,
    HasEpilogue,
    HasVote,
    HasSpecialPage,
  };

  static constexpr std::string_view kFeverSchedule = "fever_schedule";
  static constexpr std::string_view kPrologue = "prologue";
  /// What the kind's own menu does, not a named action.
  static constexpr std::string_view kChangePartner = "change_partner";
  static constexpr std::string_view kSpecialPage = "special_page";

  std::string_view id;
  std::string_view action;
  Rule rule = Rule::Always;
  /// Opens the place itself, where its named action would open it as from outside the event.
  void (*open)() = nullptr;
};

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

inline constexpr MenuButton kCollectMenu[] = {
    {"CombinedsaleButton", "combinedsale"},
    {"CollectHistoryButton", "collectevent_history"},
    {"RankingButton", "collectevent_ranking"},
    {"FeverScheduleButton", MenuButton::kFeverSchedule, MenuButton::Rule::HasFever},
    {"BonusButton", "collectevent_bonuslist"},
    {"PrologButton", MenuButton::kPrologue, MenuButton::Rule::HasPrologue},
    {"HelpButton", "collectevent_help"},
};

inline constexpr MenuButton kVoteMenu[] = {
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

/// The three kinds of event share one kit: frame, menu, banners, guides, fever schedule, story
/// player, assets, presents. This is where the kinds differ, as data.
struct Kit {
  enum class Kind { Scenario, Collect, Vote };

  Kind kind;
  /// The server's status for a request outside the event's period.
  std::string_view periodStatus;
  /// Of the event's texture package, which holds a folder for each event.
  std::string_view packageName;
  /// The help page under the site's address, with {0} for the event's code.
  std::string_view helpPath;
  /// The help page's music, as the master's music table names it.
  std::string_view helpBgm;
  /// The user action that lists the event's banners.
  std::string_view bannerAction;
  /// The buttons of the event's menu, in the order of its template.
  std::span<const MenuButton> menu;
  /// Vote events have more bonus groups, and their gain notice always leads to the vote.
  bool isVote;
  /// Whether a fever of both kinds counts as a story fever and as a mini-game fever.
  bool mixedFeverIsOfEachKind;
  /// Whether the mini-game's appeal prefers the status's "minigame_gain" message.
  bool readsMinigameGain;
  std::string_view feverRangeKey;
  /// The fever schedule's words over its windows, the heading of the windows (none when empty)
  /// and the words under them; each names the event's item as {0}.
  std::string_view feverHeaderKey;
  std::string_view feverTitleKey;
  std::string_view feverBodyKey;
  std::string_view gainTitleKey;
  std::string_view rankKey;
  std::string_view unrankedKey;
  std::string_view untalliedKey;
  /// A banner's time left, with {0} hours and {1} minutes, and the text once it has run out.
  std::string_view bannerTimeKey;
  std::string_view bannerExpiredKey;
};

inline constexpr Kit kScenarioKit{
    .kind = Kit::Kind::Scenario,
    .periodStatus = "3001",
    .packageName = "PackageTextureScenarioevent",
    .helpPath = "event/scenario_event/{0}/help/index.html",
    .helpBgm = "EventScenarioEventHelpScene:Default",
    .bannerAction = "event/banner/list",
    .menu = kScenarioMenu,
    .isVote = false,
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

inline constexpr Kit kCollectKit{
    .kind = Kit::Kind::Collect,
    .periodStatus = "3101",
    .packageName = "PackageTextureCollectevent",
    .helpPath = "event/collect_event/{0}/help/index.html",
    .helpBgm = "EventCollectEventHelpScene:Default",
    .bannerAction = "collect/banner/list",
    .menu = kCollectMenu,
    .isVote = false,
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

inline constexpr Kit kVoteKit{
    .kind = Kit::Kind::Vote,
    .periodStatus = "3101",
    .packageName = "PackageTextureElectEvent",
    .helpPath = "event/collect_event/{0}/help/index.html",
    .helpBgm = "ElectEventHelpScene:Default",
    .bannerAction = "collect/banner/list",
    .menu = kVoteMenu,
    .isVote = true,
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
