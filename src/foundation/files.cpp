/*
 * Reads files whole or in part, replaces them through a temporary file and a rename, and guards a
 * folder with a lock and owner-only modes. The inner functions hand back a `std::error_code`,
 * which the public ones turn into a message with `Report`. `Replace` lies under both write
 * functions and under `CanWriteIn`, and `BackgroundWrite` runs one of those writes on another
 * thread. `FolderLock::Take` comes before `RestrictToOwner`, which learns from the lock whether
 * the game made the folder and may change its modes.
 */
#include "foundation/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "foundation/background.h"

namespace meridian {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMark = ".tmp";
// `mkostemp` needs these six at the end of the name and overwrites them in place.
// `RemoveUnfinishedWrites` relies on their number.
constexpr std::string_view kTemporaryLetters = "XXXXXX";
/// More than the preferences and a batch of the local server need.
constexpr size_t kProbeBytes = 256 << 10;

// To be called right after the failure, before another system call changes `errno`.
std::error_code LastError() { return {errno, std::generic_category()}; }

void Report(std::string* error, std::string_view verb, const fs::path& path, std::error_code code) {
  if (error) *error = fmt::format("Cannot {} {}: {}", verb, path.string(), code.message());
}

// The size from `fstat` only reserves memory; the end is where `read` returns 0, so a file that
// grows meanwhile, or one that is no regular file, is still read to its end. A read interrupted by
// a signal is tried again.
std::error_code ReadAll(int file, std::string& bytes) {
  if (struct stat status; fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
    bytes.reserve(status.st_size);
  }
  char buffer[1 << 16];
  while (const ssize_t count = read(file, buffer, sizeof buffer)) {
    if (count > 0) {
      bytes.append(buffer, static_cast<size_t>(count));
    } else if (errno != EINTR) {
      return LastError();
    }
  }
  return {};
}

// Grows the buffer by at most 64 KiB a step, so that a huge `part.size` takes no memory that the
// file does not fill. A part of 100000 bytes is read as 65536 and then 34464. A file that ends
// early gives fewer bytes and no error.
std::error_code ReadPart(int file, FilePart part, std::string& bytes) {
  constexpr uint64_t kUnit = 1 << 16;
  while (bytes.size() < part.size) {
    const size_t have = bytes.size();
    bytes.resize(have + std::min(kUnit, part.size - have));
    const ssize_t count = pread(file, bytes.data() + have, bytes.size() - have, part.offset + have);
    // Cuts the buffer back to what arrived; after a failed read that is the length from before, so
    // a retry continues at the right offset.
    bytes.resize(have + std::max<ssize_t>(count, 0));
    if (count == 0) break;
    if (count < 0 && errno != EINTR) return LastError();
  }
  return {};
}

// `write` may take only some of the bytes, so the loop goes on with the rest.
std::error_code WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(file, bytes.data(), bytes.size());
    if (count >= 0) {
      bytes.remove_prefix(static_cast<size_t>(count));
    } else if (errno != EINTR) {
      return LastError();
    }
  }
  return {};
}

// A rename is an entry in the folder, and flushing the file alone does not bring it to the disk.
// An empty path, the parent of a bare file name, means the current folder.
std::error_code FlushFolder(const fs::path& folder) {
  const int file = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return LastError();
  std::error_code code;
  if (fsync(file) != 0) code = LastError();
  close(file);
  return code;
}

// Readers of `path` find either the old content or the whole new one, never a half-written file.
// After an error before or at the rename, the old file is untouched.
std::error_code Replace(const fs::path& path, std::string_view bytes, bool isDurable = false) {
  std::error_code code;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), code);
  if (code) return code;

  // Lies beside its target because `rename` cannot cross file systems.
  std::string temporary = fmt::format("{}{}{}", path.string(), kTemporaryMark, kTemporaryLetters);
  const int file = mkostemp(temporary.data(), O_CLOEXEC);
  if (file < 0) return LastError();
  code = WriteAll(file, bytes);
  // Must come before the rename: otherwise a power cut could leave the new name on a file whose
  // bytes never reached the disk.
  if (isDurable && !code && fsync(file) != 0) code = LastError();
  // `close` can be the first to report a failed write, so its result counts, but it does not
  // replace an earlier error.
  if (close(file) != 0 && !code) code = LastError();
  if (!code) fs::rename(temporary, path, code);
  if (code) unlink(temporary.c_str());
  // If this fails, an error is returned although the new file is already in place.
  if (isDurable && !code) code = FlushFolder(path.parent_path());
  return code;
}

/// The folder, made when missing, if it is this user's own and nobody else may write in it, and its
/// own name is no link: what it holds cannot then be swapped by another user. -1 otherwise.
int OpenOwnFolder(const fs::path& folder, std::string_view verb, std::string* error) {
  std::error_code code;
  fs::create_directories(folder, code);
  if (code) {
    Report(error, verb, folder, code);
    return -1;
  }
  // `O_NOFOLLOW` concerns only the last step of the path; links further up are followed. The
  // checks below use the opened descriptor, so they judge the very folder that the caller goes on
  // to use.
  const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  std::string refusal;
  struct stat status{};
  if (opened < 0) {
    // Kept before `lstat`, which may change `errno`. The code for opening a link does not name the
    // cause plainly, so `lstat` finds out whether it was one.
    const std::error_code failure = LastError();
    struct stat link{};
    if (lstat(folder.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
      Report(error, verb, folder, failure);
      return -1;
    }
    refusal = "it is a symbolic link";
  } else if (fstat(opened, &status) != 0) {
    refusal = LastError().message();
  } else if (status.st_uid != geteuid()) {
    refusal = "it belongs to another user";
  } else if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    refusal = "others may write in it";
  }
  if (refusal.empty()) return opened;
  if (opened >= 0) close(opened);
  if (error) *error = fmt::format("Cannot {} {}: {}", verb, folder.string(), refusal);
  return -1;
}

constexpr std::string_view kLockFile = ".lock";
/// What the lock says of a folder that the game made, as opposed to one that it was given.
constexpr std::string_view kMadeMark = "made by the game\n";

/// Whether the open folder holds nothing.
bool IsEmptyFolder(int folder) {
  // `closedir` also closes the descriptor that it lists, so it gets a copy and `folder` stays open
  // for the caller. The copy shares its read position, so `folder` should be freshly opened.
  const int listed = dup(folder);
  DIR* listing = listed < 0 ? nullptr : fdopendir(listed);
  if (!listing) {
    if (listed >= 0) close(listed);
    // A folder that cannot be listed counts as not empty, so that `Take` does not mark it as made
    // by the game.
    return false;
  }
  bool isEmpty = true;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") {
      isEmpty = false;
      break;
    }
  }
  closedir(listing);
  return isEmpty;
}

/// Lets only the owner into what this user made below the open folder, at any depth. It follows
/// no link, and leaves alone what another user made.
void RestrictBelow(int folder) {
  const int listed = dup(folder);
  DIR* listing = listed < 0 ? nullptr : fdopendir(listed);
  if (!listing) {
    if (listed >= 0) close(listed);
    return;
  }
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat status{};
    if (fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        status.st_uid != geteuid()) {
      continue;
    }
    if (S_ISREG(status.st_mode)) {
      // A file keeps only the owner's read and write bits: 0755 becomes 0600, and 0444 becomes
      // 0400.
      const mode_t kept = status.st_mode & (S_IRUSR | S_IWUSR);
      // Not a link, as found just now; and nobody else may change the folder.
      if ((status.st_mode & 07777) != kept) fchmodat(folder, entry->d_name, kept, 0);
    } else if (S_ISDIR(status.st_mode)) {
      const int inner =
          openat(folder, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (inner < 0) continue;
      // A folder also keeps the owner's execute bit, without which it could not be entered: 0755
      // becomes 0700.
      if ((status.st_mode & 07777 & ~S_IRWXU) != 0) fchmod(inner, status.st_mode & S_IRWXU);
      RestrictBelow(inner);
      close(inner);
    }
  }
  closedir(listing);
}

}  // namespace

Option<std::string> ReadFile(const fs::path& path, std::string* error) {
  return ReadFile(path, FilePart{}, error);
}

Option<std::string> ReadFile(const fs::path& path, FilePart part, std::string* error) {
  std::string bytes;
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  std::error_code code;
  if (file < 0) {
    code = LastError();
  } else {
    // `ReadAll` reads from the start to the end, `ReadPart` from the part's offset.
    code = part.IsWhole() ? ReadAll(file, bytes) : ReadPart(file, part, bytes);
  }
  if (file >= 0) close(file);
  if (!code) return bytes;
  Report(error, "read", path, code);
  return {};
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string* error) {
  const std::error_code code = Replace(path, bytes);
  if (code) Report(error, "write", path, code);
  return !code;
}

bool WriteFileDurably(const fs::path& path, std::string_view bytes, std::string* error) {
  const std::error_code code = Replace(path, bytes, true);
  if (code) Report(error, "write", path, code);
  return !code;
}

void BackgroundWrite::Start(fs::path path, std::shared_ptr<const std::string> bytes,
                            bool isDurable) {
  // Waits for the write before, so that two writes of this object never overlap. Its result is
  // dropped here; a caller who wants it calls `Finish` first.
  Finish();
  _writing = StartInBackground([path = std::move(path), bytes = std::move(bytes), isDurable] {
    std::string error;
    const bool written = isDurable ? WriteFileDurably(path, *bytes, &error)
                                   : WriteFileAtomically(path, *bytes, &error);
    return written ? std::string() : error;
  });
}

// Gives `nullopt` when no write is pending, an empty string after a success, and otherwise the
// error's text.
std::optional<std::string> BackgroundWrite::Finish() {
  if (!_writing.valid()) return std::nullopt;
  return _writing.get();
}

bool CanWriteIn(const fs::path& folder, std::string* error) {
  // Named as a temporary file, so that it is cleared away if the process dies here.
  const fs::path probe = folder / fmt::format("probe{}{}", kTemporaryMark, kTemporaryLetters);
  // Goes through the same steps as a real write, with 256 KiB of zeros, so it also notices a full
  // disk or a folder that refuses a rename.
  const std::error_code code = Replace(probe, std::string(kProbeBytes, '\0'));
  unlink(probe.c_str());
  if (code) Report(error, "write in", folder, code);
  return !code;
}

// Must not run while a write is under way below `folder`, as its temporary file would go too. A
// missing folder or an error during the walk ends it quietly.
void RemoveUnfinishedWrites(const fs::path& folder) {
  std::error_code code;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                         code);
  for (; !code && entry != fs::end(entry); entry.increment(code)) {
    const std::string extension = entry->path().extension();
    // For "a.json.tmpQ1w2E3" the extension is ".tmpQ1w2E3", 4 + 6 characters long; a plain "a.tmp"
    // is left alone.
    if (extension.starts_with(kTemporaryMark) &&
        extension.size() == kTemporaryMark.size() + kTemporaryLetters.size()) {
      unlink(entry->path().c_str());
    }
  }
}

// False for a folder, and also when the path cannot be examined.
bool FileExists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

fs::path SetAsideDamaged(const fs::path& file, std::initializer_list<std::string_view> companions,
                         std::string* error) {
  // A name is free only if it is free for the companions too, so that the set stays together.
  // `symlink_status` makes a link that leads nowhere count as taken.
  const auto isTaken = [&](const std::string& name) {
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(name, ignored))) return true;
    return std::ranges::any_of(companions, [&](std::string_view companion) {
      return fs::exists(fs::symlink_status(name + std::string(companion), ignored));
    });
  };
  std::string kept;
  // Tries ".damaged", then ".damaged2", ".damaged3" and so on. If "save.damaged-log" exists,
  // "save" and its companion "-log" become "save.damaged2" and "save.damaged2-log".
  for (int n = 1; kept.empty() || isTaken(kept); ++n) {
    kept = file.string() + ".damaged" + (n == 1 ? "" : std::to_string(n));
  }
  // A missing file is passed over. A failure does not stop the other moves, and only the first is
  // reported, provided that `error` was empty on entry.
  const auto move = [&](std::string_view companion) {
    const fs::path from = file.string() + std::string(companion);
    std::error_code failure;
    if (!fs::exists(fs::symlink_status(from, failure))) return;
    fs::rename(from, kept + std::string(companion), failure);
    if (failure && error && error->empty()) {
      *error = fmt::format("{} was not set aside: {}", from.string(), failure.message());
    }
  };
  move("");
  for (std::string_view companion : companions) move(companion);
  return kept;
}

bool RestrictToOwner(const fs::path& folder, const FolderLock& lock, std::string* error) {
  const int opened = OpenOwnFolder(folder, "protect", error);
  if (opened < 0) return false;
  // A home or a system folder given by mistake keeps its modes; what the game makes in it is its
  // user's alone all the same.
  if (!lock.HasMadeFolder()) {
    close(opened);
    return true;
  }
  // What the owner may do stays as it is, so that a folder made read-only stays so.
  struct stat status{};
  // Calls `fchmod` only when there are bits to remove: 0755 becomes 0700, while 0500 is left as it
  // is.
  if (fstat(opened, &status) == 0 && (status.st_mode & 07777 & ~S_IRWXU) != 0 &&
      fchmod(opened, status.st_mode & S_IRWXU) != 0) {
    Report(error, "protect", folder, LastError());
    close(opened);
    return false;
  }
  RestrictBelow(opened);
  close(opened);
  return true;
}

// Applies to the whole process and to what it creates from then on: a file asked for with 0666
// gets 0600. Existing files keep their modes.
void MakeNewFilesPrivate() { umask(S_IRWXG | S_IRWXO); }

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (_file >= 0) close(_file);
    // The other lock is left with -1, so its destructor does not close the file and with it
    // release the lock that moved here.
    _file = std::exchange(other._file, -1);
    _hasMadeFolder = std::exchange(other._hasMadeFolder, false);
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (_file >= 0) close(_file);
}

// Lets go of any lock held before, so taking the same folder again does not collide with itself.
// The lock lasts as long as `_file` stays open.
FolderLock::Outcome FolderLock::Take(const fs::path& folder, std::string* error) {
  *this = FolderLock();
  const int opened = OpenOwnFolder(folder, "lock", error);
  if (opened < 0) return Outcome::Failed;
  // Missing before, it is empty now.
  const bool isEmpty = IsEmptyFolder(opened);
  // Made only after the folder was checked for emptiness, since this file itself would fill it.
  const int file =
      openat(opened, kLockFile.data(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  close(opened);
  if (file < 0) {
    Report(error, "lock", folder, LastError());
    return Outcome::Failed;
  }
  // Not a lock of a record, which would be shared by the threads of this process.
  while (flock(file, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // Separates a lock that someone else holds from a real failure, so that the caller can tell
    // them apart.
    const bool isHeld = errno == EWOULDBLOCK;
    Report(error, "lock", folder, LastError());
    close(file);
    return isHeld ? Outcome::HeldElsewhere : Outcome::Failed;
  }
  // Stored before the mark is written, so that resetting the object on a failure below closes the
  // file and releases the lock.
  _file = file;
  std::string said;
  if (isEmpty) {
    if (ftruncate(file, 0) != 0 || pwrite(file, kMadeMark.data(), kMadeMark.size(), 0) !=
                                       static_cast<ssize_t>(kMadeMark.size())) {
      Report(error, "lock", folder, LastError());
      *this = FolderLock();
      return Outcome::Failed;
    }
    said = kMadeMark;
  } else {
    // On later runs the lock file itself keeps the folder from being empty, so the mark is read
    // back instead. A short or failed read gives a shorter string, which does not match.
    said.resize(kMadeMark.size());
    said.resize(
        static_cast<size_t>(std::max<ssize_t>(pread(file, said.data(), said.size(), 0), 0)));
  }
  _hasMadeFolder = said == kMadeMark;
  return Outcome::Taken;
}

// Works on the text alone, so the file need not exist. "./a//b" gives "a/b" below `root`.
Option<fs::path> SafeJoin(const fs::path& root, std::string_view relative) {
  // The length is given because a plain literal would end at its NUL.
  constexpr std::string_view kForbidden("\\\0", 2);
  const fs::path path(relative);
  if (path.is_absolute() || relative.find_first_of(kForbidden) != relative.npos) return {};
  // Checked before normalizing, which would turn "a/../b" into "b" and hide the step.
  for (const fs::path& step : path) {
    if (step == "..") return {};
  }
  const fs::path normal = path.lexically_normal();
  // An empty path or "." would name `root` itself, not something in it.
  if (normal.empty() || normal == ".") return {};
  return root / normal;
}

}  // namespace meridian
