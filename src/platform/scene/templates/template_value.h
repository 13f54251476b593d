#pragma once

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
/// what its ids mean.
struct Value {
  std::string text;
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
};

/// Empty when the attribute mentions a parameter that is unset.
std::optional<Value> Substitute(std::string_view text, Written at);
std::string ReadText(Written element, std::string_view attribute);
/// Whether the element passes its `if` and `unless`.
bool IsWanted(Written element);

class NodeValue : public FieldValue {
 public:
  /// With `isElement` the value is a whole `<Field>` or `<Item>` rather than an attribute.
  NodeValue(Value value, GameObject& self, bool isElement)
      : _value(std::move(value)), _self(self), _isElement(isElement) {}

  static NodeValue OfElement(Written element, GameObject& self);

  const std::string& Text() const override { return _value.text; }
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
  GameObject& _self;
  bool _isElement;
};

}  // namespace meridian::templates
