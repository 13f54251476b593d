#pragma once

#include <string_view>

namespace meridian::events {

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
  /// Vote events have more bonus groups, and their gain notice always leads to the vote.
  bool isVote;
  /// Whether a fever of both kinds counts as a story fever and as a mini-game fever.
  bool mixedFeverIsOfEachKind;
  /// Whether the mini-game's appeal prefers the status's "minigame_gain" message.
  bool readsMinigameGain;
  std::string_view feverRangeKey;
  std::string_view gainTitleKey;
  std::string_view rankKey;
  std::string_view unrankedKey;
  std::string_view untalliedKey;
};

inline constexpr Kit kScenarioKit{
    .kind = Kit::Kind::Scenario,
    .periodStatus = "3001",
    .packageName = "PackageTextureScenarioevent",
    .helpPath = "event/scenario_event/{0}/help/index.html",
    .helpBgm = "EventScenarioEventHelpScene:Default",
    .isVote = false,
    .mixedFeverIsOfEachKind = false,
    .readsMinigameGain = false,
    .feverRangeKey = "SCENARIO_EVENT_FEVER_SCHEDULE_RANGE_FORMAT",
    .gainTitleKey = "",
    .rankKey = "SCENARIO_EVENT_RANKING_RANK_LABEL",
    .unrankedKey = "SCENARIO_EVENT_RANKING_NOT_CONTAINS_RANKING_LABEL",
    .untalliedKey = "SCENARIO_EVENT_RANKING_UNCOUNTED_LABEL",
};

inline constexpr Kit kCollectKit{
    .kind = Kit::Kind::Collect,
    .periodStatus = "3101",
    .packageName = "PackageTextureCollectevent",
    .helpPath = "event/collect_event/{0}/help/index.html",
    .helpBgm = "EventCollectEventHelpScene:Default",
    .isVote = false,
    .mixedFeverIsOfEachKind = true,
    .readsMinigameGain = true,
    .feverRangeKey = "COLLECT_EVENT_FEVER_SCHEDULE_RANGE_FORMAT",
    .gainTitleKey = "COLLECT_EVENT_COLLECT_ITEM_GET_MODELESS_TITLE_FORMAT",
    .rankKey = "COLLECT_EVENT_RANKING_RANK_LABEL",
    .unrankedKey = "COLLECT_EVENT_RANKING_NOT_CONTAINS_RANKING_LABEL",
    .untalliedKey = "COLLECT_EVENT_RANKING_UNCOUNTED_LABEL",
};

inline constexpr Kit kVoteKit{
    .kind = Kit::Kind::Vote,
    .periodStatus = "3101",
    .packageName = "PackageTextureElectEvent",
    .helpPath = "event/collect_event/{0}/help/index.html",
    .helpBgm = "ElectEventHelpScene:Default",
    .isVote = true,
    .mixedFeverIsOfEachKind = false,
    .readsMinigameGain = false,
    .feverRangeKey = "ELECT_EVENT_FEVER_SCHEDULE_RANGE_FORMAT",
    .gainTitleKey = "ELECT_EVENT_COLLECT_ITEM_GET_MODELESS_TITLE_FORMAT",
    .rankKey = "ELECT_EVENT_RANKING_RANK_LABEL",
    .unrankedKey = "ELECT_EVENT_RANKING_NOT_CONTAINS_RANKING_LABEL",
    .untalliedKey = "ELECT_EVENT_RANKING_UNCOUNTED_LABEL",
};

}  // namespace meridian::events
