#pragma once

#include <string_view>

namespace meridian::events {

/// Collect events and vote events share their code. This is where they differ.
struct Kit {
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

inline constexpr Kit kCollectKit{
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
