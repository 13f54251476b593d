/*
 * Reads entries of a zip archive, held in a file or in memory, through a table of libzip
 * functions. Opening gives null on failure. Lookups and reads take the archive's mutex, since they
 * share one zip handle. Failures inside a read travel as exceptions up to Archive::Read, which
 * logs them, marks the archive as damaged and returns nothing.
 */
#include "platform/io/archive.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/log.h"
#include "platform/io/zip_functions.h"

namespace meridian {
namespace {

// The most that one zip_fread is asked for, and so the step in which a result grows.
constexpr std::uint64_t kReadUnit = 512 * 1024;

/// Opens the source that `createSource` makes, and takes it over.
template <class F>
zip* OpenSource(const std::string& name, F createSource) {
  if (!Zip().isLoaded) return nullptr;
  zip_error_t error;
  Zip().zip_error_init(&error);
  zip_source_t* source = createSource(&error);
  zip* opened = source ? Zip().zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  if (!opened) {
    LogError("Cannot open the archive {}: {}", name, Zip().zip_error_strerror(&error));
    // A successful open takes the source over; after a failed one it still belongs to this
    // function. Freeing null does nothing.
    Zip().zip_source_free(source);
  }
  // The logged message belongs to the error object, so this must come after the log.
  Zip().zip_error_fini(&error);
  return opened;
}

using Entry = std::unique_ptr<zip_file_t, int (*)(zip_file_t*)>;

Entry OpenEntry(zip* archive, std::int64_t index) {
  Entry entry(Zip().zip_fopen_index(archive, index, 0), Zip().zip_fclose);
  if (!entry) throw std::runtime_error(Zip().zip_strerror(archive));
  return entry;
}

/// Reads on from the start of a stored entry to `offset`, where it cannot seek, as in a compressed
/// one, which inflates only from its start.
void SkipTo(zip* archive, std::int64_t index, Entry& entry, std::uint64_t offset) {
  if (offset == 0 ||
      Zip().zip_fseek(entry.get(), static_cast<zip_int64_t>(offset), SEEK_SET) == 0) {
    return;
  }
  // Opening afresh puts the position at byte 0, whatever the failed seek left behind.
  entry = OpenEntry(archive, index);
  std::string skipped(std::min(kReadUnit, offset), '\0');
  // An offset of 1200000 takes reads of at most 524288, 524288 and 151424 bytes into the same
  // buffer.
  while (offset > 0) {
    const zip_int64_t count = Zip().zip_fread(entry.get(), skipped.data(),
                                              std::min<std::uint64_t>(skipped.size(), offset));
    if (count < 0) throw std::runtime_error(Zip().zip_file_strerror(entry.get()));
    if (count == 0) throw std::runtime_error("it is not of its stated size");
    offset -= count;
  }
}

/// The stated size is not trusted: memory grows only with the bytes that really come. Only a read
/// of the whole entry can have its checksum compared.
std::string ReadFromZip(zip* archive, std::int64_t index, FilePart part) {
  zip_stat_t stated;
  if (Zip().zip_stat_index(archive, index, 0, &stated) != 0) {
    throw std::runtime_error(Zip().zip_strerror(archive));
  }
  // The loop below asks for at most one byte beyond the stated size, so this limit bounds the
  // memory as well.
  if (stated.size > Archive::kMaxEntryBytes) throw std::runtime_error("it is too large");
  Entry entry = OpenEntry(archive, index);
  // An offset past the end moves back to it, so the subtraction below cannot wrap: for 100 bytes
  // and offset 150, nothing is left to read.
  const std::uint64_t offset = std::min(part.offset, stated.size);
  SkipTo(archive, index, entry, offset);

  const bool isWhole = offset == 0 && part.size >= stated.size;
  const std::uint64_t size = std::min(part.size, stated.size - offset);
  std::string bytes;
  zip_int64_t count = 0;
  do {
    // Reading on past the end is what makes libzip compare the checksum.
    const std::size_t have = bytes.size();
    // A whole entry of 600000 bytes, if reads come in full, asks for 524288, then 75713 and gets
    // 75712, then 1 and gets 0, which ends the loop.
    const std::size_t wanted = std::min(kReadUnit, size - have + (isWhole ? 1 : 0));
    bytes.resize(have + wanted);
    count = Zip().zip_fread(entry.get(), bytes.data() + have, wanted);
    if (count < 0) throw std::runtime_error(Zip().zip_file_strerror(entry.get()));
    bytes.resize(have + count);
  } while (count > 0 && bytes.size() < size + (isWhole ? 1 : 0));
  // Catches an entry that ends early and, in a whole read, one whose extra byte did arrive.
  if (bytes.size() != size) throw std::runtime_error("it is not of its stated size");
  return bytes;
}

}  // namespace

std::string_view WithoutLeadingSlashes(std::string_view path) {
  // For an empty path or slashes alone the search gives npos, which min turns into the length, so
  // substr gives an empty result and does not throw.
  return path.substr(std::min(path.find_first_not_of('/'), path.size()));
}

std::shared_ptr<Archive> Archive::Open(const std::filesystem::path& file) {
  auto archive = std::make_shared<Archive>(file.string(), std::string());
  archive->_zip = OpenSource(archive->_name, [&](zip_error_t* error) {
    constexpr zip_int64_t kWholeFile = -1;
    return Zip().zip_source_file_create(file.c_str(), 0, kWholeFile, error);
  });
  return archive->_zip ? archive : nullptr;
}

std::shared_ptr<Archive> Archive::FromBytes(std::string bytes, std::string name) {
  auto archive = std::make_shared<Archive>(std::move(name), std::move(bytes));
  archive->_zip = OpenSource(archive->_name, [&](zip_error_t* error) {
    // The source reads _bytes in place and the 0 leaves their ownership here, so they must stay
    // unchanged while the handle is open.
    return Zip().zip_source_buffer_create(archive->_bytes.data(), archive->_bytes.size(), 0, error);
  });
  return archive->_zip ? archive : nullptr;
}

Archive::Archive(std::string name, std::string bytes)
    : _name(std::move(name)), _bytes(std::move(bytes)) {}

Archive::~Archive() {
  // Closes without writing anything, and before _bytes is destroyed.
  if (_zip) Zip().zip_discard(_zip);
}

bool Archive::Contains(std::string_view path) const {
  const std::lock_guard lock(_mutex);
  return Locate(path) >= 0;
}

std::optional<std::string> Archive::ReadStart(std::string_view path, std::size_t count) const {
  return Read(path, {0, count});
}

std::optional<std::string> Archive::Read(std::string_view path, FilePart part) const {
  const std::lock_guard lock(_mutex);
  const std::int64_t index = Locate(path);
  if (index < 0) return {};
  try {
    return ReadFromZip(_zip, index, part);
  } catch (const std::runtime_error& error) {
    LogError("Cannot read {} from the archive {}: {}", path, _name, error.what());
    // An entry that is too large or cannot be opened counts too, and the mark stays set.
    _isDamaged = true;
    return {};
  }
}

std::int64_t Archive::Locate(std::string_view path) const {
  // c_str() would be cut at a zero byte and might then name another entry, so such a path counts
  // as absent.
  if (!_zip || path.find('\0') != std::string_view::npos) return -1;
  return Zip().zip_name_locate(_zip, std::string(WithoutLeadingSlashes(path)).c_str(), 0);
}

}  // namespace meridian
