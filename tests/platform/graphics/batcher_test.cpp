#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "platform/graphics/render/batcher.h"

namespace meridian {
namespace {

// Corners on the edges of the cells and boxes beyond the area are the cases to get right.
TEST(BoxGridTest, FindsTheLatestOverlapAsATestOfEveryBoxWould) {
  constexpr Vec2 kCell{10, 20};
  const Box area{{0, 0}, kCell * 16.0f};
  std::mt19937 random(7);
  const auto halfCells = [&random](float cell) {
    return static_cast<float>(std::uniform_int_distribution(-4, 36)(random)) * cell / 2;
  };
  for (int round = 0; round < 20; ++round) {
    BoxGrid grid;
    grid.Reset(area);
    std::vector<std::pair<Box, uint32_t>> added;
    for (int i = 0; i < 60; ++i) {
      Box box;
      box.Include({halfCells(kCell.x), halfCells(kCell.y)});
      box.Include({halfCells(kCell.x), halfCells(kCell.y)});
      std::optional<uint32_t> expected;
      for (const auto& [other, batch] : added) {
        if (other.Overlaps(box) && (!expected || batch > *expected)) expected = batch;
      }
      EXPECT_EQ(grid.FindLatestOverlap(box), expected) << "round " << round << ", box " << i;
      const auto batch = static_cast<uint32_t>(std::uniform_int_distribution(0, i / 3)(random));
      grid.Add(box, batch);
      added.emplace_back(box, batch);
    }
  }
}

}  // namespace
}  // namespace meridian
