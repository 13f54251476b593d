#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/scene/game_object.h"

namespace meridian {

/// A fault in a template. The message starts with its file and line.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The files of a downloaded bundle. What a template names is looked for in its own source first
/// and then among the built-in resources. Reads are safe on any thread.
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  /// The start of the file, at least `count` bytes of it where it has them, for a look at its
  /// header; nothing when it is absent.
  virtual std::optional<std::string> ReadStart(std::string_view path,
                                               [[maybe_unused]] std::size_t count) const {
    return Read(path);
  }
};

struct TemplateFile;
struct TemplateNode;

/// A parsed XML description of an object tree (docs/engine.md). Cheap to copy; may be empty.
class Template {
 public:
  Template() = default;

  /// `path` has no extension: "Prefabs/UIManager". Empty when there is no such file; throws
  /// `TemplateError` when it is not well-formed.
  static Template Load(std::string_view path, std::shared_ptr<const AssetSource> source = {});
  static Template Parse(std::string_view xml, std::string name = "inline",
                        std::shared_ptr<const AssetSource> source = {});

  explicit operator bool() const { return _file != nullptr; }
  std::string GetPath() const;
  /// For files that describe something other than objects. Null when empty.
  const TemplateNode* GetRoot() const;

  /// Builds the tree under `parent`, or as a root of the active scene. Throws `TemplateError`,
  /// and then leaves nothing behind.
  Ref<GameObject> Instantiate(Ref<GameObject> parent = {}) const;

  /// The same, answering the root's `T`, which it must have.
  template <class T>
  Ref<T> Instantiate(Ref<GameObject> parent = {}) const {
    const Ref<GameObject> root = Instantiate(parent);
    const Ref<T> component = root->GetComponent<T>();
    if (!component) RejectRoot(*root, typeid(T));
    return component;
  }

 private:
  friend class TemplateBuilder;

  [[noreturn]] void RejectRoot(GameObject& root, const std::type_info& wanted) const;

  std::shared_ptr<const TemplateFile> _file;
};

/// Loads a built-in template that must exist.
Template RequireTemplate(std::string_view path);

inline Ref<GameObject> Instantiate(std::string_view path, Ref<GameObject> parent = {}) {
  return RequireTemplate(path).Instantiate(parent);
}

template <class T>
Ref<T> Instantiate(std::string_view path, Ref<GameObject> parent = {}) {
  return RequireTemplate(path).template Instantiate<T>(parent);
}

/// A colour that a style file defines with `<Color name="gold" value="#c9a45c"/>`.
std::optional<Color> FindThemeColor(std::string_view name);
/// "#rgb", "#rrggbb", "#rrggbbaa", or a theme colour's name; either may end in "/alpha".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace meridian
