/*
 * Cycles a list of sprites while a named voice plays: `Show` sets up the state, and `Update` polls
 * the mixer to advance the icon or hide it.
 */
#include "story/driver/ui/voice_indicator.h"

#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian::story {

MERIDIAN_COMPONENT(VoiceIndicator);

void VoiceIndicator::Describe(Schema<VoiceIndicator>& schema) {
  schema.Field("_image", &VoiceIndicator::_image);
  schema.Field("_icons", &VoiceIndicator::_icons);
  schema.Field("_wait", &VoiceIndicator::_wait);
}

void VoiceIndicator::Show(const std::string& soundName) {
  if (_icons.empty()) return;
  _index = 0;
  _duration = DurationFunction(_wait);
  _soundName = soundName;
  _hasStarted = false;
  _image->SetSprite(_icons.front());
  _image->SetNativeSize();
  Object().SetActive(true);
}

// The voice is polled, because a routine would not outlast the hiding of the window.
void VoiceIndicator::Update() {
  const bool isPlaying = GetSound().IsPlaying(SoundChannelKind::Voice, _soundName);
  // A voice that has not begun also reads as not playing, so only a change from playing to not
  // playing hides the icon. The empty check also keeps `Animate` from taking a remainder by zero.
  if (_icons.empty() || (_hasStarted && !isPlaying)) return Hide();
  _hasStarted = isPlaying;
  Animate();
}

void VoiceIndicator::Animate() {
  _duration.Update(Time::Delta());
  if (!_duration.IsFinished()) return;
  _index = (_index + 1) % _icons.size();
  _image->SetSprite(_icons[_index]);
  _duration.Reset();
}

}  // namespace meridian::story
