#include "platform/media/ffmpeg.h"

#include <dlfcn.h>

#include <algorithm>
#include <future>

#include "foundation/log.h"

namespace meridian {
namespace {

/// The versions whose headers this was built with. These two bring the others.
constexpr const char* kLibraries[] = {"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
                                      "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};

bool OpenLibraries() {
  return std::ranges::all_of(
      kLibraries, [](const char* name) { return dlopen(name, RTLD_LAZY | RTLD_GLOBAL); });
}

template <class Function>
bool Find(const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
  return function != nullptr;
}

FfmpegFunctions Load() {
  FfmpegFunctions functions;
#define MERIDIAN_FIND(name) &&Find(#name, functions.name)
  functions.isLoaded = OpenLibraries() MERIDIAN_FFMPEG_FUNCTIONS(MERIDIAN_FIND);
#undef MERIDIAN_FIND
  if (functions.isLoaded) {
    functions.av_log_set_level(AV_LOG_QUIET);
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
