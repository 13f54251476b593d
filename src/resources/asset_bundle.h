#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/scene/templates/template.h"

namespace meridian {

class Archive;

/// Templates and their pictures, stored as one file of a package (docs/content.md). A template
/// that was loaded from it keeps it alive.
class AssetBundle : public AssetSource, public std::enable_shared_from_this<AssetBundle> {
 public:
  /// Logs an error and gives null for bytes that are no bundle.
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::string bytes, std::string name);
  /// The same for a bundle kept on the device, which is read from its file as it is wanted, so
  /// that its pictures take no memory until they are decoded.
  static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& file);

  explicit AssetBundle(std::shared_ptr<const Archive> archive) : _archive(std::move(archive)) {}

  /// Empty when the bundle has no such template, or a malformed one, which is logged.
  Template LoadAsset(std::string_view assetName) const;
  std::optional<std::string> Read(std::string_view path) const override;
  std::optional<std::string> ReadStart(std::string_view path, std::size_t count) const override;

 private:
  std::shared_ptr<const Archive> _archive;
};

}  // namespace meridian
