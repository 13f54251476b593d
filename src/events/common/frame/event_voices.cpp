#include "events/common/frame/event_voices.h"

#include "sound/mixer_sound_sub_system.h"

namespace meridian::events {

void UseEventVoices(const PackageVoiceEvent& voices) {
  constexpr char kSheet[] = "VOICE_EVENT";
  GetSound().RemoveCueSheet(kSheet);
  GetSound().AddCueSheet(kSheet, voices.GetBinder());
}

}  // namespace meridian::events
