#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/json.h"

// For reading the server's rows.
namespace meridian {

using RowsByCode = std::map<std::string, JsonObject>;

/// The rows by their text under `key`. Of a repeated code the first row wins, with a warning.
RowsByCode KeyRows(const std::vector<JsonObject>& rows, std::string_view key);

/// The first row whose text under `key` is `code`; an empty row when there is none.
JsonObject FindRow(const std::vector<JsonObject>& rows, std::string_view key,
                   std::string_view code);

/// Each row's text under `key`, in order.
std::vector<std::string> ListTexts(const std::vector<JsonObject>& rows, std::string_view key);

/// The text under `key`, unless it is empty.
Option<std::string> GetNonEmptyString(const JsonObject& row, std::string_view key);

/// Reads a record all or nothing:
///
///     RequiredKeys keys(record);
///     return keys.Check(Price{keys.Int("count"), keys.String("item_cd")});
class RequiredKeys {
 public:
  explicit RequiredKeys(JsonObject record) : _record(std::move(record)) {}

  int Int(std::string_view key) { return Require(_record.GetAsIntOption(key)); }
  std::string String(std::string_view key) { return Require(_record.GetAsStringOption(key)); }
  /// A nested record, read by `create`.
  template <class T>
  T Part(std::string_view key, Option<T> (*create)(const JsonObject&)) {
    return Require(_record.GetAsDictionaryOption(key).FlatMap(create));
  }
  template <class T>
  T Require(Option<T> value) {
    if (value) return std::move(*value);
    _isComplete = false;
    return {};
  }

  /// `model`, unless something that was asked for is missing.
  template <class T>
  Option<T> Check(T model) const {
    return _isComplete ? Some(std::move(model)) : Empty<T>();
  }

 private:
  JsonObject _record;
  bool _isComplete = true;
};

}  // namespace meridian
