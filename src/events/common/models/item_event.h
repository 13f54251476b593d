#pragma once

#include "events/common/models/bonus_list.h"
#include "events/common/models/event_record.h"

namespace meridian::events {

/// A time in which the gains of an event's item are multiplied.
struct ItemFever : TimedRecord {
  enum class FeverType { Story = 1, Minigame = 2, MinigameAndStory = 3 };

  ItemFever(JsonObject json, std::string eventCode, const Kit* kit);

  const Kit* kit;
  std::string event_cd;
  FeverType type = ReadChoice<FeverType>("type", {{"story", FeverType::Story},
                                                  {"minigame", FeverType::Minigame},
                                                  {"both", FeverType::MinigameAndStory}});
  std::string fever_cd = ReadText("fever_cd");
  std::string fever_text = ReadText("fever_text");
  float coefficient_minigame = ReadFloat("coefficient_minigame");
  float coefficient_story = ReadFloat("coefficient_story");
};

/// How many items each source gives.
struct GetCollectItemConf : Record {
  using Record::Record;

  int login = ReadInt("login");
  int story = ReadInt("story");
  int mission = ReadInt("mission");
  int end = ReadInt("end");
  int minigame = ReadInt("minigame");
};

struct EventWording : Record {
  /// Of a key that several parts have, the first counts.
  explicit EventWording(const std::vector<JsonObject>& parts);

  std::string ranking_tab_notice = ReadText("ranking_tab_notice");
  std::string ranking_notice = ReadText("ranking_notice");
  std::string ranking_tab_help = ReadText("ranking_tab_help");
};

/// What collect events and elect events have in common: the player gathers an item and spends it.
struct ItemEvent : EventRecord {
  enum class EventType { Touch = 1 };
  using Fever = ItemFever;
  using GetCollectItemConf = events::GetCollectItemConf;
  using EventWording = events::EventWording;
  using BonusList = events::BonusList;

  ItemEvent(JsonObject json, const Kit& kit);

  /// An elect event, which has its own screens, comes in the collect events' list too.
  bool IsVote() const { return TypeName() == "vote"; }
  /// The event's type as the master writes it: "touch", "vote", ...
  std::string TypeName() const { return ReadText("event_type"); }

  /// The used-item count at which an overflow bonus is first earned.
  int64_t FirstOverflowCount() const {
    return int64_t{collect_item_overflow_count} + collect_item_coefficient;
  }

  const Kit* kit;
  EventType event_type = ReadChoice<EventType>("event_type", {{"touch", EventType::Touch}});
  std::string item_cd = ReadText("item_cd");
  std::string collect_item_name = ReadText("collect_item_name");
  std::string unit = ReadText("unit");
  int collect_item_coefficient = ReadInt("collect_item_coefficient");
  int max_use_count = ReadInt("max_use_count");
  int collect_item_overflow_count = ReadInt("collect_item_overflow_count");
  /// Not zero when the items are spent as votes on a web page.
  int election_flg = ReadInt("election_flg");
  std::string prologue_ticket_cd = ReadText("prologue_ticket_cd");
  GetCollectItemConf get_collect_item_conf{ReadObject("get_collect_item_conf")};
  EventWording event_wording{Source().GetAsArray("event_wording")};
  std::vector<Fever> fever_list = ReadList<Fever>("fever_list", event_cd, kit);
  BonusList bonus_list{ReadObject("bonus_list"), *kit};
};

}  // namespace meridian::events
