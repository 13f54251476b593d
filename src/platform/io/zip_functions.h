#pragma once

#include <zip.h>

#include "platform/io/shared_libraries.h"

// clang-format off
#define MERIDIAN_ZIP_FUNCTIONS(EACH) \
  EACH(zip_discard) \
  EACH(zip_error_fini) \
  EACH(zip_error_init) \
  EACH(zip_error_strerror) \
  EACH(zip_fclose) \
  EACH(zip_file_strerror) \
  EACH(zip_fopen_index) \
  EACH(zip_fread) \
  EACH(zip_fseek) \
  EACH(zip_name_locate) \
  EACH(zip_open_from_source) \
  EACH(zip_source_buffer_create) \
  EACH(zip_source_file_create) \
  EACH(zip_source_free) \
  EACH(zip_stat_index) \
  EACH(zip_strerror)
// clang-format on

namespace meridian {

/// What the game calls of libzip. Linked, the library and the compression library that it brings
/// would load at every start, before the window can open.
struct ZipFunctions {
  MERIDIAN_FUNCTION_TABLE(MERIDIAN_ZIP_FUNCTIONS)
};

/// Loads the library at the first call, and logs an error if it cannot. Safe on any thread.
const ZipFunctions& Zip();

}  // namespace meridian
