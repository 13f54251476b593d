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
  std::vector<void*> libraries;
#define MERIDIAN_FIND(name) &&FindSymbol(libraries, #name, functions.name)
  functions.isLoaded = OpenLibraries(kLibraries, libraries) MERIDIAN_ZIP_FUNCTIONS(MERIDIAN_FIND);
#undef MERIDIAN_FIND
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
