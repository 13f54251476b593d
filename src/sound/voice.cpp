/*
 * Routes each voice line through the single voice channel of the sound service, so playing,
 * stopping and querying act on whatever that channel holds. Lines are built from master rows and
 * indexed by their own code.
 */
#include "sound/voice.h"

#include "sound/mixer_sound_sub_system.h"

namespace meridian {

void Speak(const std::string& soundName) {
  GetSound().Stop(SoundChannelKind::Voice);
  GetSound().Play(SoundChannelKind::Voice, soundName);
}

void DismissVoice() {
  GetSound().CompletionDelegate.RemoveAllListeners();
  GetSound().Stop(SoundChannelKind::Voice);
}

// SoundName is joined from the members Sheet and Code, as the parameters are already moved from.
// It therefore has to stay declared after both: "a" and "b" give "a/b".
Voice::Voice(std::string code, std::string sheet, std::string charaCode, std::string messageText)
    : Code(std::move(code)),
      Sheet(std::move(sheet)),
      CharaCode(std::move(charaCode)),
      MessageText(std::move(messageText)),
      SoundName(Sheet + "/" + Code) {}

Voice Voice::Create(const JsonObject& row) {
  return {row.GetAsString("voice_cd"), row.GetAsString("sheet"), row.GetAsString("chara_cd"),
          row.GetAsString("message_text")};
}

std::map<std::string, Voice> Voice::CreateDictionary(const JsonObject& master) {
  std::map<std::string, Voice> voices;
  for (const auto& [key, row] : master) {
    if (!row.IsObject()) continue;
    const Voice voice = Create(row.Members());
    // The key is the row's voice_cd, not its key in the master.
    if (!voices.emplace(voice.Code, voice).second) {
      throw std::invalid_argument("two voices have the code " + voice.Code);
    }
  }
  return voices;
}

void Voice::Play() const { GetSound().Play(SoundChannelKind::Voice, SoundName); }

void Voice::Stop() const { GetSound().Stop(SoundChannelKind::Voice, SoundName, false); }

bool Voice::IsPlaying() const { return GetSound().IsPlaying(SoundChannelKind::Voice); }

}  // namespace meridian
