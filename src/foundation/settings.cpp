#include "foundation/settings.h"

#include <fmt/format.h>

#include <mutex>

#include "foundation/files.h"
#include "foundation/json/json.h"

namespace meridian {
namespace {

std::mutex overridesMutex;
constinit JsonObject overrides;

}  // namespace

std::string Setting::Get() const {
  const std::scoped_lock lock(overridesMutex);
  return overrides.GetAsString(name, defaultValue);
}

void LoadSettings(const std::filesystem::path& file) {
  std::string error;
  const auto text = ReadFile(file, &error);
  if (!text) throw std::runtime_error(error);
  const auto values = Json::TryParseObject(*text, &error);
  if (!values) throw std::runtime_error(fmt::format("{}: {}", file.string(), error));
  for (const auto& [name, value] : *values) {
    if (value.IsString()) continue;
    throw std::runtime_error(fmt::format("{}: \"{}\" must be a string", file.string(), name));
  }
  for (const auto& [name, value] : *values) OverrideSetting(name, *value.AsString());
}

void OverrideSetting(std::string_view name, std::string_view value) {
  const std::scoped_lock lock(overridesMutex);
  overrides.Set(name, value);
}

void ResetSettings() {
  const std::scoped_lock lock(overridesMutex);
  overrides = {};
}

}  // namespace meridian
