/*
 * Plays effects of the built-in sheet by bare code, so "2001" becomes "BUILDIN_SE/2001", and
 * remembers the last name.
 */
#include "sound/simple_se_player.h"

#include "platform/scene/templates/schema.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian {
namespace {

constexpr int kFadeTime = 10;

}  // namespace

MERIDIAN_COMPONENT(SimpleSePlayer);

void SimpleSePlayer::Describe(Schema<SimpleSePlayer>& schema) {
  schema.Field("loop", &SimpleSePlayer::_loop);
  schema.Field("once", &SimpleSePlayer::_once);
  schema.Handler("PlaySe", &SimpleSePlayer::PlaySe);
  schema.Handler("Stop", &SimpleSePlayer::Stop);
}

void SimpleSePlayer::PlaySe(const std::string& seCode) {
  if (seCode.empty() || _played) return;
  _lastSeCode = "BUILDIN_SE/" + seCode;
  GetSound().Play(SoundChannelKind::Se, _lastSeCode, _loop, SoundFadeSetting::CrossFade(kFadeTime));
  // Set only under `_once`: after its first non-empty code such a player ignores all later codes,
  // not just the same one.
  _played = _once;
}

void SimpleSePlayer::Stop() {
  if (!_lastSeCode.empty()) GetSound().Stop(SoundChannelKind::Se);
}

}  // namespace meridian
