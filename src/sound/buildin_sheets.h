#pragma once

#include <string>

namespace meridian {

struct BuildinBgmSheet {
  /// Each value is its cue's number; docs/sound.md says what they sound like.
  enum class BgmSheetAndCueName {
    Bgm1001 = 1001,
    Bgm1002,
    Bgm1003,
    Bgm1004,
    Bgm1005,
    Bgm1006,
    Bgm1007,
    Bgm1008,
    Bgm1009,
    Bgm1010,
    Bgm1011,
    Bgm1012,
    Bgm1013,
    Bgm1014,
    Bgm1015,
    Bgm1016,
    Bgm1017,
    Bgm1018,
    Bgm1019,
    Bgm1020,
    Bgm1021,
    Bgm1022,
    Bgm1023,
    Bgm1024,
    Bgm1025,
    Bgm1026,
    Bgm1027,
  };

  /// The full sound name, such as "BUILDIN_BGM/1001".
  static std::string GetString(BgmSheetAndCueName name);
};

struct BuildinSeSheet {
  static constexpr const char* LOGINSTAMP_GET = "BUILDIN_SE/2007";
  static constexpr const char* GACHA_RESULT_01 = "BUILDIN_SE/2012";
  static constexpr const char* GACHA_RESULT_02 = "BUILDIN_SE/2012";
};

struct BuildinVoiceSheet {
  static constexpr const char* SHEET_NAME = "BUILDIN_VOICE";

  /// The cue in which a keeper, drawn at random, calls the game's title.
  static std::string TitleCallVoice();
};

}  // namespace meridian
