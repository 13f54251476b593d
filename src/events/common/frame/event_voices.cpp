/*
 * Puts the package's binder in place of the cue sheet "VOICE_EVENT".
 */
#include "events/common/frame/event_voices.h"

namespace meridian::events {

void UseEventVoices(const PackageVoiceEvent& voices) {
  ReplaceCueSheet("VOICE_EVENT", voices.GetBinder());
}

}  // namespace meridian::events
