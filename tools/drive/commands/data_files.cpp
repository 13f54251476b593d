// The files that the game keeps in its data folder, as a player who cleared some would leave them.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "foundation/files.h"
#include "foundation/json/json.h"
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

/// `record-file PATH TO`: from now on, the data file as each frame leaves it on the disk, written
/// to TO as a JSON string on a line whenever it has changed; an absent file counts as empty. These
/// are the places at which a kill between two frames can leave the file.
void RecordDataFile(Journey& journey, const Arguments& words) {
  words.RequireAtMost(2);
  const std::filesystem::path file = InDataDir(words, 2);
  const std::shared_ptr<std::FILE> record(std::fopen(words[1].c_str(), "a"), [](std::FILE* open) {
    if (open) std::fclose(open);
  });
  if (!record) throw Failure("cannot write to " + words[1]);
  journey.Watch([file, record, last = std::optional<std::string>()]() mutable {
    std::string text = ReadFile(file).GetOrElse("");
    if (text == last) return;
    fmt::print(record.get(), "{}\n", Json(text).Serialize());
    std::fflush(record.get());
    last = std::move(text);
  });
}

const Command kDelete("delete-file", DeleteDataFile);
const Command kRecord("record-file", RecordDataFile);
const Condition kExists("file", DataFileExists);
const Condition kPictureFile("picture-file", PictureFile);

}  // namespace
}  // namespace meridian::drive
