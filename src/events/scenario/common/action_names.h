/*
 * Names the server paths of a scenario event and holds the constants of its screens. A caller
 * passes a path and the running event to EventAction, sends the request, and uses the same path
 * constant to find the action's data in the reply, as the style preview does for the banner list.
 * Everything here is a compile-time constant, a type or a declaration; EventAction and
 * MessageTextKey have their bodies in the source file.
 */
#pragma once

#include <array>
#include <map>
#include <string_view>

#include "events/common/ranking/ranking_param.h"
#include "foundation/json/json.h"
#include "net/request_data.h"
#include "platform/scene/math.h"

namespace meridian::scenario_event {

// A declaration is enough for the reference that EventAction takes, so users of the paths do not
// pull in the event's master data.
struct ScenarioEvent;

/// The user actions of a scenario event. Each is sent with the event's "event_cd": build its
/// parameters with `EventAction`, never by hand.
struct ActionNames {
  // The text is what goes into the request; the constant's name is free to differ from it, as
  // EventEpilogGet does for "event/epilogue/get".
  static constexpr char EventUserStatus[] = "event/user/status";
  static constexpr char EventUserEntry[] = "event/user/entry";
  static constexpr char EventUserBadge[] = "event/user/badge";
  static constexpr char EventUserMypagevisited[] = "event/user/mypagevisited";
  static constexpr char EventStoryValid[] = "event/story/valid";
  static constexpr char EventStoryNextticket[] = "event/story/nextticket";
  static constexpr char EventStoryList[] = "event/story/list";
  static constexpr char EventStoryCompleteticket[] = "event/story/completeticket";
  static constexpr char EventStoryCompletemission[] = "event/story/completemission";
  static constexpr char EventBannerList[] = "event/banner/list";
  static constexpr char EventCharaChange[] = "event/chara/change";
  static constexpr char EventDeckGet[] = "event/deck/get";
  static constexpr char EventDeckRival[] = "event/deck/rival";
  static constexpr char EventMinigameExec[] = "event/minigame/exec";
  static constexpr char EventMinigameExecBonus[] = "event/minigame/execbonus";
  static constexpr char EventMinigameHistory[] = "event/minigame/history";
  static constexpr char EventEpilogGet[] = "event/epilogue/get";
  static constexpr char EventBonusSpecialitem[] = "event/bonus/specialitem";
  static constexpr char EventRankingList[] = "event/ranking/list";
  static constexpr char EventFriendApploval[] = "event/friend/approval";
  static constexpr char EventFriendCancel[] = "event/friend/cancel";
  static constexpr char EventFriendList[] = "event/friend/list";
  static constexpr char EventFriendRefuse[] = "event/friend/refuse";
  static constexpr char EventFriendRequest[] = "event/friend/request";
  static constexpr char EventFriendSearch[] = "event/friend/search";
  static constexpr char EventFriendStatus[] = "event/friend/status";
  static constexpr char EventParameterVote[] = "event/parameter/vote";
  static constexpr char EventParameterHistory[] = "event/parameter/history";
  static constexpr char EventRankingVoteList[] = "event/ranking/votelist";
  // A new path needs an entry in All and a larger array size too. An entry beyond the size fails
  // to compile, but a size raised without an entry leaves an empty path at the end.
  static constexpr char EventRankingVoteStatus[] = "event/ranking/votestatus";

  /// Every path above, in the order of declaration.
  static constexpr std::array<std::string_view, 30> All = {
      EventUserStatus,        EventUserEntry,           EventUserBadge,
      EventUserMypagevisited, EventStoryValid,          EventStoryNextticket,
      EventStoryList,         EventStoryCompleteticket, EventStoryCompletemission,
      EventBannerList,        EventCharaChange,         EventDeckGet,
      EventDeckRival,         EventMinigameExec,        EventMinigameExecBonus,
      EventMinigameHistory,   EventEpilogGet,           EventBonusSpecialitem,
      EventRankingList,       EventFriendApploval,      EventFriendCancel,
      EventFriendList,        EventFriendRefuse,        EventFriendRequest,
      EventFriendSearch,      EventFriendStatus,        EventParameterVote,
      EventParameterHistory,  EventRankingVoteList,     EventRankingVoteStatus,
  };
};

/// One of the actions above for `mst`: its "event_cd" with `params`, expecting the scenario
/// events' refusals in whatever batch it goes (`events::EventAction`). A "event_cd" in `params`
/// is overruled by the event's own.
RequestParam EventAction(std::string_view path, const ScenarioEvent& mst, JsonObject params = {});

/// The constant tables of a scenario event's screens.
struct Consts {
  struct MinigameConfig {
    enum class ResultType { Draw, Excellent };
    static constexpr int ExcellentMax = 5;
    static constexpr char VOICE_SHEET_NAME[] = "VOICE_MINIGAME";
    static constexpr char SE_SHEET_NAME[] = "BUILDIN_SE";
    static constexpr char MINIGAME_RESULT_DRAW_CODE[] = "2017";
    static constexpr char MINIGAME_RESULT_WIN[] = "2018";
  };
  // The two sheet names repeat the values in MinigameConfig but are separate constants, so a
  // change to one leaves the other alone.
  struct BonusMinigameConfig {
    static constexpr char VOICE_SHEET_NAME[] = "VOICE_MINIGAME";
    static constexpr char SE_SHEET_NAME[] = "BUILDIN_SE";
    /// Played as "BUILDIN_SE/2019".
    static constexpr char BONUS_MINIGAME_RESULT_CODE[] = "2019";
  };
  using RankingConfig = events::RankingConfig;
  // The group codes are text, like the mission_group_cd of the replies.
  struct StoryConfig {
    static constexpr char MissionGroupCodeLoveMission[] = "119";
    static constexpr char MissionGroupCodeSelectRouteMission[] = "117";
    // The position of a code is its priority, so sorting the list would change the display. The
    // size is fixed at nine: with fewer codes the rest become empty strings without an error.
    static constexpr std::array<std::string_view, 9> ClearBonusDisplayPriority = {
        "1eb", "peb", "seb", "aeb", "egb", "esb", "eapb", "easb", "eab"};
    /// The kinds of a story-clear reward.
    enum class ClearKind { Item, Avatar, Card, Story, Letter, Epilogue, Still, Mission, SecretEnd };
    /// Empty for the kinds that say nothing.
    static std::string_view MessageTextKey(ClearKind kind);
  };
  // Inside Consts this name hides the UserConfig that keeps the preferences; code outside, such as
  // StoryCompleteticket::Save, still reaches that one by the bare name.
  struct UserConfig {
    static constexpr int MaxStaminaPoint = 100;
  };
};

}  // namespace meridian::scenario_event
