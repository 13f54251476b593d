#include "app/allocator.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace meridian {
namespace {

constexpr const char* kVariable = "GLIBC_TUNABLES";

/// Each thread keeps a few freed blocks of each small size for itself. Held so, they stay in use as
/// far as the heap knows: the free room around them cannot join, and the pages under them cannot
/// be handed back when a screen is let go of. Over rounds of screens the heap then scatters, and
/// its resident memory climbs while what the game holds does not. With one heap for all threads,
/// taking a block from it costs little more.
constexpr std::string_view kSettings[] = {"glibc.malloc.tcache_count=0"};

std::string_view NameOf(std::string_view setting) { return setting.substr(0, setting.find('=')); }

bool Names(std::string_view tunables, std::string_view name) {
  while (!tunables.empty()) {
    const size_t end = tunables.find(':');
    if (NameOf(tunables.substr(0, end)) == name) return true;
    if (end == std::string_view::npos) break;
    tunables.remove_prefix(end + 1);
  }
  return false;
}

/// Memory checkers put their own library before the program; started again, it would run unchecked.
bool IsChecked() {
  const char* preloaded = std::getenv("LD_PRELOAD");
  return preloaded && std::string_view(preloaded).find("vgpreload") != std::string_view::npos;
}

}  // namespace

std::string WithAllocatorSettings(std::string_view tunables) {
  std::string result(tunables);
  for (std::string_view setting : kSettings) {
    if (Names(tunables, NameOf(setting))) continue;
    if (!result.empty()) result += ':';
    result += setting;
  }
  return result;
}

void SettleAllocator(char** argv) {
  const char* current = std::getenv(kVariable);
  const std::string tunables = current ? current : "";
  const std::string settled = WithAllocatorSettings(tunables);
  if (settled == tunables || IsChecked()) return;
  if (setenv(kVariable, settled.c_str(), 1) != 0) return;
  // By its own name, which the system shows it by, and not by that of the link to it.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) execv(program.c_str(), argv);
  // Not started again: the program goes on with the allocator as it is, and without the setting,
  // which would otherwise reach the programs it starts.
  if (current) {
    setenv(kVariable, tunables.c_str(), 1);
  } else {
    unsetenv(kVariable);
  }
}

}  // namespace meridian
