/*
 * Saves a share as numbered files in the data folder, the picture first and the text last, and
 * logs the first error that stops it.
 */
#include "platform/device/share_sheet.h"

#include "foundation/files.h"
#include "foundation/log.h"
#include "platform/scene/engine.h"

namespace meridian {

bool Share(const std::string& text, const std::string& url, const std::filesystem::path& picture) {
  const auto folder = Engine::Get().GetDataDir() / "Shared";
  // Only the text file marks a number as taken: with 1.txt and 2.txt present this share becomes 3.
  // A share that failed before its text was written leaves its number free.
  int number = 1;
  while (FileExists(folder / fmt::format("{}.txt", number))) ++number;
  const std::string stem = folder / std::to_string(number);

  std::string error;
  if (!picture.empty()) {
    const auto bytes = ReadFile(picture, &error);
    if (bytes) std::ignore = WriteFileAtomically(stem + ".png", *bytes, &error);
  }
  if (error.empty() && WriteFileAtomically(stem + ".txt", text + "\n" + url, &error)) return true;
  LogError("Sharing failed: {}", error);
  return false;
}

}  // namespace meridian
