/*
 * Makes the names under which built-in music and title calls are played.
 */
#include "sound/buildin_sheets.h"

#include "platform/scene/engine.h"

namespace meridian {
namespace {

constexpr int kKeeperCount = 12;

}  // namespace

std::string BuildinBgmSheet::GetString(BgmSheetAndCueName name) {
  return fmt::format("BUILDIN_BGM/{}", static_cast<int>(name));
}

std::string BuildinVoiceSheet::TitleCallVoice() {
  // A draw of 7 gives "7001", without the sheet name.
  return fmt::format("{}001", Random::Range(1, kKeeperCount + 1));
}

}  // namespace meridian
