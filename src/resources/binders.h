#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/files.h"
#include "platform/scene/routine.h"
#include "resources/manifest.h"

namespace meridian {

class Archive;
class AssetBundle;

/// Reads the files of one package by path, with or without a leading slash.
class BaseBinder {
 public:
  virtual ~BaseBinder() = default;

  /// Makes an installed partition readable. False when it cannot be.
  virtual bool Bind(const Partition& partition) = 0;
  /// The file's bytes; nothing when it is missing or empty. The routine may outlive the binder.
  virtual Task<std::optional<std::string>> LoadByte(std::string path) const = 0;
  /// The bundle that is the file `path`: nothing when the file is missing or empty, null when it
  /// is no bundle. The routine may outlive the binder.
  virtual Task<std::optional<std::shared_ptr<AssetBundle>>> LoadBundle(std::string path) const;
  /// Releases what `Bind` took.
  virtual void Disporse() = 0;
};

/// Several archives read as one. A copy keeps them open, and may be read on any thread.
struct ArchiveFileSystem {
  std::optional<std::string> Read(std::string_view path, FilePart part = {}) const;

  std::vector<std::shared_ptr<const Archive>> archives;
};

/// For "pak" and "ab" packages.
class ArchiveBinder : public BaseBinder {
 public:
  bool Bind(const Partition& partition) override;
  /// For an archive that ships inside the game.
  bool Bind(const std::filesystem::path& file);
  Task<std::optional<std::string>> LoadByte(std::string path) const override;
  void Disporse() override;

  /// What is bound now. Cue sheets keep a copy, so a sound outlasts the binder's release.
  const ArchiveFileSystem& GetArchiveFsBinder() const { return _files; }

 private:
  ArchiveFileSystem _files;
  /// Those of `_files` that were downloaded, and can be again.
  std::vector<std::shared_ptr<const Archive>> _downloaded;
};

/// For "dir" packages: fetches a file when it is first read and keeps it on the device.
class DirectoryBinder : public BaseBinder {
 public:
  /// The last partition bound is the one that is read.
  bool Bind(const Partition& partition) override;
  Task<std::optional<std::string>> LoadByte(std::string path) const override;
  /// One that is on the device already stays there, and is read from its file.
  Task<std::optional<std::shared_ptr<AssetBundle>>> LoadBundle(std::string path) const override;
  void Disporse() override;

 private:
  std::optional<Partition> _partition;
};

}  // namespace meridian
