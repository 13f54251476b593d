/*
 * Turns a scene's music and sound effect into play or stop commands on two separate channels. A
 * scene that names neither adds no command, so whatever is playing is left alone.
 */
#include "story/content/playback/generators/generators.h"
#include "story/driver/commands/sound_command.h"

namespace meridian::story {
namespace {

constexpr float kBgmChangeSeconds = 1;
constexpr float kBgmFadeOutSeconds = 2;

CommandPtr CreateBgmCommand(const scenes::Bgm& bgm) {
  using enum scenes::Bgm::BgmEffect;
  if (bgm.Effect == Stop) return SoundCommand::Stop(SoundChannelKind::Bgm);
  if (bgm.Effect == FadeOut) {
    return SoundCommand::Stop(SoundChannelKind::Bgm, {}, SoundEffect::FadeOut(kBgmFadeOutSeconds));
  }
  // Fading in takes a second each way; the remaining effects only fade out, for a second, and give
  // the new music no fade of its own.
  const auto fade = bgm.Effect == FadeIn
                        ? SoundEffect::FadeInOut(kBgmChangeSeconds, kBgmChangeSeconds)
                        : SoundEffect::FadeOut(kBgmChangeSeconds);
  return SoundCommand::Play(SoundChannelKind::Bgm, bgm.SoundSourceName(), fade,
                            bgm.DelaySecondsToStart, true);
}

}  // namespace

void SoundCommandGenerator::GenerateBgm(const Option<scenes::Bgm>& bgm, CommandSequence& out) {
  if (bgm) out.Add(CreateBgmCommand(*bgm));
}

void SoundCommandGenerator::GenerateSe(const Option<scenes::Se>& se, CommandSequence& out) {
  using enum scenes::Se::SeEffect;
  if (!se) return;
  // Stopping comes before the check of the code, so an invalid code prevents only playing. The
  // stop names its source, unlike the one for music.
  if (se->Effect == Stop) {
    out.Add(SoundCommand::Stop(SoundChannelKind::Se, se->SoundSourceName()));
  } else if (se->HasValidCode()) {
    out.Add(SoundCommand::Play(SoundChannelKind::Se, se->SoundSourceName(), SoundEffect::NoEffect(),
                               0, se->Effect == Loop));
  }
}

}  // namespace meridian::story
