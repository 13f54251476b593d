#include "app/allocator.h"

#include <gtest/gtest.h>

namespace meridian {
namespace {

TEST(AllocatorTest, AddsItsSettingsToThoseOfTheEnvironmentOnce) {
  const struct {
    std::string_view tunables;
    std::string_view settled;
  } cases[] = {
      {"", "glibc.malloc.tcache_count=0"},
      {"glibc.malloc.mxfast=0", "glibc.malloc.mxfast=0:glibc.malloc.tcache_count=0"},
      // Settled already, or given by whoever started the program: theirs stands.
      {"glibc.malloc.tcache_count=0", "glibc.malloc.tcache_count=0"},
      {"glibc.malloc.tcache_count=3:glibc.malloc.mxfast=0",
       "glibc.malloc.tcache_count=3:glibc.malloc.mxfast=0"},
      // A name that only begins like the setting's is another.
      {"glibc.malloc.tcache_count_x=1",
       "glibc.malloc.tcache_count_x=1:glibc.malloc.tcache_count=0"},
  };
  for (const auto& [tunables, settled] : cases) {
    EXPECT_EQ(WithAllocatorSettings(tunables), settled) << tunables;
  }
}

}  // namespace
}  // namespace meridian
