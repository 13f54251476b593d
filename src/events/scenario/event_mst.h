#pragma once

#include <map>

#include "events/common/models/event_record.h"

namespace meridian {
namespace scenario_event {

using events::Record;

enum class ScenarioEventType { Normal, Birthday, Versus };

/// A character of the event, who leads one route.
struct EventChara : Record {
  struct Voice : Record {
    using Record::Record;

    std::string voice_cd = ReadText("voice_cd");
    std::string sheet = ReadText("sheet");
    std::string voice_timing = ReadText("voice_timing");
    std::string message_text = ReadText("message_text");
  };

  using Record::Record;

  /// A silent voice without a line when the master has none.
  Voice FindMissionStartVoice() const;
  /// His line on the love mission's screen: the mission's opening line while her points are short
  /// of its target, and the line of a mission met once they suffice (the opening line when he has
  /// none), so that he never asks for more than the panel beside him does.
  Voice FindMissionVoice(bool targetMet) const;

  /// The code in the game's character master.
  std::string chara_cd = ReadText("chara_cd");
  std::string event_chara_cd = ReadText("event_chara_cd");
  std::string event_route_cd = ReadText("event_route_cd");
  std::string route_title = ReadText("route_title");
  std::string preview = ReadText("preview");
  std::string prologue_ticket_cd = ReadText("prologue_ticket_cd");
  int chara_order_no = ReadInt("chara_order_no");
  std::string base_no = ReadText("base_no");
  std::string face_type = ReadText("face_type");
  std::vector<Voice> voice_list = ReadList<Voice>("voice_list");
};

/// Names a route. A chapter keeps its story's, so that it can be handed on alone.
struct RouteKey : Record {
  using Record::Record;

  std::string event_chara_cd = ReadText("event_chara_cd");
  std::string event_route_cd = ReadText("event_route_cd");
};

/// The chapters of one route.
struct Story : RouteKey {
  struct Chapter : Record {
    struct Mission : Record {
      using Record::Record;

      std::string mission_type = ReadText("mission_type");
      std::string mission_cd = ReadText("mission_cd");
      int order_no = ReadInt("order_no");
    };

    Chapter(JsonObject json, RouteKey story) : Record(std::move(json)), parent(std::move(story)) {}

    RouteKey parent;
    int story_num = ReadInt("story_num");
    std::string chara_cd = ReadText("chara_cd");
    std::string title = ReadText("title");
    std::string preview = ReadText("preview");
    /// "0" for the common part, "a" and "b" for the two endings, "c" for the secret one.
    std::string route_type = ReadText("route_type");
    std::vector<Mission> mission = ReadList<Mission>("mission");
  };

  using RouteKey::RouteKey;

  std::vector<Chapter> chapter_list = ReadList<Chapter, RouteKey>("chapter_list", *this);
};

/// A time in which the mini-game's rewards are raised.
struct Fever : Record {
  Fever(JsonObject json, std::string eventCode)
      : Record(std::move(json)), event_cd(std::move(eventCode)) {}

  bool isActive(int64_t now) const { return fever_started_at <= now && now <= fever_ended_at; }

  std::string event_cd;
  std::string event_fever_cd = ReadText("event_fever_cd");
  std::string fever_type = ReadText("fever_type");
  float fever_grant_gold = ReadFloat("fever_grant_gold");
  float fever_grant_parameter = ReadFloat("fever_grant_parameter");
  int64_t chara_select_fever_time = ReadLong("chara_select_fever_time");
  int order_no = ReadInt("order_no");
  std::string fever_text = ReadText("fever_text");
  int64_t fever_started_at = ReadLong("fever_started_at");
  int64_t fever_ended_at = ReadLong("fever_ended_at");
};

struct Bonus : Record {
  struct BonusType {
    static constexpr char BonusTypeFirstEntry[] = "feb";
    static constexpr char BonusTypeEntry[] = "eb";
    static constexpr char BonusTypeFirstEndClear[] = "1eb";
    static constexpr char BonusTypeAllEndClear[] = "aeb";
    static constexpr char BonusTypeEarlyAllEndClear[] = "eab";
    static constexpr char BonusTypeEarlyAllPremierEndClear[] = "eapb";
    static constexpr char BonusTypeEarlyAllSweetEndClear[] = "easb";
    static constexpr char BonusTypeEarlyAllSecretEndClear[] = "eascb";
    static constexpr char BonusTypeEarlyClearGold[] = "egb";
    static constexpr char BonusTypeEarlyClearSilver[] = "esb";
    static constexpr char BonusTypeAllPremiereClear[] = "peb";
    static constexpr char BonusTypeAllSweetClear[] = "seb";
    static constexpr char BonusTypeAllSecretClear[] = "sceb";
    static constexpr char BonusTypeRanking[] = "lrb";
    static constexpr char BonusTypeVoteRanking[] = "vrb";
    static constexpr char BonusTypeEventParameterN[] = "p{}k";
    static constexpr char BonusTypeAllEpilogueItem[] = "aepi";
  };

  struct Present : Record {
    using Record::Record;

    std::string present_cd = ReadText("present_cd");
    /// "item", "avatar" or "card".
    std::string type = ReadText("type");
    std::string item_cd = ReadText("item_cd");
    std::string card_cd = ReadText("card_cd");
    std::string avatar_item_cd = ReadText("avatar_item_cd");
  };

  using Record::Record;

  std::string event_bonus_cd = ReadText("event_bonus_cd");
  std::string bonus_name = ReadText("bonus_name");
  std::string bonus_type = ReadText("bonus_type");
  std::string detail_word = ReadText("detail_word");
  int order_no = ReadInt("order_no");
  std::string event_chara_cd = ReadText("event_chara_cd");
  std::vector<Present> present_list = ReadList<Present>("present_list");
  /// The ranks of a ranking bonus.
  int from = ReadInt("from");
  int to = ReadInt("to");
  std::vector<std::string> letter_list = ReadCodes("letter_list", "letter_cd");
  std::vector<std::string> special_story_list = ReadCodes("special_story_list", "special_story_cd");
  std::string vote_chara_cd = ReadText("vote_chara_cd");

 private:
  std::vector<std::string> ReadCodes(std::string_view listKey, std::string_view codeKey) const;
};

/// Asks for the event parameter to reach `comp_terms`.
struct ParameterMission : Record {
  using Record::Record;

  std::string DisplayCompTerms() const;

  std::string mission_cd = ReadText("mission_cd");
  int comp_terms = ReadInt("comp_terms");
  std::string portrait_chara_cd = ReadText("portrait_chara_cd");
};

/// The event parameter that each ending asks for.
struct RouteMission : Record {
  using Record::Record;

  std::string mission_cd = ReadText("mission_cd");
  int route_a_parameter = ReadInt("route_a_parameter");
  int route_b_parameter = ReadInt("route_b_parameter");
  int route_c_parameter = ReadInt("route_c_parameter");
};

struct Endname : RouteKey {
  using RouteKey::RouteKey;

  std::string route_type = ReadText("route_type");
  std::string end_name = ReadText("end_name");
};

/// The epilogue shop.
struct EventEpilog : events::TimedRecord {
  struct Epilog : TimedRecord {
    using TimedRecord::TimedRecord;

    std::string epilog_item_cd = ReadText("epilog_item_cd");
    std::string chara_cd = ReadText("chara_cd");
    std::string event_chara_cd = ReadText("event_chara_cd");
    std::string digest_ticket_cd = ReadText("digest_ticket_cd");
    std::string digest_chapter_cd = ReadText("digest_chapter_cd");
    std::string present_item_cd = ReadText("present_item_cd");
    std::string avatar_item_cd = ReadText("avatar_item_cd");
    std::string shop_item_cd = ReadText("shop_item_cd");
    int point_price = ReadInt("point_price");
    std::string special_story_cd = ReadText("special_story_cd");
    std::string ticket_cd = ReadText("ticket_cd");
    std::string chapter_cd = ReadText("chapter_cd");
    std::string digest_preview = ReadText("digest_preview");
    std::string preview = ReadText("preview");
    std::string letter_cd = ReadText("letter_cd");
    std::string still_cd = ReadText("still_cd");
    std::string base_no = ReadText("base_no");
    std::string face_type = ReadText("face_type");
  };

  using TimedRecord::TimedRecord;

  std::vector<Epilog> epilog_list = ReadList<Epilog>("chara_list");
};

/// One story-route event. Its lists are in the server's order.
struct ScenarioEvent : events::EventRecord {
  using EventChara = scenario_event::EventChara;
  using Story = scenario_event::Story;
  using Fever = scenario_event::Fever;
  using Bonus = scenario_event::Bonus;
  using ParameterMission = scenario_event::ParameterMission;
  using RouteMission = scenario_event::RouteMission;
  using Endname = scenario_event::Endname;
  using EventEpilog = scenario_event::EventEpilog;
  using VoteChara = events::VoteChara;
  /// A member that is no text is there, but without a value.
  using TextMap = std::map<std::string, Option<std::string>>;

  explicit ScenarioEvent(JsonObject json);

  /// By the code in the game's character master.
  const EventChara* FindEventChara(std::string_view charaCode) const;
  const ParameterMission* FindParameterMissionMst(std::string_view missionCode) const;

  ScenarioEventType EventType = ReadChoice<ScenarioEventType>(
      "event_type",
      {{"birthday", ScenarioEventType::Birthday}, {"versus", ScenarioEventType::Versus}});
  std::string minigame_reset_at = ReadText("minigame_reset_at");
  bool epilog_flg = ReadFlag("epilog_flg");
  bool vote_flg = ReadFlag("vote_flg");
  std::string event_prologue_ticket_cd = ReadText("event_prologue_ticket_cd");
  std::vector<EventChara> event_chara = ReadList<EventChara>("event_chara");
  std::vector<Story> story_list = ReadList<Story>("story_list");
  std::vector<Fever> fever_list = ReadList<Fever>("fever_list", event_cd);
  std::vector<Bonus> bonus_list = ReadList<Bonus>("bonus_list");
  /// Only with `epilog_flg`.
  Option<EventEpilog> event_epilog;
  TextMap route_name_list = ReadTextMap("route_name_list");
  std::vector<Endname> end_name_list = ReadList<Endname>("end_name_list");
  std::vector<ParameterMission> event_parameter_mission =
      ReadList<ParameterMission>("event_parameter_mission");
  std::vector<RouteMission> event_route_mission = ReadList<RouteMission>("event_route_mission");
  TextMap event_wording = ReadTextMap("event_wording");
  /// Only with `vote_flg`.
  Option<std::vector<VoteChara>> vote_chara_list;

 private:
  TextMap ReadTextMap(std::string_view key) const;
};

}  // namespace scenario_event

/// The data of "event/mst".
struct EventMst : events::EventMaster<scenario_event::ScenarioEvent> {
  using ScenarioEvent = scenario_event::ScenarioEvent;
  using EventMaster::EventMaster;

  static constexpr char kAction[] = "event/mst";
};

}  // namespace meridian
