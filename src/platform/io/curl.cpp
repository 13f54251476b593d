/*
 * Loads libcurl at run time into one table of functions that its callers share.
 */
#include "platform/io/curl.h"

#include <dlfcn.h>

#include <future>
#include <vector>

#include "foundation/log.h"
#include "platform/io/shared_libraries.h"

namespace meridian {
namespace {

/// The version whose header this was built with.
constexpr const char* kLibraries[] = {"libcurl.so.4"};

CurlFunctions Load() {
  CurlFunctions functions;
  MERIDIAN_LOAD_FUNCTION_TABLE(functions, kLibraries, MERIDIAN_CURL_FUNCTIONS);
  if (functions.isLoaded) {
    functions.curl_global_init(CURL_GLOBAL_DEFAULT);
  } else {
    LogError("The game cannot reach its server: install libcurl4 ({})", dlerror());
  }
  return functions;
}

}  // namespace

const CurlFunctions& Curl() {
  // Threads that arrive during the first call wait for Load, so the global setup runs once.
  static const CurlFunctions functions = Load();
  return functions;
}

void PreloadCurl() {
  // The future is static because its destructor waits for the task, which would make this call
  // block.
  [[maybe_unused]] static const auto loading = std::async(std::launch::async, Curl);
}

}  // namespace meridian
