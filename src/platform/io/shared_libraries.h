#pragma once

#include <dlfcn.h>

#include <algorithm>
#include <span>
#include <vector>

namespace meridian {

/// Opens each library of `names` into `libraries`, bound at once and kept to itself, or each later
/// search for a symbol would read them all. Stops at the first that cannot be opened.
inline bool OpenLibraries(std::span<const char* const> names, std::vector<void*>& libraries) {
  return std::ranges::all_of(names, [&](const char* name) {
    return libraries.emplace_back(dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr;
  });
}

/// Sets `function` to the symbol `name` of the first of `libraries` that has it.
template <class Function>
bool FindSymbol(const std::vector<void*>& libraries, const char* name, Function& function) {
  return std::ranges::any_of(libraries, [&](void* library) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
  });
}

}  // namespace meridian
