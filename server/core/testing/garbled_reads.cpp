/*
 * Makes SQLite read a damaged page once, while the file on disk stays as it is. GarbleFirstRead
 * puts a wrapper around the default file system and sets the file name and seed in one shared
 * state. Open marks the main databases whose path ends with that name, and Read spoils a few bytes
 * in the buffer of the first fitting read of each. Other calls go on to the real file, but for
 * memory mapping, which is withheld.
 */
#include "server/core/testing/garbled_reads.h"

#include <sqlite3.h>

#include <cstring>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace meridian::server {
namespace {

// Read counts a file's pages by this size, whatever page size the database itself uses.
constexpr int64_t kPageSize = 4096;
/// The first page begins with the file's header; its own begins after it.
constexpr int64_t kFileHeaderSize = 100;
/// Enough of a page's own header for the check to find it wrong, whatever kind the page is.
constexpr int64_t kGarbledBytes = 8;

// One for the whole process. The mutex guards the name, the seed and the set of garbled files,
// which connections on several threads may reach.
struct Garbling {
  std::mutex mutex;
  std::string fileName;
  uint32_t seed = 0;
  /// The files whose page has been garbled once already.
  std::set<std::string> garbled;
  // Null until the first GarbleFirstRead, which takes it as the sign that the wrapper is not
  // registered yet.
  sqlite3_vfs* real = nullptr;
  sqlite3_vfs vfs{};
  sqlite3_io_methods methods{};
};

Garbling& Get() {
  // Static, because SQLite keeps pointers to the VFS and its methods after the registration, so
  // they must not move or go away.
  static Garbling garbling;
  return garbling;
}

/// Ours, followed in memory by the real file.
struct GarbledFile {
  // Must stay the first member: SQLite knows only a pointer to it, which Of casts back to the
  // whole.
  sqlite3_file base;
  std::string* path;  // Null for a file that reads soundly.
  // The real file's bytes begin right after this struct, in the room that szOsFile asks SQLite
  // for.
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

GarbledFile* Of(sqlite3_file* file) { return reinterpret_cast<GarbledFile*>(file); }
sqlite3_file* RealOf(sqlite3_file* file) { return Of(file)->Real(); }

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  sqlite3_file* real = RealOf(file);
  const int result = real->pMethods->xRead(real, buffer, amount, offset);
  GarbledFile* garbled = Of(file);
  // A failed or short read is passed on as it came, and the garbling waits for a later one.
  if (result != SQLITE_OK || !garbled->path) return result;
  Garbling& garbling = Get();
  const std::lock_guard lock(garbling.mutex);
  if (garbling.garbled.contains(*garbled->path)) return result;
  sqlite3_int64 size = 0;
  real->pMethods->xFileSize(real, &size);
  // At least one, so that the remainder below never divides by zero in a file smaller than a page.
  const int64_t pages = std::max<int64_t>(1, size / kPageSize);
  // The seed picks the page: seed 10 in a file of 16384 bytes, which has 4 pages, gives page 2,
  // beginning at byte 8192.
  const int64_t page = garbling.seed % pages;
  const int64_t start = page * kPageSize + (page == 0 ? kFileHeaderSize : 0);
  // The read must cover all eight bytes. For page 0 they lie at 100 to 107, so a read of the
  // 100-byte file header alone leaves the garbling for later.
  if (offset > start || offset + amount < start + kGarbledBytes) return result;
  auto* bytes = static_cast<unsigned char*>(buffer) + (start - offset);
  // Flipping every bit changes each byte, whatever it held.
  for (int64_t n = 0; n < kGarbledBytes; ++n) bytes[n] ^= 0xff;
  // Noted only once the bytes are spoiled; from then on this path reads soundly, until
  // GarbleFirstRead clears the set.
  garbling.garbled.insert(*garbled->path);
  return result;
}

int Close(sqlite3_file* file) {
  sqlite3_file* real = RealOf(file);
  const int result = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
  // Open allocated the path; deleting null is harmless for files that are not marked. The memory
  // of the file itself belongs to SQLite.
  delete Of(file)->path;
  return result;
}

// The rest passes the call on to the real file.
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  return RealOf(f)->pMethods->xWrite(RealOf(f), b, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 s) {
  return RealOf(f)->pMethods->xTruncate(RealOf(f), s);
}
int Sync(sqlite3_file* f, int flags) { return RealOf(f)->pMethods->xSync(RealOf(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* s) {
  return RealOf(f)->pMethods->xFileSize(RealOf(f), s);
}
int Lock(sqlite3_file* f, int l) { return RealOf(f)->pMethods->xLock(RealOf(f), l); }
int Unlock(sqlite3_file* f, int l) { return RealOf(f)->pMethods->xUnlock(RealOf(f), l); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out);
}
int FileControl(sqlite3_file* f, int op, void* argument) {
  return RealOf(f)->pMethods->xFileControl(RealOf(f), op, argument);
}
int SectorSize(sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); }
int DeviceCharacteristics(sqlite3_file* f) {
  return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f));
}
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return RealOf(f)->pMethods->xShmMap(RealOf(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return RealOf(f)->pMethods->xShmLock(RealOf(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { RealOf(f)->pMethods->xShmBarrier(RealOf(f)); }
int ShmUnmap(sqlite3_file* f, int remove) {
  return RealOf(f)->pMethods->xShmUnmap(RealOf(f), remove);
}
// Mapped pages would pass the reads by: none are given.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
  *out = nullptr;
  // Success with a null pointer makes SQLite fall back to xRead, and so to Read.
  return SQLITE_OK;
}
// Fetch hands out no pages, so there are none to give back.
int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  Garbling& garbling = *static_cast<Garbling*>(vfs->pAppData);
  GarbledFile* garbled = Of(file);
  garbled->path = nullptr;
  // SQLite closes a file only if its methods are set, so they stay null until the real file is
  // open.
  garbled->base.pMethods = nullptr;
  // The real VFS is passed, not the copy, whose pAppData has been replaced with ours.
  const int result = garbling.real->xOpen(garbling.real, name, garbled->Real(), flags, outFlags);
  if (result != SQLITE_OK) return result;
  const std::string path = name ? name : "";
  const std::lock_guard lock(garbling.mutex);
  // Journals are left alone, as only main databases are marked. An empty name would end every
  // path, so it is ruled out and marks none.
  if ((flags & SQLITE_OPEN_MAIN_DB) && !garbling.fileName.empty() &&
      path.ends_with(garbling.fileName)) {
    // Marked at opening: a connection opened before the name was set stays unmarked.
    garbled->path = new std::string(path);
  }
  garbled->base.pMethods = &garbling.methods;
  return SQLITE_OK;
}

}  // namespace

void GarbleFirstRead(std::string_view fileName, uint32_t seed) {
  Garbling& garbling = Get();
  const std::lock_guard lock(garbling.mutex);
  garbling.fileName = fileName;
  garbling.seed = seed;
  // Lets a file that was garbled under an earlier call be garbled once more.
  garbling.garbled.clear();
  // The wrapper is registered only once. A second time, the default found below would be the
  // wrapper itself, and Open would call itself without end.
  if (garbling.real) return;
  garbling.real = sqlite3_vfs_find(nullptr);
  if (!garbling.real) throw std::runtime_error("SQLite has no file system");
  // Copied whole, so that the functions not replaced here, such as those that delete files, remain
  // the real ones.
  garbling.vfs = *garbling.real;
  garbling.vfs.zName = "garbled";
  // SQLite allocates this much for each file: our part, and behind it the real file's.
  garbling.vfs.szOsFile = static_cast<int>(sizeof(GarbledFile)) + garbling.real->szOsFile;
  garbling.vfs.pAppData = &garbling;
  garbling.vfs.xOpen = Open;
  // Version 3 tells SQLite that the shared-memory and the fetch methods are present.
  garbling.methods = {.iVersion = 3,
                      .xClose = Close,
                      .xRead = Read,
                      .xWrite = Write,
                      .xTruncate = Truncate,
                      .xSync = Sync,
                      .xFileSize = FileSize,
                      .xLock = Lock,
                      .xUnlock = Unlock,
                      .xCheckReservedLock = CheckReservedLock,
                      .xFileControl = FileControl,
                      .xSectorSize = SectorSize,
                      .xDeviceCharacteristics = DeviceCharacteristics,
                      .xShmMap = ShmMap,
                      .xShmLock = ShmLock,
                      .xShmBarrier = ShmBarrier,
                      .xShmUnmap = ShmUnmap,
                      .xFetch = Fetch,
                      .xUnfetch = Unfetch};
  // As the default, it serves each connection opened from now on that names no other VFS.
  sqlite3_vfs_register(&garbling.vfs, /*makeDflt=*/1);
}

}  // namespace meridian::server
