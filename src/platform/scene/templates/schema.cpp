/*
 * Keeps the process-wide registry that leads from names in templates to component types and object
 * attributes, and from a live component back to its type. Static registration objects fill it, and
 * a type's description is built when a lookup first asks for it. Setting a field or calling a
 * handler from code finds the type of the component, then the entry by name, and passes the entry
 * an untyped pointer to the whole object. Text and arguments that come from code are wrapped as
 * field values, so they go through the same readers as a template's.
 */
#include "platform/scene/templates/schema.h"

#include <cxxabi.h>

#include <set>
#include <typeindex>

#include "platform/scene/templates/template_file.h"

namespace meridian {
namespace {

/// Types are described on first use, since `Describe` may read other files' statics.
struct Registered {
  const TypeInfo& Info() {
    if (!info) {
      // Runs once per type; later calls return the stored description. Its address then stays the
      // same, which lets callers compare types by pointer and keep pointers to fields. The
      // description does not know its tag, so the name is filled in here.
      info = describe();
      info->name = name;
    }
    return *info;
  }

  std::string name;
  TypeInfo (*describe)();
  std::optional<TypeInfo> info;
};

struct Registry {
  std::map<std::string, Registered, std::less<>> byName;
  // Points into the nodes of `byName`. A std::map does not move its nodes when others are added,
  // so these pointers survive later registrations.
  std::unordered_map<std::type_index, Registered*> byType;
  std::map<std::string, ObjectAttribute::Apply, std::less<>> attributes;
  /// The attributes that claim some of their values, as "fill" does with "fill=safe".
  std::set<std::string, std::less<>> claimedValues;
};

Registry& TheRegistry() {
  // Created on the first call, so registrations from any source file find it ready, whatever order
  // their statics are initialised in.
  static Registry registry;
  return registry;
}

/// A value that comes from code rather than from a file.
class LooseValue : public FieldValue {
 public:
  LooseValue(std::string text, Ref<GameObject> object,
             std::shared_ptr<const AssetSource> source = {})
      : _text(std::move(text)), _object(object), _source(std::move(source)) {}

  const std::string& Text() const override { return _text; }
  std::vector<std::unique_ptr<FieldValue>> Items() const override {
    std::vector<std::unique_ptr<FieldValue>> items;
    for (std::string& word : SplitList(_text)) {
      items.push_back(std::make_unique<LooseValue>(std::move(word), _object, _source));
    }
    return items;
  }
  void ReadRecord(const TypeInfo&, void*) const override {
    Fail("a record cannot be given as text");
  }
  Ref<GameObject> Object(std::string_view reference) const override {
    // Any reference but "#." yields an empty Ref rather than an error.
    return reference == "#." ? _object : nullptr;
  }
  GameObject& Self() const override { return *_object; }
  const std::shared_ptr<const AssetSource>& Source() const override { return _source; }
  void Fail(std::string_view message) const override { throw TemplateError(std::string(message)); }

 private:
  std::string _text;
  Ref<GameObject> _object;
  std::shared_ptr<const AssetSource> _source;
};

}  // namespace

const TypeInfo::Field* TypeInfo::FindField(std::string_view wanted) const {
  // From the back, so that a subclass's field hides an inherited one.
  for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
    if (field->name == wanted) return &*field;
  }
  return nullptr;
}

const TypeInfo* FindComponentType(std::string_view name) {
  const auto found = TheRegistry().byName.find(name);
  return found == TheRegistry().byName.end() ? nullptr : &found->second.Info();
}

const TypeInfo* FindComponentType(const Component& component) {
  // On a reference to a polymorphic object, typeid gives the dynamic type. The match is exact: an
  // unregistered subclass is not found under its base.
  const auto found = TheRegistry().byType.find(typeid(component));
  return found == TheRegistry().byType.end() ? nullptr : &found->second->Info();
}

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence the free. It returns null on failure, and the raw
  // name is used instead.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = readable ? readable.get() : type.name();
  // Pointer types are named by what they point at: "meridian::Label*" becomes "Label".
  if (name.ends_with('*')) name.pop_back();
  constexpr std::string_view kOurs = "meridian::";
  return name.starts_with(kOurs) ? name.substr(kOurs.size()) : name;
}

void SetField(Component& component, std::string_view name, std::string text,
              std::shared_ptr<const AssetSource> source) {
  const LooseValue value(std::move(text), component.Object(), std::move(source));
  // Handled before the lookup, so it also works on a component whose type is not registered.
  if (name == "enabled") return component.SetEnabled(value.AsBool());
  const TypeInfo* type = FindComponentType(component);
  const TypeInfo::Field* field = type ? type->FindField(name) : nullptr;
  if (!field) value.Fail(TypeName(typeid(component)) + " has no field " + std::string(name));
  // dynamic_cast to void* gives the address of the most derived object. The reader casts it
  // straight back to the registered type, which would go wrong with the address of a base
  // subobject that lies elsewhere in the object.
  field->read(dynamic_cast<void*>(&component), value);
}

bool CallHandler(Component& component, std::string_view method,
                 std::span<const Argument> arguments) {
  const TypeInfo* type = FindComponentType(component);
  if (!type) return false;
  const auto handler = type->handlers.find(method);
  if (handler == type->handlers.end()) return false;
  handler->second(dynamic_cast<void*>(&component), arguments);
  return true;
}

void detail::RegisterComponent(const std::type_info& type, std::string_view name,
                               TypeInfo (*describe)()) {
  const auto [entry, isNew] =
      TheRegistry().byName.emplace(name, Registered{std::string(name), describe});
  if (!isNew) throw std::logic_error("Two components are named " + std::string(name));
  // A type registered under a second tag keeps its first entry here, as emplace does not
  // overwrite.
  TheRegistry().byType.emplace(type, &entry->second);
}

void detail::InheritInto(TypeInfo& derived, const TypeInfo& base, void* (*toBase)(void*)) {
  derived.isElement |= base.isElement;
  for (const TypeInfo::Field& field : base.fields) {
    TypeInfo::Field& inherited = derived.fields.emplace_back(field.name, field.required);
    // Captures copies of the base's reader and of `toBase`, since `base` may be a temporary. At
    // call time the pointer to the derived object is converted first, as the reader expects a
    // whole base object.
    inherited.read = [=, read = field.read](void* self, const FieldValue& value) {
      read(toBase(self), value);
    };
    if (!field.copy) continue;
    inherited.copy = [=, copy = field.copy](const void* from, void* to, const CloneMap& map) {
      copy(toBase(const_cast<void*>(from)), toBase(to), map);
    };
  }
  for (const auto& [name, handler] : base.handlers) {
    // emplace leaves an existing handler alone, so a subclass's own handler wins whether it is
    // described before or after the base's. Fields differ: the last one added wins, so a subclass
    // must inherit first and then add the field that hides a base's.
    derived.handlers.emplace(name, [=](void* self, std::span<const Argument> arguments) {
      handler(toBase(self), arguments);
    });
  }
}

void detail::CopyFields(const TypeInfo& type, const void* from, void* to, const CloneMap& map) {
  for (const TypeInfo::Field& field : type.fields) {
    if (field.copy) field.copy(from, to, map);
  }
}

std::unique_ptr<FieldValue> detail::ArgumentValue(std::span<const Argument> arguments,
                                                  std::size_t index) {
  const Argument argument = index < arguments.size() ? arguments[index] : Argument();
  if (const auto* target = std::get_if<Ref<Tracked>>(&argument)) {
    // A reference is reduced to its game object and written as "#.". A handler that wants another
    // component than the one passed thus gets it from the same object.
    const Ref<Component> component = target->As<Component>();
    return std::make_unique<LooseValue>(
        "#.", component ? Ref<GameObject>(component->Object()) : target->As<GameObject>());
  }
  const auto* text = std::get_if<std::string>(&argument);
  // An argument that is neither a reference nor a string is read as empty text.
  return std::make_unique<LooseValue>(text ? *text : "", nullptr);
}

ObjectAttribute::ObjectAttribute(std::string name, Apply apply) {
  if (!TheRegistry().attributes.emplace(name, apply).second) {
    throw std::logic_error("Two object attributes are named " + name);
  }
  // "fill=safe" is stored whole as an attribute, and "fill" is noted as having claimed values.
  if (const std::size_t equals = name.find('='); equals != name.npos) {
    TheRegistry().claimedValues.emplace(name.substr(0, equals));
  }
}

ObjectAttribute::Apply ObjectAttribute::Find(std::string_view name, std::string_view value) {
  const auto& attributes = TheRegistry().attributes;
  auto found = attributes.end();
  // With "fill=safe" registered, fill="safe" finds that entry, while fill="10" finds no "fill=10"
  // and falls back to plain "fill". Names without claimed values skip building the joined key.
  if (TheRegistry().claimedValues.contains(name)) {
    found = attributes.find(std::string(name).append("=").append(value));
  }
  if (found == attributes.end()) found = attributes.find(name);
  return found == attributes.end() ? nullptr : found->second;
}

}  // namespace meridian
