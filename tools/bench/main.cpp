#include <benchmark/benchmark.h>

#include "app/allocator.h"

// The game's memory is measured with the allocator as the game itself settles it.
int main(int argc, char** argv) {
  meridian::SettleAllocator(argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
