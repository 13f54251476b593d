#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace meridian {

/// A page's tree, as its scripts see and change it. Nodes are named by number and live as long as
/// the tree, also after a script has replaced them.
class PageDom {
 public:
  static constexpr int kNone = -1;
  static constexpr int kRoot = 0;
  /// In `ToHtml`, the attribute that carries each element's number.
  static constexpr const char* kNumberAttribute = "data-node";

  struct Node {
    /// Empty for text.
    std::string tag;
    std::string text;
    std::map<std::string, std::string> attributes;
    std::vector<int> children;
    int parent = kNone;
    int depth = 0;
  };

  explicit PageDom(std::string_view html);

  bool IsNode(int node) const { return node >= 0 && node < std::ssize(_nodes); }
  const Node& Get(int node) const { return _nodes.at(node); }
  /// Null when the element has none of that name.
  const std::string* FindAttribute(int node, const std::string& name) const;
  /// The elements that match "#id", ".class" or "tag", in document order.
  std::vector<int> Select(std::string_view selector, int within = kRoot) const;

  std::string GetText(int node) const;
  std::string GetInnerHtml(int node) const;
  void SetInnerHtml(int node, std::string_view html);
  void SetAttribute(int node, const std::string& name, std::string value);

  /// The whole page, for laying out.
  std::string ToHtml() const;
  /// Grows with every change.
  int GetRevision() const { return _revision; }

 private:
  void Adopt(const void* parsedNode, int parent);
  bool Matches(int node, std::string_view selector) const;
  void Write(int node, bool numbered, std::string& html) const;

  std::vector<Node> _nodes;
  int _revision = 0;
};

}  // namespace meridian
