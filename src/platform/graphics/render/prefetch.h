#pragma once

#include <cstddef>

namespace meridian {

/// Asks the processor to fetch `size` bytes ahead of their use. The walks of a frame go from one
/// heap block to the next, and would otherwise spend most of their time waiting for each.
inline void Prefetch(const void* start, std::size_t size = 1) {
  constexpr std::size_t kLine = 64;
  const char* bytes = static_cast<const char*>(start);
  for (std::size_t offset = 0; offset < size; offset += kLine) __builtin_prefetch(bytes + offset);
}

}  // namespace meridian
