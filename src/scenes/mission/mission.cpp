/*
 * Reads mission rows and completion replies from JSON into typed values, and answers lookups over
 * them. `CreateList` walks the kinds of a response and `CreateKind` the rows of one, where
 * `IsReadable` decides which reach `Create`. The kind's text picks the type, and the type picks
 * the condition held in the variant. `CanReadList` applies the same row test without building
 * anything, and fails on a bad row that `CreateList` would skip.
 */
#include "scenes/mission/mission.h"

#include <algorithm>

#include "foundation/json/json_rows.h"
#include "foundation/log.h"
#include "foundation/sequences.h"

namespace meridian {
namespace {

// Both directions of the text conversion scan this table, so a kind added here is known to each.
constexpr std::pair<MissionType, std::string_view> kKinds[] = {
    {MissionType::RouteSelect, "route"},
    {MissionType::Avatar, "avatar"},
    {MissionType::Parameter, "parameter"},
    {MissionType::LetterAnnouncement, "letterannouncement"},
};

}  // namespace

RouteSelectCondition RouteSelectCondition::Create(const JsonObject& conditions) {
  return {conditions.GetAsLong("a_parameter"), conditions.GetAsLong("b_parameter")};
}

AvatarCondition AvatarCondition::Create(const JsonObject& conditions) {
  // Both members are strings filled by position, so a swapped order would still compile and mix up
  // the two items.
  return {conditions.GetAsString("normal_item_cd"), conditions.GetAsString("premiere_item_cd")};
}

ParameterCondition ParameterCondition::Create(const JsonObject& conditions) {
  return {conditions.GetAsInt("parameter"), conditions.GetAsString("present_item_cd")};
}

LetterCondition LetterCondition::Create(const JsonObject& conditions) {
  return {conditions.GetAsString("letter_cd"), conditions.GetAsLong("parameter")};
}

namespace models {

MissionType Mission::TypeFromString(std::string_view kind) {
  for (const auto& [type, text] : kKinds) {
    if (text == kind) return type;
  }
  // An unknown text such as "quest" ends here, and `Create` then reads the row's conditions as an
  // avatar mission's.
  return MissionType::Avatar;
}

std::string Mission::StringFromType(MissionType type) {
  for (const auto& [known, text] : kKinds) {
    if (known == type) return std::string(text);
  }
  return "";
}

MissionClearType Mission::ClearTypeFromString(std::string_view text) {
  // The match is exact, so "P" or "premium" gives `None`.
  if (text == "p") return MissionClearType::Premium;
  if (text == "n") return MissionClearType::Normal;
  return MissionClearType::None;
}

IMissionCondition Mission::CreateCondition(MissionType type, const JsonObject& condition) {
  switch (type) {
    case MissionType::RouteSelect:
      return RouteSelectCondition::Create(condition);
    case MissionType::Avatar:
      return AvatarCondition::Create(condition);
    case MissionType::Parameter:
      return ParameterCondition::Create(condition);
    case MissionType::LetterAnnouncement:
      return LetterCondition::Create(condition);
    // The scenario event kinds get the empty `monostate`, so `GetCondition` finds nothing in them.
    default:
      return {};
  }
}

Mission Mission::Create(std::string_view kind, const JsonObject& master) {
  const MissionType type = TypeFromString(kind);
  return {type, master.GetAsString("mission_cd"), master.GetAsLong("start"),
          master.GetAsLong("end"), CreateCondition(type, master.GetAsDictionary("conditions"))};
}

bool Mission::IsReadable(const Json& row) {
  // The object test comes first and keeps `Members` from being called on another kind of value.
  return row.IsObject() && GetNonEmptyString(row.Members(), "mission_cd").NonEmpty();
}

std::vector<Mission> Mission::CreateKind(std::string_view kind, const Json& rows) {
  std::vector<Mission> missions;
  for (const Json& row : rows.Elements()) {
    if (IsReadable(row)) {
      missions.push_back(Create(kind, row.Members()));
    } else {
      // A bad row costs only itself; the rest of its kind is still read.
      LogWarning("Skipped an unreadable '{}' mission", kind);
    }
  }
  return missions;
}

std::vector<Mission> Mission::CreateList(const JsonObject& response) {
  std::vector<Mission> missions;
  for (const auto& [kind, rows] : response) {
    // Missions stay grouped by kind, with the rows of a kind in their own order. This matters to
    // `Find`, which takes the first match when a code repeats.
    std::ranges::move(CreateKind(kind, rows), std::back_inserter(missions));
  }
  return missions;
}

bool Mission::CanReadList(const Json& response) {
  // An empty object passes, and so does a kind with an empty array, since `all_of` holds when
  // there are no elements.
  return response.IsObject() && std::ranges::all_of(response.Members(), [](const JsonMember& kind) {
           return kind.value.IsArray() && std::ranges::all_of(kind.value.Elements(), IsReadable);
         });
}

Option<Mission> Mission::Find(const std::vector<Mission>& missions, std::string_view code) {
  return FirstOption(missions, [code](const Mission& mission) { return mission.Code == code; });
}

bool Mission::IsAvailable(std::int64_t unixTimestamp) const {
  // With a start of 100 and an end of 200, 101 to 199 pass; with an end of 0, 101 and everything
  // later does.
  return StartAt < unixTimestamp && (EndAt == 0 || unixTimestamp < EndAt);
}

}  // namespace models

CompleteMissionResult CompleteMissionResult::Create(const JsonObject& data) {
  return {.MissionCode = data.GetAsString("mission_cd"),
          .Type = models::Mission::TypeFromString(data.GetAsString("type")),
          .Presents = data.GetAsArray<std::string>("present_list"),
          .StoryCode = data.GetAsString("story_cd"),
          .ChapterOrderNo = data.GetAsInt("chapter_order_no"),
          .TicketOrderNo = data.GetAsInt("ticket_order_no"),
          .LastTicketOrderNo = data.GetAsInt("last_ticket_order_no"),
          .CompleteMessage = data.GetAsString("complete_message"),
          .TicketCode = data.GetAsString("ticket_cd"),
          .ChapterCode = data.GetAsString("chapter_cd"),
          .TicketNo = data.GetAsInt("ticket_no"),
          .BonusStoryTicketCode = GetNonEmptyString(data, "bonus_story_ticket_cd"),
          .BonusStoryChapterCode = GetNonEmptyString(data, "bonus_story_chapter_cd"),
          .AvatarMissionClearType =
              models::Mission::ClearTypeFromString(data.GetAsString("avatar_mission_clear_type"))};
}

}  // namespace meridian
