/*
 * Turns the JSON data of the event's actions into typed models. Each model inherits the
 * constructor of its record base, and the initializers beside the fields then read their keys from
 * the data, so constructing a model is the whole of parsing it. Nested records are read the same
 * way through ReadList, while lists of plain codes come from Source directly. The few methods
 * derive answers from fields already read and send nothing. StoryCompleteticket alone also goes
 * back to JSON, for the preferences.
 */
#pragma once

#include "events/common/models/item_replies.h"
#include "events/common/models/ranking.h"
#include "events/scenario/common/action_names.h"

// The replies of a scenario event's actions, one model for each action that screens share. Each is
// built from its action's data and never changes.
namespace meridian::scenario_event {

using events::Record;

/// The player in the event: the reply of "event/user/status".
struct UserStatus : Record {
  // The order is the server's numbering, since user_status is made from the reply's integer: 0 is
  // First, 3 is PreEnding, 4 is PostEnding. Inserting or sorting names would change the meaning of
  // replies.
  enum class Status { First, Normal, Mission, PreEnding, PostEnding };
  struct VoteChara : Record {
    using Record::Record;

    // The key repeats in ParameterHistory, where it names the character of one history entry.
    std::string vote_chara_cd = ReadText("vote_chara_cd");
    int vote_parameter = ReadInt("vote_parameter");
  };

  static constexpr char RouteTypeA[] = "a";
  static constexpr char RouteTypeB[] = "b";
  static constexpr char RouteTypeC[] = "c";
  // The same text "0" as the two constants below, but this is the one that IsBranched compares
  // with route_type.
  static constexpr char RouteTypeNormal[] = "0";
  static constexpr char RouteTypeStoryNotSelect[] = "0";
  static constexpr char RouteTypeStoryNotProgress[] = "0";
  static constexpr char StoryStatusNotStory[] = "0";

  using Record::Record;

  // Needs ranking, rankin_flg and ranking_tally_flg together; the number alone does not decide the
  // text.
  std::string DisplayRank() const;
  std::string DisplayEventParameter() const;
  // Goes by the code alone and does not look at fever_time, so the answer is as old as the reply.
  bool IsInFever() const { return !fever_cd.empty(); }
  /// Also for a status without a route type.
  bool IsBranched() const { return route_type != RouteTypeNormal; }
  bool IsPostEnd() const { return user_status == Status::PostEnding; }
  /// Chapter 1 also before any chapter has been reached.
  bool IsReadingChapter(int num) const;
  // True for Normal, Mission and PreEnding. After the ending the answer is false again, although a
  // partner was chosen before.
  bool DidSelectPartner() const {
    return user_status != Status::First && user_status != Status::PostEnding;
  }

  bool entry_flg = ReadFlag("entry_flg");
  /// In the game's character master.
  std::string chara_cd = ReadText("chara_cd");
  std::string event_chara_cd = ReadText("event_chara_cd");
  std::string event_route_cd = ReadText("event_route_cd");
  // The braces turn the integer into the enum without a range check: a number outside the list is
  // kept and equals none of the names.
  Status user_status{ReadInt("user_status")};
  /// Empty outside a fever.
  std::string fever_cd = ReadText("fever_cd");
  // Read as 64 bits, unlike the counters around it, which are plain int.
  int64_t fever_time = ReadLong("fever_time");
  int event_p = ReadInt("event_p");
  bool ranking_tally_flg = ReadFlag("ranking_tally_flg");
  int ranking = ReadInt("ranking");
  bool rankin_flg = ReadFlag("rankin_flg");
  int friend_count = ReadInt("friend_count");
  int friend_count_max = ReadInt("friend_count_max");
  int clear_count = ReadInt("clear_count");
  int max_clear_count = ReadInt("max_clear_count");
  /// "0" before the route branches, then "a", "b" or "c".
  std::string route_type = ReadText("route_type");
  int stamina_point = ReadInt("stamina_point");
  /// "0" before the first chapter, then the chapter's story number.
  std::string story_status = ReadText("story_status");
  int vote_parameter = ReadInt("vote_parameter");
  // ReadList builds one VoteChara for an element of the array, so the nested type has to be
  // complete above this line.
  std::vector<VoteChara> vote_chara_list = ReadList<VoteChara>("vote_chara_list");
};

/// A finished ticket: the reply of "event/story/completeticket". It can wait in the preferences for
/// the mission that it opens.
struct StoryCompleteticket : Record {
  using Record::Record;

  // Used by both Save and Load, so that the two agree on the form; a change to it makes a result
  // kept earlier look like that of another mission.
  static std::string GetSignature(std::string_view eventRouteCode, std::string_view missionCode);
  /// The one result kept; a save replaces the one before.
  void Save(std::string_view eventRouteCode) const;
  /// Empty unless the kept result is that of this route and mission.
  static Option<StoryCompleteticket> Load(std::string_view eventRouteCode,
                                          std::string_view missionCode);

  // From here on each field has an entry under the same key in Save. A field added to the struct
  // needs one there as well, or it is there after a reply and gone after a Load.
  int chapter_order_no = ReadInt("chapter_order_no");
  int ticket_order_no = ReadInt("ticket_order_no");
  int last_ticket_order_no = ReadInt("last_ticket_order_no");
  /// Empty when no mission opens.
  std::string mission_cd = ReadText("mission_cd");
  /// See `Consts::StoryConfig`.
  std::string mission_group_cd = ReadText("mission_group_cd");
  std::string next_ticket_cd = ReadText("next_ticket_cd");
  bool route_end = ReadFlag("route_end");
  // The elements are bare strings and not objects, so they are taken from the source as an array
  // instead of through ReadList.
  std::vector<std::string> route_clear_bonus =
      Source().GetAsArray<std::string>("route_clear_bonus");
  // Saved as 1 or 0, as route_end is, and read back by the same ReadFlag that reads the reply.
  bool first_chara_clear_flg = ReadFlag("first_chara_clear_flg");
};

/// The player's progress on a route: the reply of "event/story/list".
struct StoryList : Record {
  // An ending is told by route together with event_route_cd: the letters "a", "b" and "c" repeat
  // from one route to the next.
  struct ClearChara : Record {
    using Record::Record;

    std::string event_chara_cd = ReadText("event_chara_cd");
    std::string event_route_cd = ReadText("event_route_cd");
    /// The ending cleared: "a", "b" or "c".
    std::string route = ReadText("route");
  };

  using Record::Record;

  std::string chara_cd = ReadText("chara_cd");
  int ticket_no = ReadInt("ticket_no");
  std::string chapter_cd = ReadText("chapter_cd");
  std::string ticket_cd = ReadText("ticket_cd");
  std::string mission_cd = ReadText("mission_cd");
  bool clear_a1_flg = ReadFlag("clear_a1_flg");
  bool clear_b1_flg = ReadFlag("clear_b1_flg");
  bool clear_c1_flg = ReadFlag("clear_c1_flg");
  // Mission codes as bare strings, whereas clear_chara_list below holds objects and so needs a
  // record type.
  std::vector<std::string> clear_mission_list =
      Source().GetAsArray<std::string>("clear_mission_list");
  std::vector<ClearChara> clear_chara_list = ReadList<ClearChara>("clear_chara_list");
};

struct StoryNextticket : Record {
  using Record::Record;

  std::string ticket_cd = ReadText("ticket_cd");
  std::string mission_cd = ReadText("mission_cd");
  std::string mission_group_cd = ReadText("mission_group_cd");
  /// The event parameter that each ending asks for.
  int required_a_parameter = ReadInt("required_a_parameter");
  // The three thresholds are separate keys, one for each ending letter, and are comparable with
  // event_p of UserStatus.
  int required_b_parameter = ReadInt("required_b_parameter");
  int required_c_parameter = ReadInt("required_c_parameter");
  std::string next_chapter_cd = ReadText("next_chapter_cd");
  int next_chapter_order_no = ReadInt("next_chapter_order_no");
};

struct StoryValid : Record {
  using Record::Record;

  bool readable_flg = ReadFlag("readable_flg");
};

// The field ends in an underscore because friend is a C++ keyword; the key in the reply is the
// plain word.
struct UserBadge : Record {
  using Record::Record;

  /// For the badge of the event's friends.
  int friend_ = ReadInt("friend");
};

/// The bonuses that a visit or a change of partner granted, by their codes.
struct GrantedBonuses : Record {
  using Record::Record;

  // UserMypagevisited and CharaChange below are two names for this one type, so overloads cannot
  // tell them apart, and a field added for one action appears in the other.
  std::vector<std::string> bonus_list = Source().GetAsArray<std::string>("bonus_list");
};
using UserMypagevisited = GrantedBonuses;
using CharaChange = GrantedBonuses;

/// The banners on at the reply's time: the reply of "event/banner/list".
using BannerList = events::BannerList;

struct EpilogGet : Record {
  struct Epilog : Record {
    // The numbers come from the reply: 0 is Disable, 1 is Enable, 2 is Buyed. The order must stay
    // as it is.
    enum class PurchaseStatus { Disable, Enable, Buyed };
    using Record::Record;

    std::string epilog_item_cd = ReadText("epilog_item_cd");
    std::string chara_cd = ReadText("chara_cd");
    std::string event_chara_cd = ReadText("event_chara_cd");
    int64_t letter_limit_time = ReadLong("letter_limit_time");
    // Converted without a check, as user_status is, so code that switches on it can meet a value
    // with no name.
    PurchaseStatus purchase_status{ReadInt("purchase_status")};
  };

  using Record::Record;

  bool avatar_max_flg = ReadFlag("avatar_max_flg");
  std::vector<Epilog> chara_list = ReadList<Epilog>("chara_list");
};

struct FriendList : Record {
  // Not the same type as FriendSearch::Friend, though many keys agree: this one has the message,
  // dates and limits of a friendship, that one the friend counts of the player found.
  struct Friend : Record {
    using Record::Record;

    std::string friend_search_code = ReadText("friend_search_code");
    std::string apply_message = ReadText("apply_message");
    int avatar_point = ReadInt("avatar_point");
    std::string chara_cd = ReadText("chara_cd");
    std::string event_route_cd = ReadText("event_route_cd");
    int event_parameter = ReadInt("event_parameter");
    int friend_date = ReadInt("friend_date");
    int last_login = ReadInt("last_login");
    std::string nickname = ReadText("nickname");
    std::string partner_card_cd = ReadText("partner_card_cd");
    std::string sub_partner_card_cd = ReadText("sub_partner_card_cd");
    int used_date = ReadInt("used_date");
    int friend_card_parameter = ReadInt("friend_card_parameter");
    int next_reset_limit = ReadInt("next_reset_limit");
  };

  using Record::Record;

  // Sent by the server as its own number; it is not derived from the length of friend_list.
  int friend_apply_count = ReadInt("friend_apply_count");
  int friend_minigame_enable_count = ReadInt("friend_minigame_enable_count");
  std::vector<Friend> friend_list = ReadList<Friend>("friend_list");
};

struct FriendSearch : Record {
  struct Friend : Record {
    using Record::Record;

    std::string nickname = ReadText("nickname");
    std::string friend_search_code = ReadText("friend_search_code");
    std::string chara_cd = ReadText("chara_cd");
    std::string event_route_cd = ReadText("event_route_cd");
    int event_parameter = ReadInt("event_parameter");
    int avatar_point = ReadInt("avatar_point");
    // With max_friend_count it tells whether the player found has room for another friend: 30 of
    // 30 means none.
    int friend_count = ReadInt("friend_count");
    int max_friend_count = ReadInt("max_friend_count");
    std::string partner_card_cd = ReadText("partner_card_cd");
    std::string sub_partner_card_cd = ReadText("sub_partner_card_cd");
  };

  using Record::Record;

  std::vector<Friend> friend_list = ReadList<Friend>("friend_list");
};

/// Another player as the event sees them.
struct FriendStatus : Record {
  // Numbered from 0 in the reply's order, so Friend is 1 and WasRejected is 5; new states belong
  // at the end.
  enum class Status { Stranger, Friend, Approval, Applying, Rejected, WasRejected };
  using Record::Record;

  bool IsFriend() const { return friend_status == Status::Friend; }
  // A refusal, whichever side it came from, counts as no relation. Approval and Applying are
  // neither friend nor stranger, so this is not the opposite of IsFriend, and a caller that
  // branches on both has a third case left.
  bool IsStranger() const {
    return friend_status == Status::Stranger || friend_status == Status::Rejected ||
           friend_status == Status::WasRejected;
  }

  std::string friend_nickname = ReadText("friend_nickname");
  std::string introduction = ReadText("introduction");
  std::string friend_search_code = ReadText("friend_search_code");
  int avatar_point = ReadInt("avatar_point");
  int last_login = ReadInt("last_login");
  std::string chara_cd = ReadText("chara_cd");
  std::string event_route_cd = ReadText("event_route_cd");
  int friend_count = ReadInt("friend_count");
  int event_parameter = ReadInt("event_parameter");
  std::string partner_card_cd = ReadText("partner_card_cd");
  std::string sub_partner_card_cd = ReadText("sub_partner_card_cd");
  bool main_friend_flg = ReadFlag("main_friend_flg");
  int cancel_friend_count = ReadInt("cancel_friend_count");
  // An unknown number makes both IsFriend and IsStranger false.
  Status friend_status{ReadInt("friend_status")};
};

/// One played mini-game: an element of "histories".
struct MinigameHistory : Record {
  using Record::Record;

  // The reply gives the balance after the game and the change, so the one before is worked out:
  // 1200 after a gain of 200 gives 1000.
  int64_t BeforeGold() const { return AfterGold - AddGold; }
  // Takes off AddEventP alone; FriendAddEventP and GainAddEventP do not enter the sum.
  int64_t BeforeEventP() const { return AfterEventP - AddEventP; }
  // Stamina is spent, not gained, hence the plus: 70 left after using 30 gives 100.
  int64_t BeforeStaminaP() const { return AfterStaminaP + ConsumedStaminaP; }
  std::string DispDateTime() const;

  // Seen as Unix time by DispDateTime, which turns it into the date and time shown.
  int64_t Timestamp = ReadLong("timestamp");
  std::string ResultCategory = ReadText("result_category");
  std::string ResultStatus = ReadText("result_status");
  int64_t AddGold = ReadLong("add_gold");
  int64_t AfterGold = ReadLong("after_gold");
  int64_t AddEventP = ReadLong("add_event_parameter");
  int64_t AfterEventP = ReadLong("after_event_parameter");
  int64_t FriendAddEventP = ReadLong("friend_add_parameter");
  int64_t AfterStaminaP = ReadLong("after_stamina_p");
  int64_t ConsumedStaminaP = ReadLong("consumed_stamina_p");
  int64_t GainAddEventP = ReadLong("gain_add_parameter");
};

struct ParameterHistory : Record {
  struct HistoryInfo : Record {
    using Record::Record;

    int64_t history_date = ReadLong("history_date");
    std::string vote_chara_cd = ReadText("vote_chara_cd");
    // The amount and the values from and to are read as sent; nothing here works one out from the
    // others.
    int history_param = ReadInt("history_param");
    int history_from = ReadInt("history_from");
    int history_to = ReadInt("history_to");
  };

  using Record::Record;

  std::vector<HistoryInfo> history = ReadList<HistoryInfo>("history");
};

// Adds the event's own columns to the shared ranking row. The row's constructor runs first, then
// these three fields are read from the same data, and RankingList below uses the type for its
// rows.
struct RankingUserInfo : events::RankingRow {
  using RankingRow::RankingRow;

  std::string chara_cd = ReadText("chara_cd");
  int event_parameter = ReadInt("event_parameter");
  int avatar_point = ReadInt("avatar_point");
};
using RankingList = events::Ranking<RankingUserInfo>;

}  // namespace meridian::scenario_event
