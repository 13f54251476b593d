/*
 * Reads the voice, music and sound effect of a scene, each of which is left out when its deciding
 * fields are unusable. For music and sound effects that is the effect number, and for a voice it
 * is the two names.
 */
#include "story/content/scene/sound_parts.h"

namespace meridian::story::scenes {
namespace {

/// For an enumeration that counts from 1 to `last`.
template <class Effect>
Option<Effect> ReadEffect(const JsonObject& scene, std::string_view key, Effect last) {
  const std::int64_t value = scene.GetAsLong(key);
  // Bgm ends at Stop, which is 4, so 0 and 5 both give no effect.
  if (value < 1 || value > static_cast<int>(last)) return {};
  return static_cast<Effect>(value);
}

}  // namespace

Option<Voice> Voice::Create(const JsonObject& scene) {
  Voice voice{scene.GetAsString("voice_cd"), scene.GetAsString("voice_sheet")};
  if (voice.Code.empty() || voice.Sheet.empty()) return {};
  return voice;
}

Option<Bgm> Bgm::Create(const JsonObject& scene) {
  const auto effect = ReadEffect(scene, "bgm_effect", BgmEffect::Stop);
  if (!effect) return {};
  return Bgm{scene.GetAsString("bgm_cd"), scene.GetAsString("bgm_sheet"), *effect,
             static_cast<float>(scene.GetAsLong("bgm_delay"))};
}

Option<Se> Se::Create(const JsonObject& scene) {
  const auto effect = ReadEffect(scene, "se_effect", SeEffect::Loop);
  if (!effect) return {};
  // The code may be empty here, and HasValidCode tells.
  return Se{scene.GetAsString("se_sound_cd"), *effect};
}

}  // namespace meridian::story::scenes
