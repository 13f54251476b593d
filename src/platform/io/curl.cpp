#include "platform/io/curl.h"

#include <dlfcn.h>

#include <future>

#include "foundation/log.h"

namespace meridian {
namespace {

/// The version whose header this was built with.
constexpr char kLibrary[] = "libcurl.so.4";

template <class Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

CurlFunctions Load() {
  CurlFunctions functions;
  // Bound at once and kept to itself, or each later search for a symbol would read its libraries.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
#define MERIDIAN_FIND(name) &&Find(library, #name, functions.name)
  functions.isLoaded = library != nullptr MERIDIAN_CURL_FUNCTIONS(MERIDIAN_FIND);
#undef MERIDIAN_FIND
  if (functions.isLoaded) {
    functions.curl_global_init(CURL_GLOBAL_DEFAULT);
  } else {
    LogError("The game cannot reach its server: install libcurl4 ({})", dlerror());
  }
  return functions;
}

}  // namespace

const CurlFunctions& Curl() {
  static const CurlFunctions functions = Load();
  return functions;
}

void PreloadCurl() {
  [[maybe_unused]] static const auto loading = std::async(std::launch::async, Curl);
}

}  // namespace meridian
