/*
 * Implements an ordered, copy-on-write dictionary and the JSON value that can hold one, together
 * with typed reads, merging, comparison and teardown without deep recursion. Reads go through a
 * lookup that yields a pointer or a shared null and never copy the storage, while changes first
 * obtain storage that no other copy uses. The typed readers look a key up and then ask the value
 * for its kind, so a missing key and a wrong kind both end as an absent option. Nested
 * dictionaries stay shared until they are themselves changed.
 */
#include "foundation/json/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

namespace meridian {
namespace {

// One below the largest int, so 2147483647 itself is out of range.
constexpr int64_t kLargestPositiveInt = 2147483646;

template <typename T, typename Variant>
Option<T> Alternative(const Variant& variant) {
  const T* value = std::get_if<T>(&variant);
  return value ? Option<T>(*value) : Option<T>();
}

// The branch is chosen at compile time. A null element comes back absent in each of them: the
// typed readers see another kind, and the Json branch tests for it.
template <typename T>
Option<T> ElementAs(const Json& element) {
  if constexpr (std::same_as<T, JsonObject>) return element.AsObject();
  if constexpr (std::same_as<T, std::string>) return element.AsString();
  if constexpr (std::same_as<T, int64_t>) return element.AsLong();
  if constexpr (std::same_as<T, int>) return element.AsInt();
  if constexpr (std::same_as<T, float>) return element.AsFloat();
  if constexpr (std::same_as<T, Json>) return element.IsNull() ? Empty<Json>() : Some(element);
}

// Goes through the shortest text that names the float. Widening 0.1f directly would give about
// 0.100000001490116, whereas reading "0.1" back gives the double nearest to 0.1.
double WidenByDecimalForm(float value) {
  const std::string text = fmt::to_string(value);
  // Stands as the result if the text cannot be read back.
  double wide = value;
  std::from_chars(text.data(), text.data() + text.size(), wide);
  return wide;
}

}  // namespace

/// The members in their order and, past a few, an open-addressed table of their places.
struct JsonObject::Storage {
  /// Up to this many members, a search through them is as quick as the table.
  static constexpr size_t kUnindexed = 8;

  std::vector<JsonMember> members;
  /// A member's place plus one, or 0 for a free slot. Empty while there are few members.
  std::vector<uint32_t> slots;

  static size_t Hash(std::string_view key) { return std::hash<std::string_view>()(key); }

  // Works as a remainder because the slot count is a power of two. Meaningful only while there is
  // a table.
  size_t Mask() const { return slots.size() - 1; }

  /// The slot that holds the key, or the free slot where it would go.
  size_t Probe(std::string_view key) const {
    // Linear probing that wraps around at the end. It stops because the table is at least twice as
    // large as the member count, so a free slot is always met.
    for (size_t slot = Hash(key) & Mask();; slot = (slot + 1) & Mask()) {
      const uint32_t place = slots[slot];
      if (place == 0 || members[place - 1].key == key) return slot;
    }
  }

  // Answers the index into `members`, which is one less than what a slot stores.
  Option<size_t> Locate(std::string_view key) const {
    if (slots.empty()) {
      for (size_t place = 0; place < members.size(); ++place) {
        if (members[place].key == key) return place;
      }
      return {};
    }
    const uint32_t place = slots[Probe(key)];
    if (place == 0) return {};
    return place - 1;
  }

  // Needed whenever places shift or the table gets too full. Eight members leave it empty; nine
  // ask for 18 slots, rounded up to 32, which serve until the seventeenth member makes it 64.
  void Reindex() {
    slots.clear();
    if (members.size() <= kUnindexed) return;
    slots.assign(std::bit_ceil(members.size() * 2), 0);
    for (size_t place = 0; place < members.size(); ++place) {
      slots[Probe(members[place].key)] = static_cast<uint32_t>(place + 1);
    }
  }

  /// Adds a member whose key is not there yet.
  JsonMember& Append(std::string key, Json value) {
    // Stored before the table is touched, since both branches below read the key from `members`.
    // Growth may move the members, so references to earlier ones do not survive this.
    members.push_back({std::move(key), std::move(value)});
    if (slots.empty() || members.size() * 2 > slots.size()) {
      Reindex();
    } else {
      slots[Probe(members.back().key)] = static_cast<uint32_t>(members.size());
    }
    return members.back();
  }
};

JsonObject::JsonObject(std::initializer_list<JsonMember> members) {
  for (const JsonMember& member : members) Set(member.key, member.value);
}

// Looking each key up before appending is what settles duplicates: a=1, b=2, a=3 becomes a=3, b=2.
JsonObject JsonObject::FromMembers(std::vector<JsonMember> members) {
  JsonObject object;
  Storage& storage = object.Own();
  storage.members.reserve(members.size());
  for (JsonMember& member : members) {
    if (const Option<size_t> place = storage.Locate(member.key)) {
      storage.members[*place].value = std::move(member.value);
    } else {
      storage.Append(std::move(member.key), std::move(member.value));
    }
  }
  return object;
}

// Every change must come through here. The copy is one level deep: nested dictionaries in it still
// share their storage, and separate in turn when they are changed.
JsonObject::Storage& JsonObject::Own() {
  if (!_members) {
    _members = std::make_shared<Storage>();
  } else if (_members.use_count() > 1) {
    _members = std::make_shared<Storage>(*_members);
  }
  return *_members;
}

// Shared storage is left alone because another copy still reads it; the last owner takes it apart.
// Values moved from stay behind as empty lists or dictionaries, which are cheap to destroy.
void JsonObject::TakeNested(std::vector<Json>& into) {
  if (!_members || _members.use_count() > 1) return;
  for (JsonMember& member : _members->members) {
    if (member.value.HasNested()) into.push_back(std::move(member.value));
  }
}

size_t JsonObject::size() const { return _members ? _members->members.size() : 0; }

const JsonMember* JsonObject::begin() const {
  return _members ? _members->members.data() : nullptr;
}

const JsonMember* JsonObject::end() const { return begin() + size(); }

const Json* JsonObject::Find(std::string_view key) const {
  if (!_members) return nullptr;
  const Option<size_t> place = _members->Locate(key);
  return place ? &_members->members[*place].value : nullptr;
}

const Json& JsonObject::Get(std::string_view key) const {
  // Static, so that the reference handed out for an absent key stays valid.
  static const Json kNull;
  const Json* value = Find(key);
  return value ? *value : kNull;
}

Json& JsonObject::operator[](std::string_view key) {
  // Taken before the lookup, so that the reference returned points into storage that no other copy
  // sees.
  Storage& storage = Own();
  if (const Option<size_t> place = storage.Locate(key)) return storage.members[*place].value;
  return storage.Append(std::string(key), Json()).value;
}

// The value is a separate object by the time a new key can move the members, so it may come from
// this same dictionary.
void JsonObject::Set(std::string_view key, Json value) { (*this)[key] = std::move(value); }

bool JsonObject::Remove(std::string_view key) {
  // Tested first, so that removing an absent key does not copy shared storage.
  if (!Contains(key)) return false;
  Storage& storage = Own();
  storage.members.erase(storage.members.begin() + static_cast<ptrdiff_t>(*storage.Locate(key)));
  // Erasing moves each later member down one place, which makes the places in the table stale.
  storage.Reindex();
  return true;
}

int JsonObject::GetAsInt(std::string_view key, int defaultValue) const {
  return GetAsIntOption(key).GetOrElse(defaultValue);
}

int64_t JsonObject::GetAsLong(std::string_view key, int64_t defaultValue) const {
  return GetAsLongOption(key).GetOrElse(defaultValue);
}

float JsonObject::GetAsFloat(std::string_view key, float defaultValue) const {
  return GetAsFloatOption(key).GetOrElse(defaultValue);
}

bool JsonObject::GetAsBool(std::string_view key, bool defaultValue) const {
  return Get(key).AsBool().GetOrElse(defaultValue);
}

std::string JsonObject::GetAsString(std::string_view key, std::string_view defaultValue) const {
  return GetAsStringOption(key).GetOrElse(std::string(defaultValue));
}

JsonObject JsonObject::GetAsDictionary(std::string_view key) const { return Get(key).Members(); }

Option<int> JsonObject::GetAsIntOption(std::string_view key) const { return Get(key).AsInt(); }

Option<int> JsonObject::GetAsPositiveIntOption(std::string_view key) const {
  // Read as 64 bits, so that 4294967297 is refused rather than wrapped to 1. An absent key reads
  // as 0 and fails the same test.
  const int64_t value = GetAsLong(key, 0);
  if (value < 1 || value > kLargestPositiveInt) return {};
  return static_cast<int>(value);
}

Option<int64_t> JsonObject::GetAsLongOption(std::string_view key) const {
  return Get(key).AsLong();
}

Option<float> JsonObject::GetAsFloatOption(std::string_view key) const {
  return Get(key).AsFloat();
}

Option<std::string> JsonObject::GetAsStringOption(std::string_view key) const {
  return Get(key).AsString();
}

Option<JsonObject> JsonObject::GetAsDictionaryOption(std::string_view key) const {
  return Get(key).AsObject();
}

// An empty list gives an empty vector, which differs from the absent result for a missing key or a
// value that is no list.
template <typename T>
Option<std::vector<T>> JsonObject::GetAsArrayOption(std::string_view key) const {
  const Json& list = Get(key);
  if (!list.IsArray()) return {};
  std::vector<T> elements;
  elements.reserve(list.Elements().size());
  for (const Json& element : list.Elements()) {
    Option<T> converted = ElementAs<T>(element);
    if (!converted) return {};
    elements.push_back(std::move(*converted));
  }
  return elements;
}

// The template's body is visible only in this file, so callers can link against just the element
// types instantiated here.
template Option<std::vector<JsonObject>> JsonObject::GetAsArrayOption(std::string_view) const;
template Option<std::vector<std::string>> JsonObject::GetAsArrayOption(std::string_view) const;
template Option<std::vector<int64_t>> JsonObject::GetAsArrayOption(std::string_view) const;
template Option<std::vector<int>> JsonObject::GetAsArrayOption(std::string_view) const;
template Option<std::vector<float>> JsonObject::GetAsArrayOption(std::string_view) const;
template Option<std::vector<Json>> JsonObject::GetAsArrayOption(std::string_view) const;

Json JsonObject::FindTraversal(std::initializer_list<std::string_view> keys) const {
  const Json root(*this);
  const Json* current = &root;
  // A step into anything but a dictionary yields the shared null, and further steps stay there.
  // With no keys the result is the whole dictionary.
  for (const std::string_view key : keys) current = &(*current)[key];
  return *current;
}

// Keys of this dictionary come first, in its order, then those found only in `second`. `proc` gets
// this side's value as its first argument.
JsonObject JsonObject::Merge(const JsonObject& second,
                             const std::function<Json(const Json&, const Json&)>& proc) const {
  JsonObject merged;
  for (const auto& [key, value] : *this) {
    const Json* other = second.Find(key);
    merged.Set(key, other ? proc(value, *other) : value);
  }
  for (const auto& [key, value] : second) {
    if (!Contains(key)) merged.Set(key, value);
  }
  return merged;
}

std::string JsonObject::Serialize() const { return Json(*this).Serialize(); }

bool JsonObject::operator==(const JsonObject& other) const {
  // Keys are unique, so equal sizes and a match for each member here leave no room for an extra
  // key in the other.
  return size() == other.size() && std::all_of(begin(), end(), [&](const JsonMember& member) {
           const Json* value = other.Find(member.key);
           return value && *value == member.value;
         });
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(float value) : _value(WidenByDecimalForm(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(JsonArray value) : _value(std::move(value)) {}
Json::Json(JsonObject value) : _value(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;

// Without recursion, so that a value nested however deep can be let go of.
Json::~Json() {
  if (!HasNested()) return;
  // Serves as an explicit stack. For [[[1]]] the middle list is moved here, then gives up the
  // innermost one before it dies, so each destructor meets only children that hold nothing.
  std::vector<Json> pending;
  TakeNested(pending);
  while (!pending.empty()) {
    // Moved out before the pop, because taking its children pushes onto the same vector.
    Json next = std::move(pending.back());
    pending.pop_back();
    next.TakeNested(pending);
  }
}

bool Json::HasNested() const {
  if (const auto* elements = std::get_if<JsonArray>(&_value)) return !elements->empty();
  if (const auto* members = std::get_if<JsonObject>(&_value)) return !members->empty();
  return false;
}

void Json::TakeNested(std::vector<Json>& into) {
  if (auto* members = std::get_if<JsonObject>(&_value)) return members->TakeNested(into);
  if (auto* elements = std::get_if<JsonArray>(&_value)) {
    for (Json& element : *elements) {
      if (element.HasNested()) into.push_back(std::move(element));
    }
  }
}

// By value, so that a value may be replaced by one of its own parts.
Json& Json::operator=(Json other) noexcept {
  _value = std::move(other._value);
  return *this;
}

Option<bool> Json::AsBool() const { return Alternative<bool>(_value); }

// A real number is absent even when whole, such as 2.0, and so is 3000000000, which does not fit.
Option<int> Json::AsInt() const {
  return AsLong().FlatMap([](int64_t value) -> Option<int> {
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      return {};
    }
    return static_cast<int>(value);
  });
}

Option<int64_t> Json::AsLong() const { return Alternative<int64_t>(_value); }

Option<float> Json::AsFloat() const {
  // Every int64_t lies within a float's range, so no check is needed, but large ones round:
  // 16777217 becomes 16777216.
  if (IsInteger()) return static_cast<float>(*AsLong());
  return AsDouble().FlatMap([](double value) -> Option<float> {
    // Checked before the cast, since converting a double beyond the float range is undefined.
    // Infinity is absent too.
    if (std::abs(value) > std::numeric_limits<float>::max()) return {};
    return static_cast<float>(value);
  });
}

Option<double> Json::AsDouble() const {
  if (IsInteger()) return static_cast<double>(*AsLong());
  return Alternative<double>(_value);
}

Option<std::string> Json::AsString() const { return Alternative<std::string>(_value); }

Option<JsonObject> Json::AsObject() const { return Alternative<JsonObject>(_value); }

Option<JsonArray> Json::AsArray() const { return Alternative<JsonArray>(_value); }

const JsonArray& Json::Elements() const {
  // Lets callers loop over the reference without testing the kind first.
  static const JsonArray kNone;
  return IsArray() ? std::get<JsonArray>(_value) : kNone;
}

const JsonObject& Json::Members() const {
  static const JsonObject kNone;
  return IsObject() ? std::get<JsonObject>(_value) : kNone;
}

// Replacing a value of another kind destroys it, so references into the old content end here.
JsonArray& Json::MakeArray() {
  return IsArray() ? std::get<JsonArray>(_value) : _value.emplace<JsonArray>();
}

JsonObject& Json::MakeObject() {
  return IsObject() ? std::get<JsonObject>(_value) : _value.emplace<JsonObject>();
}

// The kinds must match as well, so the integer 1 and the real 1.0 are unequal.
bool Json::operator==(const Json& other) const { return _value == other._value; }

std::ostream& operator<<(std::ostream& stream, const Json& value) {
  // The text is complete before any of it is written, so an exception from `Serialize` leaves the
  // stream untouched.
  return stream << value.Serialize();
}

std::ostream& operator<<(std::ostream& stream, const JsonObject& value) {
  return stream << value.Serialize();
}

}  // namespace meridian
