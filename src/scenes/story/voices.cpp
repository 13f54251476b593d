/*
 * Builds the voice codes for a moment in the story from one table of suffixes, shared by all
 * characters. `GetVoiceInfo` looks up the section's suffix and appends it to each character's
 * number.
 */
#include "scenes/story/voices.h"

#include <map>

#include "platform/scene/templates/schema.h"

namespace meridian::story {
namespace {

constexpr int kCharacterCount = 12;

/// A voice code is the character's code followed by one of these.
const std::map<std::string, std::string> kSituations{
    {Voices::LetterWillNotClear, "114"},
    {Voices::LetterWillClear, "115"},
    {Voices::Outline, "101"},
    {"clear_a", "117"},
    {"clear_b", "119"},
    {Voices::BothRouteClear, "121"},
    {Voices::ParameterMissionStart, "112"},
    {Voices::ParameterMissionClear, "113"},
    {Voices::AvatarMissionStart, "108"},
    {Voices::AvatarMissionClear, "109"},
    {Voices::PremiumStoryComplete, "111"},
    {Voices::ParameterGain, "116"},
    {Voices::PovComplete, "107"},
    {Voices::ARoutePovComplete, "118"},
    {Voices::BRoutePovComplete, "120"},
};

}  // namespace

MERIDIAN_COMPONENT(Voices);

void Voices::Describe(Schema<Voices>& schema) { schema.Inherit<HardCodedVoices>(); }

std::vector<VoiceInfo> Voices::GetVoiceInfo(const std::string& section) const {
  const auto situation = kSituations.find(section);
  // An unknown section gives no rows and no error. Plain `RouteClear` is one, since the table
  // lists it only with a route.
  if (situation == kSituations.end()) return {};
  std::vector<VoiceInfo> rows;
  for (int character = 1; character <= kCharacterCount; ++character) {
    const std::string key = std::to_string(character);
    // In the section "outline", character 3 gets the code "3101" and character 12 gets "12101".
    rows.push_back({key, key + situation->second});
  }
  return rows;
}

}  // namespace meridian::story
