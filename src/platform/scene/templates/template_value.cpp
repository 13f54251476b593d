#include "platform/scene/templates/template_value.h"

#include <set>

namespace meridian::templates {
namespace {

std::optional<Value> Read(Written element, std::string_view attribute) {
  const std::string* text = element.node->Find(attribute);
  return text ? Substitute(*text, element) : std::nullopt;
}

}  // namespace

std::optional<Value> Substitute(std::string_view text, Written at) {
  Value value{"", at};
  const std::size_t length = text.size();
  for (auto found = FindParameter(text); !found.empty(); found = FindParameter(text)) {
    const auto parameter = at.scope->parameters.find(found.substr(1));
    if (parameter == at.scope->parameters.end()) return std::nullopt;
    if (found.size() == length) return parameter->second;
    value.text.append(text.begin(), found.begin()).append(parameter->second.text);
    text.remove_prefix(found.end() - text.begin());
  }
  value.text += text;
  return value;
}

std::string ReadText(Written element, std::string_view attribute) {
  const auto value = Read(element, attribute);
  return value ? value->text : "";
}

bool IsWanted(Written element) {
  const auto holds = [&](std::string_view attribute) {
    const std::string text = ReadText(element, attribute);
    return !text.empty() && text != "false";
  };
  return (!element.node->Find("if") || holds("if")) && !holds("unless");
}

NodeValue NodeValue::OfElement(Written element, GameObject& self) {
  const Value value = Read(element, "value").value_or(Value{"", element});
  return {value, self, value.at.node == element.node};
}

std::vector<std::unique_ptr<FieldValue>> NodeValue::Items() const {
  std::vector<std::unique_ptr<FieldValue>> items;
  for (std::string& word : SplitList(Text())) {
    items.push_back(std::make_unique<NodeValue>(Value{std::move(word), _value.at}, _self, false));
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
    if ((node.tag == "Field" && name == "name") || name == "if" || name == "unless") continue;
    if (const auto value = Substitute(text, _value.at)) set(name, {*value, _self, false});
  }
  for (const Written& child : Children("Field")) {
    set(ReadText(child, "name"), OfElement(child, _self));
  }
  for (const TypeInfo::Field& field : type.fields) {
    if (field.required && !given.contains(field.name)) Fail("\"" + field.name + "\" is missing");
  }
}

Ref<GameObject> NodeValue::Object(std::string_view reference) const {
  if (reference.empty() || reference == "-") return {};
  if (!reference.starts_with('#')) Fail("a reference starts with \"#\"");
  Ref<GameObject> object;
  for (const std::string& name : SplitWords(reference.substr(1), "/")) {
    if (object) {
      object = object->FindDescendant(name);
    } else if (name == ".") {
      object = _self;
    } else if (_value.at.scope->ids.contains(name)) {
      object = _value.at.scope->ids.at(name);
    }
    if (!object) break;
  }
  if (!object) Fail("unknown reference \"" + std::string(reference) + "\"");
  return object;
}

std::vector<Written> NodeValue::Children(std::string_view tag) const {
  std::vector<Written> children;
  if (!_isElement) return children;
  for (const TemplateNode& node : _value.at.node->children) {
    if (node.tag != tag) node.Fail("expected " + std::string(tag));
    if (IsWanted({&node, _value.at.scope})) children.push_back({&node, _value.at.scope});
  }
  return children;
}

}  // namespace meridian::templates
