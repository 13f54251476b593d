#pragma once

#include <optional>
#include <string>

#include "foundation/json/json.h"

namespace meridian {

/// The local storage of the pages of one origin. It is kept across restarts, except for a page
/// without an origin, which has its own for as long as it is shown.
class WebStorage {
 public:
  explicit WebStorage(std::string origin) : _origin(std::move(origin)) {}

  std::optional<std::string> GetItem(const std::string& key) const;
  /// Throws `std::length_error` when the origin's share is full.
  void SetItem(const std::string& key, const std::string& value);
  void RemoveItem(const std::string& key);
  void Clear() { Write({}); }

 private:
  JsonObject Read() const;
  void Write(const JsonObject& items);

  std::string _origin;
  JsonObject _unkept;
};

}  // namespace meridian
