/*
 * Turns a parsed template into a tree of live objects in two passes. The first merges each element
 * with the styles and included roots it builds on, creates its object and component, applies
 * object attributes at once and queues component fields. Once the whole tree stands, the second
 * reads the queued fields, then checks that required ones were given. Scopes carry the ids,
 * parameters and slot content of each expanded definition. Queued values point into state the
 * builder owns, so one builder serves one build.
 */
#include <fmt/format.h>

#include <deque>

#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template_value.h"
#include "platform/scene/world.h"

namespace meridian {
namespace {

using namespace templates;
using namespace std::literals;

constexpr int kMaxNesting = 96;
// Counts all layers of one element, sibling styles included, not just the depth of a chain. The
// test comes before a layer is added, so 17 layers pass and an 18th fails.
constexpr std::size_t kMaxLayers = 16;
/// Enough for most objects' attributes, with their styles'.
constexpr std::size_t kUsualAttributes = 16;
constexpr std::size_t kUsualLayers = 6;

/// Whether the attribute steers the building rather than setting anything.
bool IsDirective(const TemplateNode& node, std::string_view name) {
  // These names are directives on these tags alone: "name" on another element is an ordinary
  // attribute.
  if (node.tag == "Style"sv && (name == "name" || name == "for" || name == "base")) return true;
  if (node.tag == "Include"sv && name == "template") return true;
  return name == "id" || name == "style" || name == "if" || name == "unless" || name == "slot" ||
         name == "attach";
}

bool JoinsParent(const TemplateNode& node) {
  const TypeInfo* type = node.FindType();
  // A tag without a registered type does not join, so it reaches `Fill` as an object of its own
  // and is reported there if unknown.
  return type && (!type->isElement || node.Find("attach"));
}

/// An element merged with its styles and its included root.
struct Merged {
  struct Attribute {
    std::string_view name;
    Value value;
    // Index into `layers` of the element that supplied the value; 0 is the element itself.
    std::size_t layer;
    // Set when a definition took the value as a parameter, so that it is not also looked up as a
    // field.
    bool isParameter = false;
  };

  Merged() {
    attributes.reserve(kUsualAttributes);
    layers.reserve(kUsualLayers);
  }

  Attribute* Find(std::string_view name) {
    // Names are unique in the list. The pointer found is valid until the next attribute is pushed.
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
  }

  std::string_view tag;
  /// What the tag names.
  const TypeInfo* type = nullptr;
  /// The element itself first, then what it builds on.
  std::vector<Written> layers;
  std::vector<Attribute> attributes;
};

}  // namespace

/// Makes all objects and components first and sets fields afterwards, so that a reference may
/// point forward.
class TemplateBuilder {
 public:
  Ref<GameObject> Build(const TemplateFile& file, Ref<GameObject> parent) {
    // Names the root after the last part of the path: "Prefabs/UIManager" gives "UIManager".
    // Without a slash, rfind returns npos, and npos + 1 is 0, which keeps the whole path.
    Assembly assembly(file.path.substr(file.path.rfind('/') + 1), parent);
    Merged merged;
    Expand(file.root, merged);
    Fill(assembly.Root(), merged);

    for (const Assignment& assignment : _assignments) {
      assignment.field->read(dynamic_cast<void*>(assignment.component), assignment.value);
    }
    for (const auto& [component, node] : _components) CheckRequired(*component, *node);
    return assembly.Finish();
  }

 private:
  struct Assignment {
    Component* component;
    const TypeInfo::Field* field;
    NodeValue value;
  };

  // Binds the parameters of a style or file, then merges its root. Binding comes first because
  // `Merge` substitutes parameters from the scope. If a definition declares "title" with the
  // default "None", a user's "Hi" is bound in its place; without one, "None" is added and bound.
  // Either way it is marked as a parameter.
  void Expand(const TemplateNode& definition, Merged& merged) {
    if (merged.layers.size() > kMaxLayers) definition.Fail("builds on itself");
    // Each expansion gets its own scope, so a style used twice can repeat its ids and hold
    // different parameters.
    const Written at{&definition, &_scopes.emplace_back()};
    for (const std::string& name : definition.parameters) {
      const std::string* own = definition.Find(name);
      // The definition's own attribute of this name is itself a parameter reference. A value given
      // from outside then stays an ordinary attribute as well as a parameter, and so still reaches
      // the element.
      const bool passesOn = own && !FindParameter(*own).empty();
      if (own && !passesOn && !merged.Find(name)) {
        merged.attributes.push_back({name, {own, at}, merged.layers.size()});
      }
      if (Merged::Attribute* given = merged.Find(name)) {
        at.scope->parameters.emplace(name, given->value);
        given->isParameter = !passesOn;
      }
    }
    Merge(at, merged);
  }

  // Layers are merged from the outside in and the first to give a name keeps it, so an element
  // overrides its styles.
  void Merge(Written element, Merged& merged) {
    const TemplateNode& node = *element.node;
    for (const auto& [name, text] : node.attributes) {
      if (IsDirective(node, name) || merged.Find(name)) continue;
      // Without a value the name stays free, and a deeper layer may still supply it.
      if (auto value = Substitute(text, element)) {
        merged.attributes.push_back({name, std::move(*value), merged.layers.size()});
      }
    }
    // Comes after the attributes, which used the size before this push as their layer index, and
    // before the recursion, which appends deeper layers.
    merged.layers.push_back(element);

    // The included root is merged before the styles named here: it sets the tag by which they are
    // looked up, and its own attributes take precedence over theirs.
    if (node.tag == "Include"sv) {
      const std::string path(ReadText(element, "template"));
      // The copy in `_included` keeps the file alive, as layers and queued values point at its
      // nodes.
      const Template included = _included.emplace_back(Template::Load(path, node.file->source));
      if (!included) node.Fail("unknown template \"" + path + "\"");
      Expand(included._file->root, merged);
    } else if (node.tag != "Style"sv) {
      merged.tag = node.tag;
      merged.type = node.FindType();
    }

    std::vector<std::string_view> styles;
    ForEachWord(ReadText(element, node.tag == "Style"sv ? "base" : "style"), " ",
                [&](std::string_view name) { styles.push_back(name); });
    // Backwards, because the first to give a name wins: with style="a b", "b" is merged first and
    // overrides "a".
    for (auto name = styles.rbegin(); name != styles.rend(); ++name) {
      const TemplateNode* style = FindStyle(*name, merged.tag);
      if (!style) {
        node.Fail(fmt::format("unknown style \"{}\" for {}", *name, merged.tag));
      }
      Expand(*style, merged);
    }
  }

  void Fill(GameObject& object, Merged& merged) {
    const TemplateNode& node = *merged.layers.front().node;
    if (++_nesting > kMaxNesting) node.Fail("nested too deeply");
    Component* component = nullptr;
    if (merged.tag != "Object" && merged.tag != "Scene") {
      component = &FindOrAdd(object, merged, node);
    }
    // From the innermost layer out, so the outermost id becomes the object's name. Each id is
    // entered in the scope of its own layer, where it must be unique.
    for (auto layer = merged.layers.rbegin(); layer != merged.layers.rend(); ++layer) {
      const std::string_view id = ReadText(*layer, "id");
      if (id.empty()) continue;
      if (!layer->scope->ids.emplace(id, object).second) {
        layer->node->Fail("the id \"" + std::string(id) + "\" is used twice");
      }
      object.SetName(std::string(id));
    }
    SetAttributes(object, component, merged);
    AddChildren(object, component, merged);
    --_nesting;
  }

  Component& FindOrAdd(GameObject& object, const Merged& merged, const TemplateNode& node) {
    const TypeInfo* type = merged.type;
    if (!type) node.Fail("unknown component \"" + std::string(merged.tag) + "\"");
    // A component of the same type already on the object is reused, so repeated joined elements
    // configure one component. Comparing pointers is enough, as a registered type has one
    // description.
    for (const auto& component : object.Components()) {
      if (FindComponentType(*component) == type) return *component;
    }
    return *_components.emplace_back(&object.AddComponent(type->create()), &node).first;
  }

  void SetAttributes(GameObject& object, Component* component, Merged& merged) {
    // Styles before their user; within one element, the anchors before what refines them.
    std::ranges::stable_sort(merged.attributes, {}, [](const Merged::Attribute& attribute) {
      const bool isAnchor = attribute.name == "anchor" || attribute.name == "fill";
      // Layer 1 yields -1 and comes before layer 0, so a style's "pos" is applied before the
      // element's "x" refines it. The cast matters: negating an unsigned 1 would give a huge
      // number and reverse the order.
      return std::pair(-static_cast<int>(attribute.layer), !isAnchor);
    });
    const TypeInfo* type = component ? merged.type : nullptr;
    for (const Merged::Attribute& attribute : merged.attributes) {
      if (attribute.isParameter) continue;
      const NodeValue value(attribute.value, object, false);
      // A component's own field hides an object attribute of the same name. It is queued because
      // it may refer to objects not yet made; the other branches act immediately.
      if (const TypeInfo::Field* field = type ? type->FindField(attribute.name) : nullptr) {
        _assignments.push_back({component, field, value});
      } else if (component && attribute.name == "enabled") {
        component->SetEnabled(value.AsBool());
      } else if (const auto apply = ObjectAttribute::Find(attribute.name, value.Text())) {
        apply(object, value);
      } else {
        value.Fail(fmt::format("{} has no field \"{}\"", merged.tag, attribute.name));
      }
    }
  }

  void AddChildren(GameObject& object, Component* component, const Merged& merged) {
    // Children joined below add further lists to `_pending` while this reference is in use; a
    // deque does not move its elements when it grows at the end.
    std::vector<Pending>& pending = _pending.emplace_back();
    std::vector<std::pair<Scope*, std::size_t>> contentStarts;
    for (auto layer = merged.layers.rbegin(); layer != merged.layers.rend(); ++layer) {
      for (const TemplateNode& node : layer->node->children) {
        const Written child{&node, layer->scope};
        if (!IsWanted(child)) continue;
        if (node.tag == "Field"sv) {
          AddFieldElement(component, merged.type, child);
        } else if (JoinsParent(node)) {
          Merged joined;
          // Merged without a scope of its own, so its ids and parameters belong to the layer that
          // wrote it.
          Merge(child, joined);
          Fill(object, joined);
        } else {
          pending.push_back({child});
        }
      }
      // Marks where the children of the layers further out begin. If a style has 2 children and
      // its user 3, the style's entry is 2 and its content becomes the last 3.
      contentStarts.emplace_back(layer->scope, pending.size());
    }

    // A style's slots take the children of the layers outside it. The element's own scope has its
    // content from further out.
    contentStarts.pop_back();
    // Spans are taken once the list is complete, since a later push could reallocate it.
    for (const auto& [scope, start] : contentStarts) {
      scope->content = std::span(pending).subspan(start);
    }
    Place(pending, "", object);
    // Slots may sit deep inside the children, so what is left over is known only after everything
    // has been placed.
    for (const Pending& left : pending) {
      if (!left.placed) left.child.node->Fail("unknown slot");
    }
  }

  void AddFieldElement(Component* component, const TypeInfo* type, Written element) {
    const std::string_view name = ReadText(element, "name");
    const auto* field = component ? type->FindField(name) : nullptr;
    if (!field) element.node->Fail("unknown field \"" + std::string(name) + "\"");
    _assignments.push_back({component, field, NodeValue::OfElement(element, component->Object())});
  }

  void Place(std::span<Pending> children, std::string_view slot, GameObject& parent) {
    for (Pending& pending : children) {
      const Written child = pending.child;
      // Content already taken is skipped, so a second slot of the same name stays empty.
      if (pending.placed || ReadText(child, "slot") != slot) continue;
      pending.placed = true;
      if (child.node->tag == "Slot"sv) {
        // A slot makes no object. The content from its scope goes under the slot's parent, and
        // marking it placed here keeps the outer list from placing it again.
        Place(child.scope->content, ReadText(child, "name"), parent);
        continue;
      }
      Merged merged;
      Merge(child, merged);
      const bool isInclude = child.node->tag == "Include"sv;
      const std::string_view name =
          isInclude ? ReadText(child, "template") : std::string_view(child.node->tag);
      // An include is named after the last part of its path, any other element after its tag; an
      // id or a "name" attribute replaces this in `Fill`.
      Fill(*GameObject::Create(std::string(name.substr(name.rfind('/') + 1)), parent), merged);
    }
  }

  void CheckRequired(const Component& component, const TemplateNode& node) const {
    const TypeInfo& type = *FindComponentType(component);
    for (const TypeInfo::Field& field : type.fields) {
      // Skips an inherited field hidden by a later one of the same name: lookups by name cannot
      // reach it, so no assignment could satisfy it.
      if (!field.required || type.FindField(field.name) != &field) continue;
      const bool given = std::ranges::any_of(_assignments, [&](const Assignment& assignment) {
        return assignment.component == &component && assignment.field == &field;
      });
      if (!given) node.Fail(type.name + " needs \"" + field.name + "\"");
    }
  }

  // Layers and queued values hold pointers to scopes, so a scope must stay in place while others
  // are added.
  std::deque<Scope> _scopes;
  std::deque<std::vector<Pending>> _pending;
  std::vector<Template> _included;
  std::deque<Assignment> _assignments;
  // Components this builder added, each with the element to blame if a required field is missing.
  std::vector<std::pair<Component*, const TemplateNode*>> _components;
  int _nesting = 0;
};

Ref<GameObject> Template::Instantiate(Ref<GameObject> parent) const {
  if (!_file) throw TemplateError("An empty template cannot be instantiated");
  return TemplateBuilder().Build(*_file, parent);
}

}  // namespace meridian
