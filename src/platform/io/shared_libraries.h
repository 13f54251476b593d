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

#define MERIDIAN_TABLE_ENTRY(name) decltype(&::name) name = nullptr;
#define MERIDIAN_TABLE_FIND(name) &&::meridian::FindSymbol(libraries, #name, table.name)

/// The members of a table of the functions that the list `LIST(EACH)` names, to be found in
/// libraries opened while the game runs rather than linked, which would load at every start.
#define MERIDIAN_FUNCTION_TABLE(LIST) \
  bool isLoaded = false;              \
  LIST(MERIDIAN_TABLE_ENTRY)

/// Opens the libraries `names` and fills `into`, a table of `LIST`, saying in its `isLoaded`
/// whether every function was found.
#define MERIDIAN_LOAD_FUNCTION_TABLE(into, names, LIST)                                     \
  [&](auto& table) {                                                                        \
    std::vector<void*> libraries;                                                           \
    table.isLoaded = ::meridian::OpenLibraries(names, libraries) LIST(MERIDIAN_TABLE_FIND); \
  }(into)
