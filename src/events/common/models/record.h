#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/json/json.h"
#include "foundation/sequences.h"

namespace meridian::events {

/// Base of the events' read-only records, so that each field names its key where it is declared:
///
///     struct Marker : Record {
///       using Record::Record;
///       float x = ReadFloat("x");
///     };
///
/// A missing or mistyped member reads as empty, zero or false.
class Record {
 public:
  explicit Record(JsonObject json = {}) : _json(std::move(json)) {}

 protected:
  const JsonObject& Source() const { return _json; }

  std::string ReadText(std::string_view key) const { return _json.GetAsString(key); }
  int ReadInt(std::string_view key) const { return _json.GetAsInt(key); }
  int64_t ReadLong(std::string_view key) const { return _json.GetAsLong(key); }
  float ReadFloat(std::string_view key) const { return _json.GetAsFloat(key); }
  bool ReadFlag(std::string_view key) const { return _json.GetAsInt(key) == 1; }
  JsonObject ReadObject(std::string_view key) const { return _json.GetAsDictionary(key); }

  /// Each element is built from its object and `extras`.
  template <class T, class... Extras>
  std::vector<T> ReadList(std::string_view key, const Extras&... extras) const {
    std::vector<T> records;
    for (const JsonObject& element : _json.GetAsArray(key))
      records.emplace_back(element, extras...);
    return records;
  }

  /// The value that the member's text names exactly; zero for any other text.
  template <class Enum>
  Enum ReadChoice(std::string_view key,
                  std::initializer_list<std::pair<std::string_view, Enum>> choices) const {
    const std::string text = ReadText(key);
    for (const auto& [name, value] : choices) {
      if (name == text) return value;
    }
    return Enum{};
  }

 private:
  JsonObject _json;
};

/// A record that holds for a time. Both ends belong to it.
struct TimedRecord : Record {
  using Record::Record;

  bool isActive(int64_t now) const { return started_at <= now && now <= ended_at; }

  int64_t started_at = ReadLong("started_at");
  int64_t ended_at = ReadLong("ended_at");
};

}  // namespace meridian::events
