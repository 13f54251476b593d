#pragma once

#include <forward_list>
#include <map>
#include <optional>
#include <span>

#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template_file.h"

// What the text of a template means in one use of it. Only the template builder needs this.
namespace meridian::templates {

struct Scope;

/// An element together with the use of a file or style in which it is being read.
struct Written {
  const TemplateNode* node;
  Scope* scope;
};

/// A text with its parameters filled in. It remembers where it was written, since that decides
/// what its ids mean. The text lives in the element, or in the scope that filled it in.
struct Value {
  const std::string* text;
  Written at;
};

/// A child object that waits for its slot.
struct Pending {
  Written child;
  bool placed = false;
};

/// One use of a template or style.
struct Scope {
  std::map<std::string, Ref<GameObject>, std::less<>> ids;
  std::map<std::string, Value, std::less<>> parameters;
  std::span<Pending> content;
  /// The texts that its parameters were put into.
  std::forward_list<std::string> texts;
};

/// Empty when the attribute mentions a parameter that is unset.
std::optional<Value> Substitute(const std::string& text, Written at);
/// Empty when the element lacks the attribute. It lives as long as the scope.
std::string_view ReadText(Written element, std::string_view attribute);
/// Whether the element passes its `if` and `unless`.
bool IsWanted(Written element);

class NodeValue : public FieldValue {
 public:
  /// With `isElement` the value is a whole `<Field>` or `<Item>` rather than an attribute.
  NodeValue(Value value, GameObject& self, bool isElement)
      : _value(value), _self(self), _isElement(isElement) {}
  /// An item of a list, which owns its text.
  NodeValue(std::string text, Written at, GameObject& self)
      : _value{nullptr, at}, _own(std::move(text)), _self(self), _isElement(false) {}

  static NodeValue OfElement(Written element, GameObject& self);

  const std::string& Text() const override { return _value.text ? *_value.text : _own; }
  const TemplateNode* Element() const override { return _isElement ? _value.at.node : nullptr; }
  GameObject& Self() const override { return _self; }
  void Fail(std::string_view message) const override { _value.at.node->Fail(message); }
  const std::shared_ptr<const AssetSource>& Source() const override {
    return _value.at.node->file->source;
  }

  std::vector<std::unique_ptr<FieldValue>> Items() const override;
  void ReadRecord(const TypeInfo& type, void* record) const override;
  Ref<GameObject> Object(std::string_view reference) const override;

 private:
  std::vector<Written> Children(std::string_view tag) const;

  Value _value;
  std::string _own;
  GameObject& _self;
  bool _isElement;
};

}  // namespace meridian::templates
