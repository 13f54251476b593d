/*
 * Completes the event master's records with lookups by code and the parts that depend on flags.
 * The lookups that return pointers point into the record's own lists, so they hold only while it
 * lives, and are null when nothing matches.
 */
#include "events/scenario/event_mst.h"

#include "foundation/json/json_rows.h"
#include "foundation/log.h"
#include "foundation/text/format.h"

namespace meridian::scenario_event {

EventChara::Voice EventChara::FindMissionStartVoice() const {
  if (const Voice* voice = FindBy(voice_list, &Voice::voice_timing, "mission_open")) return *voice;
  LogWarning("The event character \"{}\" has no voice for a mission's start", event_chara_cd);
  return Voice();
}

// A met target without a "mission_clear" voice falls through to the opening one, and without that
// to an empty voice.
EventChara::Voice EventChara::FindMissionVoice(bool targetMet) const {
  if (targetMet) {
    if (const Voice* voice = FindBy(voice_list, &Voice::voice_timing, "mission_clear")) {
      return *voice;
    }
  }
  return FindMissionStartVoice();
}

std::vector<std::string> Bonus::ReadCodes(std::string_view listKey,
                                          std::string_view codeKey) const {
  return ListTexts(Source().GetAsArray(listKey), codeKey);
}

// Groups thousands: 12000 gives "12,000" and 0 gives "0".
std::string ParameterMission::DisplayCompTerms() const { return Format("{0:#,0}", comp_terms); }

ScenarioEvent::ScenarioEvent(JsonObject json) : EventRecord(std::move(json)) {
  // The flags are member initializers, so they are already read when this body runs; an unset flag
  // leaves its option empty.
  if (epilog_flg) event_epilog = EventEpilog(ReadObject("event_epilog"));
  if (vote_flg) vote_chara_list = ReadList<VoteChara>("vote_chara_list");
}

const EventChara* ScenarioEvent::FindEventChara(std::string_view charaCode) const {
  return FindBy(event_chara, &EventChara::chara_cd, charaCode);
}

const ParameterMission* ScenarioEvent::FindParameterMissionMst(std::string_view missionCode) const {
  return FindBy(event_parameter_mission, &ParameterMission::mission_cd, missionCode);
}

ScenarioEvent::TextMap ScenarioEvent::ReadTextMap(std::string_view key) const {
  TextMap texts;
  for (const auto& [name, value] : Source()[key].Members()) texts.emplace(name, value.AsString());
  return texts;
}

}  // namespace meridian::scenario_event
