/*
 * Keeps an HTML page as a flat list of numbered nodes that can be searched, changed and written
 * back as HTML. Gumbo parses the text into a short-lived ParsedHtml, and Adopt copies that tree
 * into _nodes, parents before children, so the root element gets number 0. SetInnerHtml appends
 * new nodes and only unlinks the old ones, which keeps earlier numbers valid. Searching and
 * writing walk the child lists, and both setters raise the revision.
 */
#include "platform/web/page_dom.h"

#include <fmt/format.h>
#include <gumbo.h>

#include <algorithm>
#include <memory_resource>
#include <set>
#include <span>

namespace meridian {
namespace {

// Layout recurses over the tree and keeps much per node, so a hostile page is cut short.
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxNodes = 100'000;

const std::set<std::string_view> kVoidTags = {"area",  "base",   "br",    "col",  "embed",
                                              "hr",    "img",    "input", "link", "meta",
                                              "param", "source", "track", "wbr"};

/// A parse whose memory goes all at once; the parser's own clean-up would recurse without limit.
class ParsedHtml {
 public:
  /// With a `context` tag, the text is parsed as the content of such an element.
  ParsedHtml(std::string_view html, GumboTag context) {
    GumboOptions options = kGumboDefaultOptions;
    options.userdata = &_memory;
    // Memory comes from the arena, aligned for ordinary types as malloc would do it, and freeing
    // does nothing because the arena goes as a whole with this object. Names and text in the
    // output point into it, so Adopt has to copy them.
    options.allocator = [](void* memory, std::size_t size) {
      return static_cast<std::pmr::memory_resource*>(memory)->allocate(std::max<size_t>(size, 1));
    };
    options.deallocator = [](void*, void*) {};
    options.max_errors = 0;
    options.fragment_context = context;
    _output = gumbo_parse_with_options(&options, html.empty() ? "" : html.data(), html.size());
  }

  const GumboNode* GetRoot() const { return _output->root; }

 private:
  std::pmr::monotonic_buffer_resource _memory;
  GumboOutput* _output = nullptr;
};

std::span<void*> ItemsOf(const GumboVector& vector) { return {vector.data, vector.length}; }

std::string TagOf(const GumboElement& element) {
  // A tag that Gumbo does not know, such as my-box, is kept as a span, so a search for my-box
  // finds nothing.
  return element.tag == GUMBO_TAG_UNKNOWN ? "span" : gumbo_normalized_tagname(element.tag);
}

void WriteEscaped(std::string_view text, std::string& html) {
  for (const char c : text) {
    if (c == '&') {
      html += "&amp;";
    } else if (c == '<') {
      html += "&lt;";
    } else if (c == '"') {
      html += "&quot;";
    } else {
      html += c;
    }
  }
}

}  // namespace

PageDom::PageDom(std::string_view html) {
  Adopt(ParsedHtml(html, GUMBO_TAG_LAST).GetRoot(), kNone);
}

void PageDom::Adopt(const void* parsedNode, int parent) {
  const auto& parsed = *static_cast<const GumboNode*>(parsedNode);
  const bool isElement = parsed.type == GUMBO_NODE_ELEMENT;
  const bool isText = parsed.type == GUMBO_NODE_TEXT || parsed.type == GUMBO_NODE_WHITESPACE;
  const int depth = parent == kNone ? 0 : _nodes[parent].depth + 1;
  // Comments end here too, and a refused node takes its whole subtree with it. Depth 64 is still
  // kept and 65 is not. Nodes that were replaced still count towards kMaxNodes.
  if ((!isElement && !isText) || depth > kMaxDepth || _nodes.size() >= kMaxNodes) return;

  const int number = static_cast<int>(_nodes.size());
  if (parent != kNone) _nodes[parent].children.push_back(number);
  // This reference is good only until the recursion below, which can move _nodes, so the children
  // are given the number instead.
  Node& node = _nodes.emplace_back(Node{.parent = parent, .depth = depth});
  if (isText) {
    node.text = parsed.v.text.text;
    return;
  }
  node.tag = TagOf(parsed.v.element);
  for (const void* item : ItemsOf(parsed.v.element.attributes)) {
    const auto& attribute = *static_cast<const GumboAttribute*>(item);
    node.attributes[attribute.name] = attribute.value;
  }
  for (const void* child : ItemsOf(parsed.v.element.children)) Adopt(child, number);
}

const std::string* PageDom::FindAttribute(int node, const std::string& name) const {
  const auto& attributes = Get(node).attributes;
  const auto found = attributes.find(name);
  return found == attributes.end() ? nullptr : &found->second;
}

bool PageDom::Matches(int node, std::string_view selector) const {
  if (selector.starts_with('#')) {
    const std::string* id = FindAttribute(node, "id");
    return id && *id == selector.substr(1);
  }
  if (selector.starts_with('.')) {
    const std::string* classes = FindAttribute(node, "class");
    // The spaces on both sides make it match whole words: .box finds the class "tall box", but .bo
    // does not.
    const std::string word = " " + std::string(selector.substr(1)) + " ";
    return classes && (" " + *classes + " ").find(word) != std::string::npos;
  }
  // Text nodes have an empty tag, which an empty selector would otherwise match.
  return !selector.empty() && Get(node).tag == selector;
}

std::vector<int> PageDom::Select(std::string_view selector, int within) const {
  std::vector<int> found;
  for (const int child : Get(within).children) {
    // A child goes in before the matches below it, which gives document order. `within` itself is
    // not tested.
    if (Matches(child, selector)) found.push_back(child);
    std::ranges::copy(Select(selector, child), std::back_inserter(found));
  }
  return found;
}

std::string PageDom::GetText(int node) const {
  std::string text = Get(node).text;
  for (const int child : Get(node).children) text += GetText(child);
  return text;
}

std::string PageDom::GetInnerHtml(int node) const {
  std::string html;
  for (const int child : Get(node).children) Write(child, false, html);
  return html;
}

void PageDom::SetInnerHtml(int node, std::string_view html) {
  const ParsedHtml parsed(html, GUMBO_TAG_DIV);
  _nodes.at(node).children.clear();
  for (const void* child : ItemsOf(parsed.GetRoot()->v.element.children)) Adopt(child, node);
  ++_revision;
}

void PageDom::SetAttribute(int node, const std::string& name, std::string value) {
  // Write puts names out unescaped, so a name that would end the attribute or the tag is ignored,
  // without a new revision.
  if (name.empty() || name.find_first_of(" \t\n\"'<>/=") != std::string::npos) return;
  _nodes.at(node).attributes[name] = std::move(value);
  ++_revision;
}

std::string PageDom::ToHtml() const {
  std::string html = "<!DOCTYPE html>";
  Write(kRoot, true, html);
  return html;
}

void PageDom::Write(int number, bool numbered, std::string& html) const {
  const Node& node = Get(number);
  if (node.tag.empty()) return WriteEscaped(node.text, html);
  html += "<" + node.tag;
  // The number comes before the page's own attributes because an HTML parser keeps the first of
  // two with the same name.
  if (numbered) html += fmt::format(" {}=\"{}\"", kNumberAttribute, number);
  for (const auto& [name, value] : node.attributes) {
    html += " " + name + "=\"";
    WriteEscaped(value, html);
    html += '"';
  }
  html += '>';
  if (kVoidTags.contains(node.tag)) return;
  if (node.tag == "style" || node.tag == "script") {
    // HTML parsers do not decode entities inside these two, so escaping would change the script or
    // style itself.
    html += GetText(number);
  } else {
    for (const int child : node.children) Write(child, numbered, html);
  }
  html += "</" + node.tag + ">";
}

}  // namespace meridian
