#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/option.h"

namespace meridian {

class Json;
struct JsonMember;
using JsonArray = std::vector<Json>;

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A dictionary that keeps its keys in insertion order: `JsonObject{{"id", 1},
/// {"name", "x"}}`. It is a value; copies share their members until one of them
/// is changed, so copying is cheap. A large one keeps an index of its keys, so a
/// lookup takes the same time however many members there are.
///
/// The typed readers never fail: an absent key, a null or a value of another
/// kind counts as absent. Nothing is converted, except that integers narrow to
/// int and widen to float.
class JsonObject {
 public:
  JsonObject() = default;
  JsonObject(std::initializer_list<JsonMember> members);
  /// Of members with equal keys, the last value is kept, at the place of the
  /// first.
  static JsonObject FromMembers(std::vector<JsonMember> members);

  size_t size() const;
  bool empty() const { return size() == 0; }
  /// `for (const auto& [key, value] : object)`
  const JsonMember* begin() const;
  const JsonMember* end() const;

  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  const Json* Find(std::string_view key) const;
  /// The stored value, or null when the key is absent.
  const Json& Get(std::string_view key) const;
  const Json& operator[](std::string_view key) const { return Get(key); }
  /// Adds a null for a new key. The reference lasts until this object is next
  /// changed or copied.
  Json& operator[](std::string_view key);
  void Set(std::string_view key, Json value);
  bool Remove(std::string_view key);

  int GetAsInt(std::string_view key, int defaultValue = 0) const;
  int64_t GetAsLong(std::string_view key, int64_t defaultValue = 0) const;
  float GetAsFloat(std::string_view key, float defaultValue = 0) const;
  bool GetAsBool(std::string_view key, bool defaultValue = false) const;
  std::string GetAsString(std::string_view key, std::string_view defaultValue = "") const;
  JsonObject GetAsDictionary(std::string_view key) const;

  Option<int> GetAsIntOption(std::string_view key) const;
  /// Only 1 to 2147483646.
  Option<int> GetAsPositiveIntOption(std::string_view key) const;
  Option<int64_t> GetAsLongOption(std::string_view key) const;
  Option<float> GetAsFloatOption(std::string_view key) const;
  Option<std::string> GetAsStringOption(std::string_view key) const;
  Option<JsonObject> GetAsDictionaryOption(std::string_view key) const;

  /// `T` is JsonObject, std::string, int64_t, int, float or Json. One element
  /// that is null or of another kind makes the whole list absent.
  template <typename T = JsonObject>
  Option<std::vector<T>> GetAsArrayOption(std::string_view key) const;
  template <typename T = JsonObject>
  std::vector<T> GetAsArray(std::string_view key) const {
    auto elements = GetAsArrayOption<T>(key);
    return elements ? std::move(*elements) : std::vector<T>();
  }

  /// The value at the end of a path through nested dictionaries, or null.
  Json FindTraversal(std::initializer_list<std::string_view> keys) const;
  /// The union of both; `proc` joins the two values of a common key.
  JsonObject Merge(const JsonObject& second,
                   const std::function<Json(const Json&, const Json&)>& proc) const;

  std::string Serialize() const;
  /// The order of the keys does not count.
  bool operator==(const JsonObject& other) const;

 private:
  friend class Json;
  struct Storage;

  Storage& Own();
  /// Moves out the values that hold further values, when no copy shares them.
  void TakeNested(std::vector<Json>& into);

  std::shared_ptr<Storage> _members;
};

/// Any JSON value. Beware that `JsonArray{other}` is a list that holds `other`,
/// not a copy of it.
class Json {
 public:
  Json();
  Json(std::nullptr_t);
  template <std::same_as<bool> T>
  Json(T value) : _value(value) {}
  template <std::signed_integral T>
  Json(T value) : _value(static_cast<int64_t>(value)) {}
  /// Past the largest int64_t, a real number, as such a number is read.
  template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>)
  Json(T value) : _value(FromUnsigned(value)) {}
  /// Keeps the float's shortest decimal form, so 0.1f is written as 0.1.
  Json(float value);
  Json(double value);
  Json(const char* value);
  Json(std::string_view value);
  Json(std::string value);
  Json(JsonArray value);
  Json(JsonObject value);
  template <typename T>
    requires(!std::same_as<T, Json>)
  Json(const std::vector<T>& values) : Json(JsonArray(values.begin(), values.end())) {}

  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  /// Throws JsonError, saying what is wrong, for malformed, truncated or too
  /// deeply nested text.
  static Json Parse(std::string_view text);
  static Option<Json> TryParse(std::string_view text, std::string* error = nullptr);
  /// As TryParse, but any value other than an object is an error too.
  static Option<JsonObject> TryParseObject(std::string_view text, std::string* error = nullptr);
  /// Compact and plain ASCII, with keys in insertion order. Throws JsonError for a number that is
  /// not finite, which JSON cannot write.
  std::string Serialize() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  bool IsBool() const { return std::holds_alternative<bool>(_value); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(_value); }
  bool IsReal() const { return std::holds_alternative<double>(_value); }
  bool IsNumber() const { return IsInteger() || IsReal(); }
  bool IsString() const { return std::holds_alternative<std::string>(_value); }
  bool IsArray() const { return std::holds_alternative<JsonArray>(_value); }
  bool IsObject() const { return std::holds_alternative<JsonObject>(_value); }

  Option<bool> AsBool() const;
  /// None for an integer that an int cannot hold, as for any other value.
  Option<int> AsInt() const;
  Option<int64_t> AsLong() const;
  /// None for a number past the largest float.
  Option<float> AsFloat() const;
  Option<double> AsDouble() const;
  Option<std::string> AsString() const;
  Option<JsonObject> AsObject() const;
  Option<JsonArray> AsArray() const;

  /// The elements of a list; none for any other value.
  const JsonArray& Elements() const;
  /// The members of a dictionary; none for any other value.
  const JsonObject& Members() const;
  /// For changing in place. A value of another kind is replaced by an empty one
  /// first.
  JsonArray& MakeArray();
  JsonObject& MakeObject();
  /// A member of a dictionary, or null, so that lookups chain:
  /// `reply["header"]["status"]`.
  const Json& operator[](std::string_view key) const { return Members().Get(key); }

  bool operator==(const Json& other) const;

 private:
  friend class JsonObject;

  /// A list or dictionary that is not empty.
  bool HasNested() const;
  /// Moves out the children that hold further values, so that destroying this value goes no
  /// deeper than its children.
  void TakeNested(std::vector<Json>& into);

  using Value =
      std::variant<std::monostate, bool, int64_t, double, std::string, JsonArray, JsonObject>;
  static Value FromUnsigned(uint64_t value) {
    if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      return static_cast<double>(value);
    }
    return static_cast<int64_t>(value);
  }

  Value _value;
};

struct JsonMember {
  std::string key;
  Json value;
};

std::ostream& operator<<(std::ostream& stream, const Json& value);
std::ostream& operator<<(std::ostream& stream, const JsonObject& value);

}  // namespace meridian
