#include "sound/sound_manager.h"

#include "platform/controls/selectable.h"
#include "platform/scene/engine.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian {
namespace {

// A control's `sound` is a code of the built-in effects, or a full sound name.
void PlayControlSound(const std::string& sound) {
  const bool isFullName = sound.find('/') != std::string::npos;
  GetSound().Play(SoundChannelKind::Se, isFullName ? sound : "BUILDIN_SE/" + sound);
}

const LaunchHook kControlSounds(LaunchHook::When::BeforeGame,
                                [] { Service<ControlSounds>().Play = &PlayControlSound; });

}  // namespace

void SoundManager::PlayButtonSE(bool isPositive) {
  GetSound().Play(SoundChannelKind::Se, isPositive ? "BUILDIN_SE/2001" : "BUILDIN_SE/2002");
}

}  // namespace meridian
