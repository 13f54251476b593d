#pragma once

#include <cstdint>

namespace meridian {

/// The memory that this process holds now.
std::int64_t GetResidentBytes();

}  // namespace meridian
