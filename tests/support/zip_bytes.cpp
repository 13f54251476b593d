/*
 * Has libzip write an archive into memory and reads the finished bytes back.
 */
#include "tests/support/zip_bytes.h"

#include <zip.h>

namespace meridian {

std::string MakeZip(const std::map<std::string, std::string>& files, bool deflated) {
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  // zip_close releases the archive's reference to the source; this second one keeps the bytes
  // readable until zip_source_free.
  zip_source_keep(memory);
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
  for (const auto& [path, content] : files) {
    // The content is not copied, so `files` has to stay unchanged until zip_close has written it.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, path.c_str(), source, 0);
    zip_set_file_compression(archive, index, deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
  }
  zip_close(archive);

  zip_stat_t written;
  zip_source_stat(memory, &written);
  std::string bytes(written.size, '\0');
  zip_source_open(memory);
  zip_source_read(memory, bytes.data(), bytes.size());
  zip_source_close(memory);
  zip_source_free(memory);
  return bytes;
}

}  // namespace meridian
