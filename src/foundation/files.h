#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/option.h"

// Nothing here throws or logs. On failure `error`, when given, names the path
// and the reason.
namespace meridian {

Option<std::string> ReadFile(const std::filesystem::path& path, std::string* error = nullptr);

/// Some of a file's bytes: `size` of them from `offset` on, or fewer where the file ends.
struct FilePart {
  bool IsWhole() const { return offset == 0 && size == std::numeric_limits<uint64_t>::max(); }

  uint64_t offset = 0;
  uint64_t size = std::numeric_limits<uint64_t>::max();
};

Option<std::string> ReadFile(const std::filesystem::path& path, FilePart part,
                             std::string* error = nullptr);

/// Replaces the file through a temporary one, so that a reader or a crash finds
/// either the old content or the new. Missing folders are made. Only the user
/// may read the file. A durable write reaches the disk before it replaces the old
/// file, and its folder is flushed after, so that a power cut leaves one of the two.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                       std::string* error = nullptr);
[[nodiscard]] bool WriteFileDurably(const std::filesystem::path& path, std::string_view bytes,
                                    std::string* error = nullptr);

/// `WriteFileAtomically` on another thread, for a store that must not wait for the disk. One write
/// at a time, so the newest lands last.
class BackgroundWrite {
 public:
  /// Waits for the write before, whose outcome is lost unless `Finish` took it. The bytes are
  /// shared with the writing thread until `Finish`.
  void Start(std::filesystem::path path, std::shared_ptr<const std::string> bytes,
             bool isDurable = false);
  /// Waits for the write that was started last, unless `Finish` has taken it already: its error,
  /// or "" when it succeeded. Nothing when there is none.
  std::optional<std::string> Finish();
  /// Whether a write was started that `Finish` has not taken yet.
  bool IsPending() const { return _writing.valid(); }

 private:
  std::future<std::string> _writing;
};

/// Whether the folder takes a new file, and has room for a save. Missing folders are made.
[[nodiscard]] bool CanWriteIn(const std::filesystem::path& folder, std::string* error = nullptr);

/// Removes, at any depth, the temporary files of writes that a killed process never finished.
void RemoveUnfinishedWrites(const std::filesystem::path& folder);

bool FileExists(const std::filesystem::path& path);

/// Moves a damaged file out of the way, unchanged, to "NAME.damaged", or "NAME.damaged2" and so on
/// where earlier damage lies. The files beside it whose names add one of `companions` to its own
/// (a journal, say) move with it, under the same new name. Answers that name; `error`, when given,
/// says what could not be moved.
std::filesystem::path SetAsideDamaged(const std::filesystem::path& file,
                                      std::initializer_list<std::string_view> companions = {},
                                      std::string* error = nullptr);

class FolderLock;

/// Refuses a folder that is another user's, that others may write in, or whose own name is a link.
/// In a folder that the game made, held by `lock`, lets only its owner into it and everything in it
/// that its owner made: folders become 0700 and files 0600. It follows no link inside it, and
/// changes nothing in a folder that it did not make.
[[nodiscard]] bool RestrictToOwner(const std::filesystem::path& folder, const FolderLock& lock,
                                   std::string* error = nullptr);
/// From now on, the files and folders that this process makes are its user's alone.
void MakeNewFilesPrivate();

/// An exclusive hold on a folder, through the file ".lock" in it, until it is destroyed or its
/// process ends, however that ends.
class FolderLock {
 public:
  enum class Outcome { Taken, HeldElsewhere, Failed };

  FolderLock() = default;
  FolderLock(FolderLock&& other) noexcept
      : _file(std::exchange(other._file, -1)),
        _hasMadeFolder(std::exchange(other._hasMadeFolder, false)) {}
  FolderLock& operator=(FolderLock&& other) noexcept;
  ~FolderLock();

  /// Makes the folder when missing. Nothing else in it changes when another holds it. Fails, as
  /// `RestrictToOwner` refuses, on a folder that another user could change.
  Outcome Take(const std::filesystem::path& folder, std::string* error = nullptr);
  bool IsHeld() const { return _file >= 0; }
  /// Whether the game made the folder: it was missing or empty when a lock was first taken on it,
  /// which the lock then says. Not a folder that held other things, such as a home.
  bool HasMadeFolder() const { return _hasMadeFolder; }

 private:
  int _file = -1;
  bool _hasMadeFolder = false;
};

/// `root / relative` for a path from outside; empty when it is absolute, holds
/// "..", a backslash or a NUL, or names the root itself.
Option<std::filesystem::path> SafeJoin(const std::filesystem::path& root,
                                       std::string_view relative);

}  // namespace meridian
