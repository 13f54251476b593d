/*
 * Builds the table of sound actions. "bgm" and "se" play a cue from a fixed sheet at once, while
 * "voice" runs a routine on the calling component, because its sheet may have to be loaded first.
 */
#include "core/actions/actions.h"
#include "resources/resource_data_manager.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian::actions {
namespace {

constexpr int kVoiceFadeMilliseconds = 10;

ActionRunner::Action PlayFrom(std::string sheet, SoundChannelKind kind, int defaultLoop) {
  // Captures by copy, because the action outlives this call.
  return [=](const JsonObject& param, Component&) {
    // Only a loop value of 1 repeats the cue; without the parameter, bgm loops and se plays once.
    GetSound().Play(kind, sheet + "/" + param.GetAsString("code"),
                    param.GetAsInt("loop", defaultLoop) == 1, SoundFadeSetting());
  };
}

Routine LoadAndPlay(std::string sheet, std::string name) {
  if (!GetSound().IsSoundAvailable(name)) {
    const PackageVoiceParametric package(sheet);
    if (!co_await LoadPackage({package})) co_return;
    GetSound().AddCueSheet(sheet, package.GetBinder());
  }
  // Stopping only after the load lets the current voice go on meanwhile, and a failed load leaves
  // it playing.
  GetSound().Stop(SoundChannelKind::Voice);
  GetSound().Play(SoundChannelKind::Voice, name, false,
                  SoundFadeSetting::CrossFade(kVoiceFadeMilliseconds));
}

void VoiceAction(const JsonObject& param, Component& caller) {
  const std::string sheet = param.GetAsString("sheet");
  const std::string code = param.GetAsString("code");
  if (!sheet.empty() && !code.empty()) caller.StartRoutine(LoadAndPlay(sheet, sheet + "/" + code));
}

}  // namespace

ActionRunner::Table MakeSoundActions() {
  return {{"bgm", PlayFrom("BUILDIN_BGM", SoundChannelKind::Bgm, 1)},
          {"se", PlayFrom("BUILDIN_SE", SoundChannelKind::Se, 0)},
          {"voice", VoiceAction}};
}

}  // namespace meridian::actions
