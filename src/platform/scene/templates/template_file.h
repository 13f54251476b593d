#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/templates/template.h"

namespace meridian {

struct TypeInfo;

/// One element of a template or style file, as it is written.
struct TemplateNode {
  struct Attribute {
    std::string name;
    std::string text;
  };

  const std::string* Find(std::string_view name) const;
  [[noreturn]] void Fail(std::string_view message) const;
  /// The component that the tag names; null if it names none.
  const TypeInfo* FindType() const;

  const TemplateFile* file = nullptr;
  int line = 0;
  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<TemplateNode> children;
  /// Of a style or a template's root: every name that it, or anything in it, mentions after "$".
  std::set<std::string, std::less<>> parameters;
  /// What `FindType` found, once it has looked.
  mutable std::optional<const TypeInfo*> type;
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

/// Calls `visit` with each non-empty part between any of `separators`, without its surrounding
/// spaces.
template <class Visit>
void ForEachWord(std::string_view text, std::string_view separators, Visit&& visit) {
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of(separators), text.size());
    const std::string_view part = text.substr(0, end);
    if (const std::size_t first = part.find_first_not_of(' '); first != part.npos) {
      visit(part.substr(first, part.find_last_not_of(' ') - first + 1));
    }
    text.remove_prefix(std::min(end + 1, text.size()));
  }
}

/// The non-empty parts between any of `separators`, without their surrounding spaces.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators);
/// The items of a list that is written in an attribute.
std::vector<std::string> SplitList(std::string_view text);

}  // namespace meridian
