/*
 * Wraps an archive, held in memory or read from a file, as a bundle that templates load from. A
 * null archive gives a null bundle, so `_archive` is set in those that the two factories make.
 * `BaseBinder::LoadBundle` builds on the virtual `LoadByte`, so a binder that supplies only the
 * bytes can open bundles too.
 */
#include "resources/asset_bundle.h"

#include "foundation/log.h"
#include "platform/io/archive.h"
#include "resources/binders.h"

namespace meridian {
namespace {

// Holds the read and the name itself and touches no binder, so it can finish after the binder is
// gone.
Task<std::optional<std::shared_ptr<AssetBundle>>> OpenBytes(Task<std::optional<std::string>> read,
                                                            std::string name) {
  auto bytes = co_await read;
  if (!bytes) co_return std::nullopt;
  co_return AssetBundle::LoadFromMemory(std::move(*bytes), std::move(name));
}

}  // namespace

Task<std::optional<std::shared_ptr<AssetBundle>>> BaseBinder::LoadBundle(std::string path) const {
  // A separate step, because as arguments of one call the move of `path` could come before this
  // copy.
  Task<std::optional<std::string>> read = LoadByte(path);
  return OpenBytes(std::move(read), std::move(path));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, std::string name) {
  auto archive = Archive::FromBytes(std::move(bytes), std::move(name));
  return archive ? std::make_shared<AssetBundle>(std::move(archive)) : nullptr;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& file) {
  auto archive = Archive::Open(file);
  return archive ? std::make_shared<AssetBundle>(std::move(archive)) : nullptr;
}

Template AssetBundle::LoadAsset(std::string_view assetName) const {
  // "/ui/box" is looked up as "ui/box.xml" but loaded as "ui/box".
  const std::string path(WithoutLeadingSlashes(assetName));
  // Loading alone would fall back on a built-in template of the same name.
  if (!_archive->Contains(path + ".xml")) return {};
  try {
    // `shared_from_this` needs a `shared_ptr` to own the bundle already, as both factories
    // arrange.
    return Template::Load(path, shared_from_this());
  } catch (const TemplateError& error) {
    LogError("{}", error.what());
    return {};
  }
}

std::optional<std::string> AssetBundle::Read(std::string_view path) const {
  return _archive->Read(path);
}

std::optional<std::string> AssetBundle::ReadStart(std::string_view path, std::size_t count) const {
  return _archive->ReadStart(path, count);
}

}  // namespace meridian
