#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/templates/field.h"

namespace meridian {

/// What templates, copying and messages know of a component or record type. The `void*`s point
/// at the whole object of that type.
struct TypeInfo {
  struct Field {
    std::string name;
    bool required = false;
    std::function<void(void*, const FieldValue&)> read;
    /// Empty for a field that can only be written.
    std::function<void(const void* from, void* to, const CloneMap&)> copy;
  };
  using Handler = std::function<void(void*, std::span<const Argument>)>;

  const Field* FindField(std::string_view name) const;

  std::string name;
  bool isElement = false;
  std::vector<Field> fields;
  std::map<std::string, Handler, std::less<>> handlers;
  std::unique_ptr<Component> (*create)() = nullptr;
};

/// Null when the type is not registered.
const TypeInfo* FindComponentType(std::string_view name);
const TypeInfo* FindComponentType(const Component& component);
/// The readable name of a type, for messages.
std::string TypeName(const std::type_info& type);

/// Sets a described field from text, as a template's attribute would; "#." is the component's
/// object. Throws `TemplateError`.
void SetField(Component& component, std::string_view field, std::string text,
              std::shared_ptr<const AssetSource> source = {});
/// Calls a described handler. False when the component has none of that name.
bool CallHandler(Component& component, std::string_view method,
                 std::span<const Argument> arguments);

namespace detail {

void RegisterComponent(const std::type_info& type, std::string_view name, TypeInfo (*describe)());
void InheritInto(TypeInfo& derived, const TypeInfo& base, void* (*toBase)(void*));
void CopyFields(const TypeInfo& type, const void* from, void* to, const CloneMap& map);
std::unique_ptr<FieldValue> ArgumentValue(std::span<const Argument> arguments, std::size_t index);

template <class T>
constexpr bool kIsRef = false;
template <class T>
constexpr bool kIsRef<Ref<T>> = true;

template <class T>
T FromArgument(std::span<const Argument> arguments, std::size_t index) {
  if constexpr (kIsRef<T>) {
    const auto* given = index < arguments.size() ? std::get_if<2>(&arguments[index]) : nullptr;
    using Target = std::remove_pointer_t<decltype(T().Get())>;
    if (T direct = given ? given->template As<Target>() : T()) return direct;
  }
  return ReadField<T>(*ArgumentValue(arguments, index));
}

}  // namespace detail

/// Handed to a type's static `Describe`, which lists what templates may set and call.
template <class T>
class Schema {
 public:
  static TypeInfo Build() {
    Schema schema;
    if constexpr (requires { T::Describe(schema); }) T::Describe(schema);
    return std::move(schema._info);
  }

  /// In a template, the type's tag makes an object of its own rather than joining its parent's.
  void Element() { _info.isElement = true; }

  /// Takes over the fields and handlers of a base class. A subclass that adds none needs only
  /// `static void Describe(Schema<Sub>& schema) { schema.Inherit<Base>(); }`.
  template <class Base>
  void Inherit() {
    detail::InheritInto(_info, Schema<Base>::Build(), [](void* self) -> void* {
      return static_cast<Base*>(static_cast<T*>(self));
    });
  }

  /// A value, a list, a record or an `Event`. A single `Ref` or `Template` must be given.
  template <class V, class C>
  void Field(std::string name, V C::* member) {
    Add(std::move(name), member, detail::kIsRef<V> || std::is_same_v<V, Template>);
  }

  /// A `Ref` or `Template` that a template may leave out.
  template <class V, class C>
  void Optional(std::string name, V C::* member) {
    Add(std::move(name), member, false);
  }

  /// A field behind a getter and a setter.
  template <class Getter, class Setter>
  void Property(std::string name, Getter get, Setter set) {
    using V = std::decay_t<std::invoke_result_t<Getter, const T&>>;
    _info.fields.push_back({std::move(name), false,
                            [set](void* self, const FieldValue& value) {
                              std::invoke(set, *static_cast<T*>(self), ReadField<V>(value));
                            },
                            [get, set](const void* from, void* to, const CloneMap& map) {
                              V value = std::invoke(get, *static_cast<const T*>(from));
                              RemapField(value, map);
                              std::invoke(set, *static_cast<T*>(to), std::move(value));
                            }});
  }

  /// An attribute that is only a way of setting other fields, and so is not copied.
  void Attribute(std::string name, void (*read)(T&, const FieldValue&)) {
    _info.fields.push_back({std::move(name), false, [read](void* self, const FieldValue& value) {
                              read(*static_cast<T*>(self), value);
                            }});
  }

  /// A method that events and messages can name. Its parameters are numbers, booleans, strings,
  /// enumerations or `Ref`s.
  template <class C, class... Args>
  void Handler(std::string name, void (C::*method)(Args...)) {
    _info.handlers[std::move(name)] = [method](void* self, std::span<const Argument> arguments) {
      [&]<std::size_t... I>(std::index_sequence<I...>) {
        (static_cast<T*>(self)->*method)(detail::FromArgument<std::decay_t<Args>>(arguments, I)...);
      }(std::index_sequence_for<Args...>());
    };
  }

 private:
  template <class V, class C>
  void Add(std::string name, V C::* member, bool required) {
    const auto read = [member](void* self, const FieldValue& value) {
      V& field = static_cast<T*>(self)->*member;
      if constexpr (std::is_base_of_v<EventBase, V>) {
        field.SetBindings(detail::ReadBindings(value));
      } else {
        field = ReadField<V>(value);
      }
    };
    const auto copy = [member](const void* from, void* to, const CloneMap& map) {
      const V& original = static_cast<const T*>(from)->*member;
      V& field = static_cast<T*>(to)->*member;
      if constexpr (std::is_base_of_v<EventBase, V>) {
        detail::CopyBindings(original, field, map);
      } else {
        field = original;
        RemapField(field, map);
      }
    };
    _info.fields.push_back({std::move(name), required, read, copy});
  }

  TypeInfo _info;
};

template <class T>
  requires requires(Schema<T>& schema) { T::Describe(schema); }
struct FieldCodec<T> {
  static const TypeInfo& Info() {
    static const TypeInfo info = Schema<T>::Build();
    return info;
  }
  static T Read(const FieldValue& value) {
    T record{};
    value.ReadRecord(Info(), &record);
    return record;
  }
  static void Remap(T& record, const CloneMap& map) {
    const T original = record;
    detail::CopyFields(Info(), &original, &record, map);
  }
};

/// Declared at file scope, it lets templates name `T`. Use `MERIDIAN_COMPONENT`, or this directly
/// to give a tag that differs from the class's name.
template <class T>
struct ComponentRegistration {
  explicit ComponentRegistration(std::string_view tag) {
    detail::RegisterComponent(typeid(T), tag, [] {
      TypeInfo info = Schema<T>::Build();
      info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
      return info;
    });
  }
};

#define MERIDIAN_COMPONENT(Type) \
  static const ::meridian::ComponentRegistration<Type> kRegistered##Type(#Type)

/// Declared at file scope, it adds an attribute that any object's element may carry, such as
/// `grow`. `apply` runs before references are resolved, so it may add components. A field of the
/// element's own component with the same name comes first. A name such as "fill=safe" claims one
/// value of an attribute.
struct ObjectAttribute {
  using Apply = void (*)(GameObject&, const FieldValue&);

  ObjectAttribute(std::string name, Apply apply);
  static Apply Find(std::string_view name, std::string_view value);
};

}  // namespace meridian
