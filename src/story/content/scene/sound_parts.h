/*
 * Holds the sounds of a scene and builds the names under which their sources are found, from the
 * sheet and the code, or from a fixed folder for sound effects.
 */
#pragma once

#include <string>

#include "foundation/json/json.h"

// The sounds of a scene. Every `Create` reads the scene's whole dictionary.
namespace meridian::story::scenes {

struct Voice {
  static Option<Voice> Create(const JsonObject& scene);

  std::string SoundSourceName() const { return Sheet + "/" + Code; }

  std::string Code;
  std::string Sheet;
};

struct Bgm {
  enum class BgmEffect { Play = 1, FadeIn, FadeOut, Stop };

  static Option<Bgm> Create(const JsonObject& scene);

  std::string SoundSourceName() const { return Sheet + "/" + Code; }
  // False for FadeOut and Stop, which act on music that is already playing.
  bool WillBePlayed() const { return Effect == BgmEffect::Play || Effect == BgmEffect::FadeIn; }

  std::string Code;
  std::string Sheet;
  BgmEffect Effect = BgmEffect::Play;
  float DelaySecondsToStart = 0;
};

struct Se {
  enum class SeEffect { Play = 1, Stop, Loop };

  static Option<Se> Create(const JsonObject& scene);

  bool HasValidCode() const { return !Code.empty(); }
  // Empty without a code, so that the bare folder is never taken for a sound.
  std::string SoundSourceName() const { return HasValidCode() ? "BUILDIN_SE/" + Code : ""; }

  std::string Code;
  SeEffect Effect = SeEffect::Play;
};

}  // namespace meridian::story::scenes
