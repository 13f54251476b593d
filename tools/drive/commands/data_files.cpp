// The files that the game keeps in its data folder, as a player who cleared some would leave them.

#include <filesystem>
#include <system_error>

#include "foundation/files.h"
#include "platform/graphics/render/bitmap.h"
#include "platform/scene/engine.h"
#include "tools/drive/command.h"

namespace meridian::drive {
namespace {

std::filesystem::path InDataDir(const Arguments& words, size_t count = 1) {
  words.RequireAtMost(count);
  const std::filesystem::path relative(words[0]);
  if (relative.is_absolute() || relative.lexically_normal().string().starts_with("..")) {
    throw Failure("a data file is named from inside the data folder");
  }
  return Engine::Get().GetDataDir() / relative;
}

void DeleteDataFile(Journey&, const Arguments& words) {
  const std::filesystem::path file = InDataDir(words);
  std::error_code error;
  if (!std::filesystem::remove(file, error)) throw Failure("there is no " + words[0]);
}

Verdict DataFileExists(Journey&, const Arguments& words) {
  const bool exists = std::filesystem::exists(InDataDir(words));
  return {exists, exists ? "it exists" : "there is no such file"};
}

// A picture of that size that shows something at (x, y), counted from its top left: a pixel
// there other than the one in its top left corner, which is the background.
Verdict PictureFile(Journey&, const Arguments& words) {
  const std::filesystem::path file = InDataDir(words, 5);
  const auto bytes = ReadFile(file);
  if (!bytes) return {false, "there is no such file"};
  const auto bitmap = Bitmap::Decode(*bytes);
  if (!bitmap) return {false, "it is no picture"};
  const int width = static_cast<int>(words.GetNumber(1));
  const int height = static_cast<int>(words.GetNumber(2));
  if (bitmap->width != width || bitmap->height != height) {
    return {false, fmt::format("it is {}x{}", bitmap->width, bitmap->height)};
  }
  const int x = static_cast<int>(words.GetNumber(3));
  const int y = static_cast<int>(words.GetNumber(4));
  if (x < 0 || y < 0 || x >= width || y >= height)
    throw Failure("the point is outside the picture");
  const uint32_t there = bitmap->GetPixel(x, y);
  const uint32_t background = bitmap->GetPixel(0, 0);
  return {there != background,
          fmt::format("the pixel there is {:08x}, the background {:08x}", there, background)};
}

const Command kDelete("delete-file", DeleteDataFile);
const Condition kExists("file", DataFileExists);
const Condition kPictureFile("picture-file", PictureFile);

}  // namespace
}  // namespace meridian::drive
