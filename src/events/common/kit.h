#pragma once

#include <span>
#include <string_view>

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

/// The kinds of event share one kit: frame, menu, banners, guides, fever schedule, story player,
/// assets, presents. This is where a kind differs, as data that the kind gives beside its code.
struct Kit {
  enum class Kind { Scenario, Collect, Elect };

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
  /// Elect events have more bonus groups, and their gain notice always leads to the elect event.
  bool isElect;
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

}  // namespace meridian::events
