/*
 * Holds the typed form of a special story, which `Create` builds from a JSON row with the help of
 * the other static functions.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sound/voice.h"

namespace meridian::story {

// `Unknown` is the default and the result for unlisted codes, so callers should handle it.
enum class StoryType { Unknown, Prologue, Pov, AvatarNormal, AvatarPremium, Event, Extra };
enum class StoryPovRouteType { Unknown, PovNormal, PovARoute, PovBRoute };

/// A row of the master of special stories.
struct StorySpecialResult {
  static StorySpecialResult Create(const JsonObject& row);
  static std::vector<StorySpecialResult> CreateList(const JsonArray& rows);
  static StoryType StoryTypeFromString(const std::string& type);
  static StoryPovRouteType StoryPovRouteTypeString(const std::string& route);
  static Option<meridian::Voice> GetVoice(const std::string& charaCode, const JsonObject& voice);

  std::string SpecialStoryCode;
  std::string ChapterCode;
  std::string TicketCode;
  std::string CharaCode;
  std::string PresentCode;
  StoryType Type = StoryType::Unknown;
  std::string Title;
  std::string Situation;
  // Both times are taken from the row as they are; nothing here compares them with the clock.
  std::int64_t StartAt = 0;
  std::int64_t EndAt = 0;
  // Empty when the row's voice is switched off.
  Option<meridian::Voice> Voice;
  StoryPovRouteType Route = StoryPovRouteType::Unknown;
};

}  // namespace meridian::story
