#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "foundation/json/json.h"

namespace meridian::server {

/// The JSON files of the built content, with their placeholders filled in.
class Content {
 public:
  explicit Content(std::filesystem::path folder) : _folder(std::move(folder)) {}

  const std::filesystem::path& GetFolder() const { return _folder; }

  /// Forgets what was read. From now on "${server}" is `address`, "${today}" is `today` and
  /// "${first_day}" is `firstDay`.
  void Reload(std::string address, int64_t today, int64_t firstDay);

  /// Null when there is no such file inside the folder. Throws for a file that is not well formed.
  /// The reference lasts until the next `Reload`.
  const Json& Read(const std::string& path);
  /// As `Read`, for a large file that is seldom wanted: parsed each time, and not kept.
  Json ReadUnkept(const std::string& path) const;

  /// Changes with anything that a cached master may depend on: files, address and day.
  const std::string& GetMasterVersion() const { return _masterVersion; }
  /// Changes with the packages' manifest only.
  const std::string& GetResourceVersion() const { return _resourceVersion; }

 private:
  /// Null when there is no such file.
  Option<Json> Parse(const std::string& path) const;
  Json Fill(const Json& value) const;
  Json FillText(const std::string& text) const;
  Json Evaluate(std::string_view placeholder) const;

  std::filesystem::path _folder;
  std::string _address;
  int64_t _today = 0;
  int64_t _firstDay = 0;
  std::map<std::string, Json> _files;
  std::string _masterVersion;
  std::string _resourceVersion;
};

/// A short digest that tells versions apart; not for security.
std::string Fingerprint(std::string_view text);

}  // namespace meridian::server
