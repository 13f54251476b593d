#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/templates/template.h"

namespace meridian {

/// One element of a template or style file, as it is written.
struct TemplateNode {
  struct Attribute {
    std::string name;
    std::string text;
  };

  const std::string* Find(std::string_view name) const;
  [[noreturn]] void Fail(std::string_view message) const;

  const TemplateFile* file = nullptr;
  int line = 0;
  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<TemplateNode> children;
  /// Of a style or a template's root: every name that it, or anything in it, mentions after "$".
  std::set<std::string, std::less<>> parameters;
};

struct TemplateFile {
  std::string path;
  std::shared_ptr<const AssetSource> source;
  TemplateNode root;
};

/// The style of that name for that tag, or else the one for any tag. Null if there is neither.
const TemplateNode* FindStyle(std::string_view name, std::string_view tag);

/// The first "$name" in `text`, with its "$"; empty if there is none.
std::string_view FindParameter(std::string_view text);

/// The non-empty parts between any of `separators`, without their surrounding spaces.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators);
/// The items of a list that is written in an attribute.
std::vector<std::string> SplitList(std::string_view text);

}  // namespace meridian
