/*
 * Finds a character's voices in the event master by moment and route, and plays one of them.
 * `VoiceIdentification` is stateless and filters the master's lists; `VoiceControllerBase` asks
 * its subclass for the moment, draws from those candidates and remembers the last voice in
 * `_prevVoice`. An empty moment, a missing master or a moment without voices ends in silence and
 * an empty line.
 */
#include "events/scenario/common/scenario_event_voices.h"

#include "foundation/sampling.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian::scenario_event {
namespace {

using VoiceInfo = VoiceIdentification::VoiceInfo;

void AppendVoices(const EventChara& chara, std::string_view timing,
                  std::vector<VoiceInfo>& voices) {
  for (const EventChara::Voice& voice : chara.voice_list) {
    if (voice.voice_timing == timing) {
      voices.push_back({voice.sheet, voice.voice_cd, voice.message_text, voice.voice_timing});
    }
  }
}

}  // namespace

std::vector<VoiceInfo> VoiceIdentification::FindAllVoicesByTiming(const ScenarioEvent& mst,
                                                                  const UserStatus& status,
                                                                  std::string_view timing) {
  std::vector<VoiceInfo> voices;
  for (const EventChara& chara : mst.event_chara) {
    if (chara.chara_cd != status.chara_cd || chara.event_route_cd != status.event_route_cd) {
      continue;
    }
    AppendVoices(chara, timing, voices);
    // Stops at the first matching character even if it has no voice for this moment; later entries
    // with the same two codes are not searched.
    break;
  }
  return voices;
}

Option<VoiceInfo> VoiceIdentification::FindVoiceByTiming(const ScenarioEvent& mst,
                                                         const UserStatus& status,
                                                         std::string_view timing) {
  auto voices = FindAllVoicesByTiming(mst, status, timing);
  if (voices.empty()) return {};
  return std::move(voices.front());
}

std::vector<VoiceInfo> VoiceIdentification::CurrentChapterVoice(const ScenarioEvent& mst,
                                                                const UserStatus& status) {
  const std::string& story = status.story_status;
  // "2" and "3" choose their chapters; any other status, an empty one included, falls back to
  // chapter 1.
  const char* timing = story == "2"   ? TIMING_CHAPTER_2
                       : story == "3" ? TIMING_CHAPTER_3
                                      : TIMING_CHAPTER_1;
  std::vector<VoiceInfo> voices;
  for (const EventChara& chara : mst.event_chara) {
    // Unlike `FindAllVoicesByTiming` this ignores the character code, so several characters of one
    // route all add their voices, in master order.
    if (chara.event_route_cd == status.event_route_cd) AppendVoices(chara, timing, voices);
  }
  return voices;
}

std::string VoiceControllerBase::PlayVoice() {
  const std::string timing = GetVoiceTiming();
  if (timing.empty()) return {};
  // Overwritten even when nothing is found, so a moment without voices also forgets the last
  // voice. An empty timing returns earlier and leaves it as it was.
  _prevVoice = SelectVoice(timing);
  if (!_prevVoice) return {};
  GetSound().Stop(SoundChannelKind::Voice);
  GetSound().Play(SoundChannelKind::Voice, _prevVoice->RunData());
  return _prevVoice->message;
}

// Reads `_prevVoice` but does not set it, so a voice selected here without `PlayVoice` does not
// count as played.
Option<VoiceInfo> VoiceControllerBase::SelectVoice(std::string_view timing) const {
  if (!EventMaster) return {};
  std::vector<VoiceInfo> candidates =
      VoiceIdentification::FindAllVoicesByTiming(*EventMaster, UserStatus, timing);
  // A lone candidate is returned before the repeat filter, which would otherwise leave nothing to
  // play when it was also the last voice.
  if (candidates.size() <= 1) {
    if (candidates.empty()) return {};
    return candidates.front();
  }
  if (_prevVoice) {
    // Sameness is sheet and voice code, not timing. With A, B and C and B played last, the draw is
    // between A and C; with just A and B the two alternate.
    std::erase_if(candidates, [&](const VoiceInfo& each) { return each.IsSameVoice(*_prevVoice); });
  }
  return Sample(candidates);
}

}  // namespace meridian::scenario_event
