/*
 * Works out what template text means in one use of it. `Substitute` fills in parameters from the
 * scope, and `NodeValue` presents the result to field readers as a text, a list, a record or a
 * reference. A value carries the place where it was written, so that an id handed through a
 * parameter is still looked up in the scope it came from. Text that mentions an unset parameter
 * counts as not given.
 */
#include "platform/scene/templates/template_value.h"

#include <set>

namespace meridian::templates {

using namespace std::literals;
namespace {

std::optional<Value> Read(Written element, std::string_view attribute) {
  const std::string* text = element.node->Find(attribute);
  return text ? Substitute(*text, element) : std::nullopt;
}

}  // namespace

std::optional<Value> Substitute(const std::string& written, Written at) {
  std::string_view text = written;
  auto found = FindParameter(text);
  // Nothing to fill in, so the value points at the node's own text.
  if (found.empty()) return Value{&written, at};
  std::string filled;
  for (; !found.empty(); found = FindParameter(text)) {
    const auto parameter = at.scope->parameters.find(found.substr(1));
    // One unset parameter drops the whole text, even if others in it are set.
    if (parameter == at.scope->parameters.end()) return std::nullopt;
    // The text is nothing but this parameter, so its value passes through with its own origin.
    // With "$target" set to "#door", the id is sought where "#door" was written.
    if (found.size() == written.size()) return parameter->second;
    // With `who` set to "Ann", "Hi $who!" becomes "Hi Ann" here and leaves "!" for after the loop.
    // Inserted text is not searched for parameters again.
    filled.append(text.begin(), found.begin()).append(*parameter->second.text);
    text.remove_prefix(found.end() - text.begin());
  }
  filled += text;
  // A `forward_list` never moves its elements, so earlier values keep valid pointers as texts are
  // added.
  return Value{&at.scope->texts.emplace_front(std::move(filled)), at};
}

std::string_view ReadText(Written element, std::string_view attribute) {
  const auto value = Read(element, attribute);
  return value ? std::string_view(*value->text) : std::string_view();
}

bool IsWanted(Written element) {
  const auto holds = [&](std::string_view attribute) {
    const std::string_view text = ReadText(element, attribute);
    return !text.empty() && text != "false";
  };
  // `ReadText` is empty both for a missing attribute and for an unset parameter, so `Find` tells
  // them apart: no `if` passes, but `if="$big"` with `big` unset does not. Any other text than
  // "false" holds, even "0".
  return (!element.node->Find("if") || holds("if")) && !holds("unless");
}

NodeValue NodeValue::OfElement(Written element, GameObject& self) {
  // Static because the value keeps a pointer to it.
  static const std::string kNone;
  const Value value = Read(element, "value").value_or(Value{&kNone, element});
  // A value handed on whole by a parameter comes with the node where it was written. It then
  // counts as plain text, and this element's children are not read.
  return {value, self, value.at.node == element.node};
}

std::vector<std::unique_ptr<FieldValue>> NodeValue::Items() const {
  std::vector<std::unique_ptr<FieldValue>> items;
  for (std::string& word : SplitList(Text())) {
    // The words die with the loop, so each item takes its own text. It keeps the list's place, so
    // ids mean the same in it.
    items.push_back(std::make_unique<NodeValue>(std::move(word), _value.at, _self));
  }
  for (const Written& child : Children("Item")) {
    items.push_back(std::make_unique<NodeValue>(OfElement(child, _self)));
  }
  return items;
}

void NodeValue::ReadRecord(const TypeInfo& type, void* record) const {
  if (!_isElement) Fail("a record needs a Field or Item element");
  std::set<std::string> given;
  const auto set = [&](const std::string& name, const NodeValue& value) {
    const TypeInfo::Field* field = type.FindField(name);
    if (!field) value.Fail("unknown field \"" + name + "\"");
    field->read(record, value);
    given.insert(name);
  };
  const TemplateNode& node = *_value.at.node;
  for (const auto& [name, text] : node.attributes) {
    // On a `Field`, `name` says which outer field it fills; on an `Item` it is a field of the
    // record.
    if ((node.tag == "Field"sv && name == "name") || name == "if" || name == "unless") continue;
    // An attribute with an unset parameter is skipped, so a required field still counts as missing
    // below.
    if (const auto value = Substitute(text, _value.at)) set(name, {*value, _self, false});
  }
  for (const Written& child : Children("Field")) {
    set(std::string(ReadText(child, "name")), OfElement(child, _self));
  }
  for (const TypeInfo::Field& field : type.fields) {
    if (field.required && !given.contains(field.name)) Fail("\"" + field.name + "\" is missing");
  }
}

// In "#a/b", `a` is an id in the scope of the text and `b` a descendant of that object; "#./b"
// starts at `_self`. A lone "#" names nothing and fails.
Ref<GameObject> NodeValue::Object(std::string_view reference) const {
  if (reference.empty() || reference == "-") return {};
  if (!reference.starts_with('#')) Fail("a reference starts with \"#\"");
  Ref<GameObject> object;
  bool isLost = false;
  ForEachWord(reference.substr(1), "/", [&](std::string_view name) {
    // Without this, an unknown `a` in "#a/b" would leave `object` empty and `b` would be looked up
    // as an id.
    if (isLost) return;
    if (object) {
      object = object->FindDescendant(name);
    } else if (name == ".") {
      object = _self;
    } else if (const auto found = _value.at.scope->ids.find(name);
               found != _value.at.scope->ids.end()) {
      object = found->second;
    }
    isLost = !object;
  });
  if (!object) Fail("unknown reference \"" + std::string(reference) + "\"");
  return object;
}

std::vector<Written> NodeValue::Children(std::string_view tag) const {
  std::vector<Written> children;
  if (!_isElement) return children;
  for (const TemplateNode& node : _value.at.node->children) {
    // Checked before `IsWanted`, so a wrong tag fails even on an element that would be left out.
    if (node.tag != tag) node.Fail("expected " + std::string(tag));
    if (IsWanted({&node, _value.at.scope})) children.push_back({&node, _value.at.scope});
  }
  return children;
}

}  // namespace meridian::templates
