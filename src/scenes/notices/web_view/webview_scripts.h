#pragma once

#include <string>
#include <string_view>

// The scripts that the game hands to its pages.
namespace meridian {

/// Stores `value` under `key` in the page's local storage.
std::string MakeStorageScript(std::string_view key, std::string_view value);
/// Tells the page which platform it is shown on.
std::string MakePlatformScript();
/// Puts `html` into the element that an article page keeps for it.
std::string MakeInjectionScript(const std::string& html);

}  // namespace meridian
