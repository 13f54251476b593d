/*
 * Parses template and style XML into trees of `TemplateNode`, which keep their file and line so
 * that a later `Fail` can point at the text. `ParseFile` serves both `Template::Parse` and
 * `Theme`, and a node refers to its file by raw pointer, so the tree lives only as long as its
 * `TemplateFile`. `Theme` indexes the nodes of its style files by name, and `FindStyle` and
 * `FindThemeColor` look there. `FindParameter` defines what a "$name" is, both when names are
 * collected and when values are put in.
 */
#include "platform/scene/templates/template_file.h"

#include <pugixml.hpp>

#include "foundation/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
namespace {

// Bounds the recursion in `Convert`. The root is at depth 0, so depth 64 still passes and 65
// fails.
constexpr int kMaxDepth = 64;

/// Turns offsets, which must come in rising order, into line numbers.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : _text(text) {}

  int At(std::ptrdiff_t offset) {
    for (; _offset < std::min(offset, std::ssize(_text)); ++_offset)
      _line += _text[_offset] == '\n';
    return _line;
  }

 private:
  std::string_view _text;
  std::ptrdiff_t _offset = 0;
  int _line = 1;
};

// Takes a node's line before going down to its children. This document order keeps the offsets
// rising, as `LineCounter` needs.
TemplateNode Convert(pugi::xml_node xml, const TemplateFile& file, LineCounter& lines, int depth) {
  TemplateNode node{&file, lines.At(xml.offset_debug()), xml.name()};
  // The default parse options drop comments, declarations and blank text, so what is left besides
  // elements is real text.
  if (xml.type() != pugi::node_element) node.Fail("stray text");
  if (depth > kMaxDepth) node.Fail("nested too deeply");
  for (const pugi::xml_attribute attribute : xml.attributes()) {
    // pugixml accepts repeated attributes. `Find` sees those added so far, so the second one fails
    // here.
    if (node.Find(attribute.name())) node.Fail(fmt::format("repeated \"{}\"", attribute.name()));
    node.attributes.push_back({attribute.name(), attribute.value()});
  }
  for (const pugi::xml_node child : xml.children()) {
    node.children.push_back(Convert(child, file, lines, depth + 1));
  }
  return node;
}

// Both arguments may be the same node: attributes and children are only read, and only
// `parameters` is written.
void CollectParameters(const TemplateNode& node, TemplateNode& definition) {
  for (const auto& attribute : node.attributes) {
    std::string_view rest = attribute.text;
    for (auto found = FindParameter(rest); !found.empty(); found = FindParameter(rest)) {
      definition.parameters.emplace(found.substr(1));
      // Both views lie in the same text, so the difference is the length up to the end of the
      // match. For "$a-$b", "-$b" is left after the first round.
      rest.remove_prefix(found.end() - rest.begin());
    }
  }
  for (const TemplateNode& child : node.children) CollectParameters(child, definition);
}

std::shared_ptr<TemplateFile> ParseFile(std::string_view xml, std::string path,
                                        std::shared_ptr<const AssetSource> source) {
  const auto file = std::make_shared<TemplateFile>(std::move(path), std::move(source));
  LineCounter lines(xml);
  // Lives only during the parse. `Convert` copies names and values into strings, so no node refers
  // to it afterwards.
  pugi::xml_document document;
  const auto result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) TemplateNode{file.get(), lines.At(result.offset)}.Fail(result.description());
  file->root = Convert(document.document_element(), *file, lines, 0);
  CollectParameters(file->root, file->root);
  return file;
}

/// The styles and colours of every file in "Styles".
class Theme {
 public:
  Theme() {
    const auto& assets = Engine::Get().GetAssetsDir();
    // With an error code, a missing folder gives an empty range instead of an exception.
    std::error_code missing;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(assets / "Styles", missing)) {
      if (entry.path().extension() != ".xml") continue;
      // The path is relative to the assets and has no extension, such as "Styles/dark/main",
      // because `AddFile` and `TemplateNode::Fail` add ".xml" themselves.
      RunGuarded([&] { AddFile(entry.path().lexically_relative(assets).replace_extension()); });
    }
  }

  /// By name, then by the tag that they are for.
  std::map<std::string, std::map<std::string, const TemplateNode*, std::less<>>, std::less<>>
      styles;
  // The text as written, starting with "#". `FindThemeColor` parses it at each lookup.
  std::map<std::string, std::string, std::less<>> colors;

 private:
  void AddFile(const std::string& path) {
    const std::string xml = Engine::Get().ReadAsset(path + ".xml").value_or("");
    // The file goes into `_files` before its nodes are indexed. `styles` points into it, and
    // growth of the vector moves only the shared pointers, not the nodes. If a later node fails,
    // those already indexed stay valid.
    for (TemplateNode& node : _files.emplace_back(ParseFile(xml, path, {}))->root.children) {
      const std::string* name = node.Find("name");
      const std::string* tag = node.Find("for");
      const std::string* value = node.Find("value");
      bool isNew = false;
      if (name && node.tag == "Style") {
        // `ParseFile` collected the names for the root only; each style needs its own set.
        CollectParameters(node, node);
        isNew = styles[*name].emplace(tag ? *tag : "", &node).second;
      } else if (name && value && value->starts_with('#') && node.tag == "Color") {
        isNew = colors.emplace(*name, *value).second;
      } else {
        node.Fail("expected a named Style, or a named Color with a \"#\" value");
      }
      // `emplace` leaves an existing entry alone, so the first definition stays in force when the
      // second one fails.
      if (!isNew) node.Fail("\"" + *name + "\" is defined twice");
    }
  }

  std::vector<std::shared_ptr<TemplateFile>> _files;
};

// Templates read through the engine, kept by path so that a later `Load` need not parse them
// again. Those found in a caller's source do not enter.
struct BuiltInTemplates {
  std::map<std::string, Template, std::less<>> byPath;
};

}  // namespace

// Null means that the attribute is absent, which differs from one with empty text. The pointer
// leads into this node.
const std::string* TemplateNode::Find(std::string_view name) const {
  for (const Attribute& attribute : attributes) {
    if (attribute.name == name) return &attribute.text;
  }
  return nullptr;
}

// Needs `file` to be set. The message reads like "Styles/main.xml:12: stray text".
void TemplateNode::Fail(std::string_view message) const {
  throw TemplateError(fmt::format("{}.xml:{}: {}", file->path, line, message));
}

const TypeInfo* TemplateNode::FindType() const {
  // The outer optional tells "not looked up yet" from "looked up, and no such component", so a
  // null result is remembered too.
  if (!type) type = FindComponentType(tag);
  return *type;
}

const TemplateNode* FindStyle(std::string_view name, std::string_view tag) {
  const auto& styles = Service<Theme>().styles;
  const auto named = styles.find(name);
  if (named == styles.end()) return nullptr;
  auto found = named->second.find(tag);
  if (found == named->second.end()) found = named->second.find("");
  return found == named->second.end() ? nullptr : found->second;
}

std::optional<Color> FindThemeColor(std::string_view name) {
  // Must come before the theme is asked for, since building it calls `Engine::Get`.
  if (!Engine::Exists()) return std::nullopt;
  const auto& colors = Service<Theme>().colors;
  const auto found = colors.find(name);
  return found == colors.end() ? std::nullopt : ParseColor(found->second);
}

// A "$" without a letter or underscore after it is plain text: "$5 for $item_2!" gives "$item_2".
// The result is a view into `text`, and callers use its position to cut the text.
std::string_view FindParameter(std::string_view text) {
  // Takes an unsigned char because `std::isalpha` is undefined for negative values, which bytes of
  // UTF-8 text can be.
  const auto isLetter = [](unsigned char c) { return std::isalpha(c) || c == '_'; };
  for (std::size_t at = text.find('$'); at != text.npos; at = text.find('$', at + 1)) {
    std::size_t end = at + 1;
    if (end == text.size() || !isLetter(text[end])) continue;
    while (end < text.size() && (isLetter(text[end]) || (text[end] >= '0' && text[end] <= '9'))) {
      ++end;
    }
    return text.substr(at, end - at);
  }
  return {};
}

std::vector<std::string> SplitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  ForEachWord(text, separators, [&](std::string_view word) { words.emplace_back(word); });
  return words;
}

std::vector<std::string> SplitList(std::string_view text) {
  // One "|" anywhere makes it the only separator, so items can hold spaces: "red wine|beer" gives
  // "red wine" and "beer", while "red wine" gives two items.
  return SplitWords(text, text.find('|') == text.npos ? " " : "|");
}

Template Template::Parse(std::string_view xml, std::string name,
                         std::shared_ptr<const AssetSource> source) {
  Template parsed;
  parsed._file = ParseFile(xml, std::move(name), std::move(source));
  return parsed;
}

Template Template::Load(std::string_view path, std::shared_ptr<const AssetSource> source) {
  const std::string name(path);
  // The caller's source comes first; a file that it lacks is looked for among the engine's assets.
  if (const auto xml = source ? source->Read(name + ".xml") : std::nullopt) {
    return Parse(*xml, name, std::move(source));
  }
  auto& loaded = Service<BuiltInTemplates>().byPath;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  const auto xml = Engine::Get().ReadAsset(name + ".xml");
  // A missing file gives an empty template and is not remembered, so the next call reads again. A
  // parse that throws leaves no entry either.
  return xml ? loaded.emplace(name, Parse(*xml, name)).first->second : Template();
}

std::string Template::GetPath() const { return _file ? _file->path : ""; }

const TemplateNode* Template::GetRoot() const { return _file ? &_file->root : nullptr; }

void Template::RejectRoot(GameObject& root, const std::type_info& wanted) const {
  // Comes first because `Fail` throws, and the object would otherwise be left behind.
  root.Destroy();
  _file->root.Fail("the root has no " + TypeName(wanted));
}

Template RequireTemplate(std::string_view path) {
  const Template found = Template::Load(path);
  if (!found) throw TemplateError(fmt::format("There is no template {}", path));
  return found;
}

}  // namespace meridian
