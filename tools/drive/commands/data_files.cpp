// The files that the game keeps in its data folder, as a player who cleared some would leave them.

#include <filesystem>
#include <system_error>

#include "platform/scene/engine.h"
#include "tools/drive/command.h"

namespace meridian::drive {
namespace {

std::filesystem::path InDataDir(const Arguments& words) {
  words.RequireAtMost(1);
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

const Command kDelete("delete-file", DeleteDataFile);
const Condition kExists("file", DataFileExists);

}  // namespace
}  // namespace meridian::drive
