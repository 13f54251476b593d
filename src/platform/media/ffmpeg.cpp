#include "platform/media/ffmpeg.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <set>
#include <span>
#include <vector>

#include "foundation/log.h"
#include "platform/io/shared_libraries.h"

namespace meridian {
namespace {

/// The versions whose headers this was built with. These two bring the others.
constexpr const char* kLibraries[] = {"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
                                      "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};

/// The start and the length of each part of a library that is only read or run.
using Segments = std::set<std::pair<uintptr_t, size_t>>;

Segments ListReadOnlySegments() {
  const auto add = [](dl_phdr_info* library, size_t, void* segments) {
    const uintptr_t page = sysconf(_SC_PAGESIZE);
    for (const auto& part : std::span(library->dlpi_phdr, library->dlpi_phnum)) {
      if (part.p_type != PT_LOAD || (part.p_flags & PF_W)) continue;
      const uintptr_t start = library->dlpi_addr + part.p_vaddr;
      static_cast<Segments*>(segments)->emplace(start / page * page, part.p_memsz + start % page);
    }
    return 0;
  };
  Segments segments;
  dl_iterate_phdr(add, &segments);
  return segments;
}

/// Most of the libraries that came with FFmpeg are encoders and protocols that never run again
/// after their start. The system reads back whatever page is still used.
void ReleaseStartUpPages(const Segments& earlier) {
  for (const auto& segment : ListReadOnlySegments()) {
    if (earlier.contains(segment)) continue;
    madvise(reinterpret_cast<void*>(segment.first), segment.second, MADV_DONTNEED);
  }
}

FfmpegFunctions Load() {
  const Segments earlier = ListReadOnlySegments();
  FfmpegFunctions functions;
  MERIDIAN_LOAD_FUNCTION_TABLE(functions, kLibraries, MERIDIAN_FFMPEG_FUNCTIONS);
  if (functions.isLoaded) {
    functions.av_log_set_level(AV_LOG_QUIET);
    ReleaseStartUpPages(earlier);
  } else {
    LogError("There will be no sound and no movies: install ffmpeg ({})", dlerror());
  }
  return functions;
}

}  // namespace

const FfmpegFunctions& Ffmpeg() {
  static const FfmpegFunctions functions = Load();
  return functions;
}

void PreloadFfmpeg() {
  [[maybe_unused]] static const auto loading = std::async(std::launch::async, Ffmpeg);
}

}  // namespace meridian
