/*
 * Fills one table of libzip functions and hands out that same table from then on. A failed load is
 * kept as well and not tried again, so callers must check isLoaded.
 */
#include "platform/io/zip_functions.h"

#include <dlfcn.h>

#include <vector>

#include "foundation/log.h"
#include "platform/io/shared_libraries.h"

namespace meridian {
namespace {

/// The version whose header this was built with.
constexpr const char* kLibraries[] = {"libzip.so.4"};

ZipFunctions Load() {
  ZipFunctions functions;
  MERIDIAN_LOAD_FUNCTION_TABLE(functions, kLibraries, MERIDIAN_ZIP_FUNCTIONS);
  if (!functions.isLoaded)
    LogError("The game cannot read its archives: install libzip4 ({})", dlerror());
  return functions;
}

}  // namespace

const ZipFunctions& Zip() {
  static const ZipFunctions functions = Load();
  return functions;
}

}  // namespace meridian
