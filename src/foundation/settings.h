#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace meridian {

/// A key, token or outside address with its built-in default, declared beside
/// its user: `const Setting kServerListUrl{"server_list_url", "https://..."};`.
/// Read it when it is needed, not during static initialisation. Settings belong
/// to the process and may be read on any thread.
struct Setting {
  std::string_view name;
  std::string_view defaultValue;

  std::string Get() const;
};

/// Overrides settings from a file that holds one JSON object of strings. Throws
/// std::runtime_error, changing nothing, when the file cannot be read or has
/// another form.
void LoadSettings(const std::filesystem::path& file);
void OverrideSetting(std::string_view name, std::string_view value);
/// Returns every setting to its default.
void ResetSettings();

}  // namespace meridian
