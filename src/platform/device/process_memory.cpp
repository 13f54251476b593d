/*
 * Reads the resident page count, the second number in Linux's statm, and scales it to bytes; an
 * unreadable file gives 0.
 */
#include "platform/device/process_memory.h"

#include <unistd.h>

#include <fstream>

namespace meridian {

std::int64_t GetResidentBytes() {
  std::int64_t totalPages = 0;
  std::int64_t residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * getpagesize();
}

}  // namespace meridian
