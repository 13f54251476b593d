#pragma once

#include <map>
#include <string>

#include "foundation/json/json.h"

namespace meridian {

/// Plays "SHEET/CUE" in place of whatever voice is speaking.
void Speak(const std::string& soundName);
/// Stops the voice and tells nobody of its end: all completion listeners are dropped first.
void DismissVoice();

/// A line that a character speaks outside a story: one row of the voice master.
struct Voice {
  Voice(std::string code, std::string sheet, std::string charaCode, std::string messageText);

  static Voice Create(const JsonObject& row);
  /// By code. Throws `std::invalid_argument` when two rows share one.
  static std::map<std::string, Voice> CreateDictionary(const JsonObject& master);

  void Play() const;
  /// `Play`, in place of whatever voice is speaking.
  void Speak() const { meridian::Speak(SoundName); }
  void Stop() const;
  /// Whether any voice is playing, this one or another.
  bool IsPlaying() const;

  std::string Code;
  std::string Sheet;
  std::string CharaCode;
  std::string MessageText;
  std::string SoundName;
};

}  // namespace meridian
