/*
 * Turns rows of the special story master into typed values. The type and route go through lookup
 * tables, where a code that isn't listed becomes `Unknown` and not an error, so a row with a new
 * code still loads.
 */
#include "scenes/story/result/story_special_result.h"

#include <map>

#include "foundation/sequences.h"

namespace meridian::story {
namespace {

// A type added to the enum needs a row here, or its stories come out as `Unknown`.
const std::map<std::string, StoryType> kStoryTypes = {
    {"prl", StoryType::Prologue},      {"his", StoryType::Pov},   {"nml", StoryType::AvatarNormal},
    {"prm", StoryType::AvatarPremium}, {"evt", StoryType::Event}, {"extra", StoryType::Extra},
};

const std::map<std::string, StoryPovRouteType> kRouteTypes = {
    {"0", StoryPovRouteType::PovNormal},
    {"a", StoryPovRouteType::PovARoute},
    {"b", StoryPovRouteType::PovBRoute},
};

}  // namespace

StorySpecialResult StorySpecialResult::Create(const JsonObject& row) {
  // Designated initializers must follow the order in which the struct declares its members, so a
  // new field takes the same place in both.
  return {.SpecialStoryCode = row.GetAsString("special_story_cd"),
          .ChapterCode = row.GetAsString("chapter_cd"),
          .TicketCode = row.GetAsString("ticket_cd"),
          .CharaCode = row.GetAsString("chara_cd"),
          .PresentCode = row.GetAsString("present_cd"),
          .Type = StoryTypeFromString(row.GetAsString("type")),
          .Title = row.GetAsString("title"),
          .Situation = row.GetAsString("get_situation"),
          .StartAt = row.GetAsLong("started_at"),
          .EndAt = row.GetAsLong("ended_at"),
          .Voice = GetVoice(row.GetAsString("chara_cd"), row.GetAsDictionary("voice")),
          .Route = StoryPovRouteTypeString(row.GetAsString("route"))};
}

std::vector<StorySpecialResult> StorySpecialResult::CreateList(const JsonArray& rows) {
  // Entries that aren't JSON objects are skipped, so the list can be shorter than the input.
  return SelectSome(rows, [](const Json& row) { return row.AsObject().Map(Create); });
}

StoryType StorySpecialResult::StoryTypeFromString(const std::string& type) {
  return GetOption(kStoryTypes, type).GetOrElse(StoryType::Unknown);
}

// Goes from the text to the enum value: "a" gives `PovARoute`, and "c" gives `Unknown`.
StoryPovRouteType StorySpecialResult::StoryPovRouteTypeString(const std::string& route) {
  return GetOption(kRouteTypes, route).GetOrElse(StoryPovRouteType::Unknown);
}

Option<meridian::Voice> StorySpecialResult::GetVoice(const std::string& charaCode,
                                                     const JsonObject& voice) {
  // "visible" works as a switch: 0 gives no voice even when the row names one.
  if (voice.GetAsInt("visible") == 0) return {};
  return meridian::Voice(voice.GetAsString("voice_cd"), voice.GetAsString("sheet"), charaCode,
                         voice.GetAsString("voice_text"));
}

}  // namespace meridian::story
