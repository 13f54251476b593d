/*
 * Finds the shared object's factory function and keeps the pointer for later callers.
 */
#include "server/core/http_library.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace meridian::server {
namespace {

constexpr char kLibrary[] = "libmeridian-http.so";
using Make = decltype(&meridian_make_http_server);

/// Beside the program, as it is built.
Make Open() {
  // The path comes from the running executable, so the working directory has no influence on it.
  const std::filesystem::path path =
      std::filesystem::canonical("/proc/self/exe").replace_filename(kLibrary);
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  const auto make =
      library ? reinterpret_cast<Make>(dlsym(library, "meridian_make_http_server")) : nullptr;
  if (!make) throw std::runtime_error(dlerror());
  return make;
}

}  // namespace

Make HttpLibrary() {
  // When `Open` throws, the static stays uninitialized and the next call tries again.
  static const Make make = Open();
  return make;
}

}  // namespace meridian::server
