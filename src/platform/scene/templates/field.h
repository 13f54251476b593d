#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/templates/template.h"

namespace meridian {

struct TypeInfo;

/// One value as a template writes it: an attribute's text, or a `<Field>` or `<Item>` element.
class FieldValue {
 public:
  virtual ~FieldValue() = default;

  virtual const std::string& Text() const = 0;
  /// The `<Item>` children; for an attribute, its words (or its parts between "|", if it has any).
  virtual std::vector<std::unique_ptr<FieldValue>> Items() const = 0;
  /// Sets the fields of `record` from the element's attributes and `<Field>` children.
  virtual void ReadRecord(const TypeInfo& type, void* record) const = 0;
  /// The object that a "#Id/Child" text names; empty for "" and "-".
  virtual Ref<GameObject> Object(std::string_view reference) const = 0;
  /// The element as written, for a type with a syntax of its own. Null for an attribute.
  virtual const TemplateNode* Element() const { return nullptr; }
  /// The object that is being described.
  virtual GameObject& Self() const = 0;
  /// Null for a built-in template.
  virtual const std::shared_ptr<const AssetSource>& Source() const = 0;
  /// Throws a `TemplateError` with the file and line.
  [[noreturn]] virtual void Fail(std::string_view message) const = 0;

  bool AsBool() const;
  std::int64_t AsInteger() const;
  /// Between `least` and `most` numbers, separated by spaces or commas.
  std::vector<float> AsNumbers(int least, int most) const;
  /// The position of the text among `names`.
  int AsChoice(std::initializer_list<std::string_view> names) const;
};

/// From the objects and components of a subtree to those of its copy.
class CloneMap {
 public:
  void Add(const Tracked& original, Tracked& copy) { _copies[&original] = &copy; }
  /// What lies outside the subtree stays as it is.
  Tracked* Map(Tracked* original) const;

 private:
  std::unordered_map<const Tracked*, Tracked*> _copies;
};

/// How templates read a `T`. Specialise it with `static T Read(const FieldValue&)`, and with
/// `static void Remap(T&, const CloneMap&)` if a `T` holds references.
///
/// An enumeration needs only its names, beside its declaration:
///
///     inline EnumNames<Axis> NamesOf(Axis) { return {{"x", Axis::X}, {"y", Axis::Y}}; }
///
/// A record needs only a static `Describe(Schema<Record>&)`.
template <class T>
struct FieldCodec;

template <class T>
using EnumNames = std::vector<std::pair<std::string_view, T>>;

template <class T>
T ReadField(const FieldValue& value) {
  return FieldCodec<T>::Read(value);
}

template <class T>
void RemapField(T& field, const CloneMap& map) {
  if constexpr (requires { FieldCodec<T>::Remap(field, map); }) FieldCodec<T>::Remap(field, map);
}

#define MERIDIAN_DECLARE_CODEC(Type)           \
  template <>                                  \
  struct FieldCodec<Type> {                    \
    static Type Read(const FieldValue& value); \
  }

MERIDIAN_DECLARE_CODEC(bool);
MERIDIAN_DECLARE_CODEC(int);
MERIDIAN_DECLARE_CODEC(std::int64_t);
MERIDIAN_DECLARE_CODEC(float);
/// "\n" stands for a line break.
MERIDIAN_DECLARE_CODEC(std::string);
/// "x y", or one number for both.
MERIDIAN_DECLARE_CODEC(Vec2);
/// "x y z", or "x y" with z at 0.
MERIDIAN_DECLARE_CODEC(Vec3);
MERIDIAN_DECLARE_CODEC(Color);
/// "x y width height".
MERIDIAN_DECLARE_CODEC(Rect);
/// "all", "horizontal vertical" or "left top right bottom".
MERIDIAN_DECLARE_CODEC(Insets);
MERIDIAN_DECLARE_CODEC(Template);

namespace detail {
[[noreturn]] void FailNoComponent(const FieldValue& value, const std::type_info& type);
std::vector<HandlerBinding> ReadBindings(const FieldValue& value);
void CopyBindings(const EventBase& from, EventBase& to, const CloneMap& map);
}  // namespace detail

template <class T>
  requires std::is_enum_v<T>
struct FieldCodec<T> {
  static T Read(const FieldValue& value) {
    for (const auto& [name, item] : NamesOf(T{})) {
      if (name == value.Text()) return item;
    }
    value.Fail("unknown value \"" + value.Text() + "\"");
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static Ref<T> Read(const FieldValue& value) {
    const Ref<GameObject> object = value.Object(value.Text());
    if constexpr (std::is_same_v<T, GameObject>) {
      return object;
    } else {
      if (!object) return {};
      const Ref<T> component = object->template GetComponent<T>();
      if (!component) detail::FailNoComponent(value, typeid(T));
      return component;
    }
  }
  static void Remap(Ref<T>& field, const CloneMap& map) {
    field = dynamic_cast<T*>(map.Map(field.GetTracked()));
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static std::optional<T> Read(const FieldValue& value) { return ReadField<T>(value); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static std::vector<T> Read(const FieldValue& value) {
    std::vector<T> items;
    for (const auto& item : value.Items()) items.push_back(ReadField<T>(*item));
    return items;
  }
  static void Remap(std::vector<T>& items, const CloneMap& map) {
    if constexpr (!std::is_arithmetic_v<T>) {
      for (T& item : items) RemapField(item, map);
    }
  }
};

}  // namespace meridian
