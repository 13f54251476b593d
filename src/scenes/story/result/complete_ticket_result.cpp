/*
 * Reads and edits a ticket's result in the JSON object it came in, converting values only when
 * they are asked for. Setters, `Serialize` and `Restore` share that object, so an edit survives a
 * save and a restore. The saved text goes to the user config under a key made from the chapter and
 * the ticket number.
 */
#include "scenes/story/result/complete_ticket_result.h"

#include "core/user/user_config.h"
#include "foundation/json/json_rows.h"
#include "foundation/sequences.h"

namespace meridian::story {
namespace {

// Chapter "c2" and ticket 3 give "c2_3". `Save`, `Restore` and `Remove` must all build the key
// here, or they would miss each other's entry.
std::string SavedKey(const std::string& chapterCode, int ticketNo) {
  return chapterCode + "_" + std::to_string(ticketNo);
}

}  // namespace

play::ClearMission play::ClearMission::Create(const JsonObject& record) {
  return {record.GetAsString("mission_cd"),
          models::Mission::TypeFromString(record.GetAsString("type")),
          models::Mission::ClearTypeFromString(record.GetAsString("clear_type"))};
}

// Takes the object over without checking its keys, so a missing value shows only when its getter
// is called.
CompleteTicketResult CompleteTicketResult::Create(JsonObject data) {
  CompleteTicketResult result;
  result._data = std::move(data);
  return result;
}

void CompleteTicketResult::Save(const std::string& chapterCode, int ticketNo,
                                const CompleteTicketResult& result) {
  UserConfig::SetCompleteTicketResult(SavedKey(chapterCode, ticketNo), result.Serialize());
}

Option<CompleteTicketResult> CompleteTicketResult::Restore(const std::string& chapterCode,
                                                           int ticketNo) {
  const std::string text = UserConfig::GetCompleteTicketResult(SavedKey(chapterCode, ticketNo));
  // Text that doesn't parse as a JSON object gives an empty option, so callers must be ready for
  // no result.
  return Json::TryParseObject(text).Map(Create);
}

void CompleteTicketResult::Remove(const std::string& chapterCode, int ticketNo) {
  UserConfig::SetCompleteTicketResult(SavedKey(chapterCode, ticketNo), "");
}

std::vector<std::string> CompleteTicketResult::Missions() const {
  return ListTexts(_data.GetAsArray("mission_list"), "mission_cd");
}

void CompleteTicketResult::RemoveMission(const std::string& missionCode) {
  auto rows = _data.GetAsArray("mission_list");
  std::erase_if(
      rows, [&](const JsonObject& row) { return row.GetAsString("mission_cd") == missionCode; });
  // The filtered rows are written back, so `Missions` and a later `Save` see the removal. Every
  // row with the code goes, duplicates included.
  _data.Set("mission_list", rows);
}

// The letters cross here: the "_a" keys fill `B` and `GainB`, and the "_b" keys fill `A` and
// `GainA`. A reply with "total_love_p_a" 30 and "total_love_p_b" 12 gives `B` 30 and `A` 12.
LovePoint CompleteTicketResult::LovePoint() const {
  return {.B = _data.GetAsInt("total_love_p_a"),
          .GainB = _data.GetAsInt("add_love_p_a"),
          .A = _data.GetAsInt("total_love_p_b"),
          .GainA = _data.GetAsInt("add_love_p_b")};
}

void CompleteTicketResult::SetMissionCompleteMessage(const Option<std::string>& message) {
  _data.Set("complete_message", message.GetOrElse(""));
}

// Holds what reading the ticket used up: ticket items first, then gems. The key part keeps its
// defaults.
chapters::Cost CompleteTicketResult::Ticket() const {
  return {.ticket = {_data.GetAsInt("use_ticket_item_count"), _data.GetAsInt("use_gem_count")},
          .key = {}};
}

// `IsStoryEnded` depends on this value, so a change in when it is empty also changes where the
// story goes next.
Option<BonusItem> CompleteTicketResult::RouteClearBonusPresentItem() const {
  return BonusItem::Create(_data.GetAsDictionary("route_clear_bonus"));
}

Option<BonusItem> CompleteTicketResult::BothRouteClearBonusPresentItem() const {
  return BonusItem::Create(_data.GetAsDictionary("both_route_clear_bonus"));
}

// Entries that don't yield a bonus item are dropped, so the list can be shorter than the reply's.
std::vector<BonusItem> CompleteTicketResult::InitItemCodes() const {
  return SelectSome(_data.GetAsArray("init_item"), BonusItem::Create);
}

Option<std::string> CompleteTicketResult::TicketTitle() const {
  // The title lies one level down, inside "story_data", so it can't go through `Optional`, which
  // reads the top level.
  return GetNonEmptyString(_data.GetAsDictionary("story_data"), "story_name");
}

Option<MissionType> CompleteTicketResult::CompletedMissionType() const {
  return Optional("completed_mission_type").Map(models::Mission::TypeFromString);
}

// The type is stored as text so that it can be serialized; the getter turns the text back with
// `TypeFromString`.
void CompleteTicketResult::SetCompletedMissionType(Option<MissionType> type) {
  _data.Set("completed_mission_type", type.Map(models::Mission::StringFromType).GetOrElse(""));
}

std::vector<std::string> CompleteTicketResult::MissionCompleteRewards() const {
  return _data.GetAsArray<std::string>("complete_mission_rewards");
}

void CompleteTicketResult::SetMissionCompleteRewards(const std::vector<std::string>& presentCodes) {
  _data.Set("complete_mission_rewards", presentCodes);
}

Option<std::string> CompleteTicketResult::Optional(std::string_view key) const {
  return GetNonEmptyString(_data, key);
}

}  // namespace meridian::story
