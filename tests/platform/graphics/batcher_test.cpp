#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "platform/graphics/material.h"
#include "platform/graphics/render/batcher.h"
#include "platform/graphics/texture.h"

namespace meridian {
namespace {

// Corners on the edges of the cells and boxes beyond the area are the cases to get right, with
// grids of 16 by 16 cells and of many.
TEST(BoxGridTest, FindsTheLatestOverlapAsATestOfEveryBoxWould) {
  constexpr Vec2 kCell{10, 20};
  const Box area{{0, 0}, kCell * 16.0f};
  std::mt19937 random(7);
  const auto halfCells = [&random](float cell) {
    return static_cast<float>(std::uniform_int_distribution(-4, 36)(random)) * cell / 2;
  };
  for (int round = 0; round < 30; ++round) {
    BoxGrid grid;
    grid.Reset(area, std::array<size_t, 3>{256, 5000, 200'000}[round % 3]);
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

TEST(BatcherTest, ABatchWhosePiecesAreTheSameIsNotBuiltAgain) {
  const Box target{{0, 0}, {100, 100}};
  const auto quad = [](float x, Color color) {
    return Mesh::MakeQuad({x, 0, 10, 10}, {0, 0, 1, 1}, color);
  };
  const Material additive("Additive");
  Batcher batcher;
  const auto batch = [&](Color last) {
    batcher.Begin(target);
    const Batcher::State plain{.clip = target};
    const Batcher::State glowing{.material = &additive, .clip = target};
    batcher.Add(plain, quad(0, Color::White()), {}, Color::White());
    batcher.Add(glowing, quad(5, Color::White()), {}, Color::White());
    batcher.Add(plain, quad(50, last), {}, Color::White());
    batcher.Finish();
    return batcher.GetRebuiltCount();
  };
  // The third quad overlaps nothing after the first, so it joins the first's batch.
  EXPECT_EQ(batch(Color::White()), 2u);
  ASSERT_EQ(batcher.GetBatches().size(), 2u);
  EXPECT_EQ(batcher.GetBatches()[0].vertices.size(), 8u);
  EXPECT_TRUE(batcher.GetBatches()[0].isOpaque);
  EXPECT_FALSE(batcher.GetBatches()[1].isOpaque);
  const uint64_t digest = batcher.GetBatches()[0].digest;

  EXPECT_EQ(batch(Color::White()), 0u);
  EXPECT_EQ(batcher.GetBatches()[0].digest, digest);
  EXPECT_EQ(batch(Color::Black()), 1u);
  EXPECT_NE(batcher.GetBatches()[0].digest, digest);
  EXPECT_EQ(batcher.GetBatches()[0].vertices[4].color, (std::array<uint8_t, 4>{0, 0, 0, 255}));
}

// A part of the screen drawn again leaves out what an opaque upright quad hides in all of it, and
// only that.
TEST(BatcherTest, WhatAnOpaqueQuadHidesInEveryDamagedBoxIsLeftOut) {
  const Box target{{0, 0}, {100, 100}};
  const Box inside{{20, 20}, {30, 30}};
  const Box outside{{60, 60}, {70, 70}};
  const float turn = 0.1f;
  const Affine turned{{std::cos(turn), std::sin(turn)}, {-std::sin(turn), std::cos(turn)}, {2, -2}};
  const struct {
    const char* name;
    Color cover;
    Affine toPixels;
    std::vector<Box> region;
    size_t drawnQuads;
  } cases[] = {
      {"hidden", Color::White(), {}, {inside}, 1},
      {"seen through", {1, 1, 1, 0.5f}, {}, {inside}, 2},
      {"turned", Color::White(), turned, {inside}, 2},
      {"seen beside it", Color::White(), {}, {inside, outside}, 2},
      {"drawn whole", Color::White(), {}, {}, 2},
  };
  Batcher batcher;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    batcher.Begin(target);
    const Batcher::State plain{.clip = target};
    batcher.Add(plain, Mesh::MakeQuad({0, 0, 100, 100}, {0, 0, 1, 1}, Color::Black()), {},
                Color::White());
    batcher.Add(plain, Mesh::MakeQuad({10, 10, 40, 40}, {0, 0, 1, 1}, test.cover), test.toPixels,
                Color::White());
    batcher.Finish(test.region);
    size_t quads = 0;
    for (const Batcher::Batch& batch : batcher.GetBatches()) quads += batch.vertices.size() / 4;
    EXPECT_EQ(quads, test.drawnQuads);
  }
}

// A picture whose file can hold no pixel that is not opaque hides what lies under it before it is
// decoded, so that what it hides is never asked for; a file that may be seen through does not.
TEST(BatcherTest, APictureThatCannotBeSeenThroughHidesWhatIsUnderItBeforeItIsDecoded) {
  const Bitmap bitmap{4, 4, std::vector<uint8_t>(4 * 4 * Bitmap::kChannels, 255)};
  const std::string color = bitmap.EncodePng();
  // After the signature and the header's chunk.
  constexpr size_t kAfterHeader = 8 + 25;
  const std::string transparentColor = std::string(color).insert(
      kAfterHeader, std::string("\0\0\0\x06tRNS\0\0\0\0\0\0\0\0\0\0", 18));
  // Its frame's header is all that is read before the picture is decoded.
  const std::string jpeg("\xff\xd8\xff\xc0\0\x11\x08\0\x04\0\x04\x03\x01\x11\0", 15);
  const auto opened = [](std::string file, size_t start) {
    return Texture::Open(std::string_view(file).substr(0, start), [file] { return file; });
  };
  const struct {
    const char* name;
    std::shared_ptr<Texture> cover;
    bool hides;
  } cases[] = {
      {"colour", Texture::Decode(color), true},
      {"colour from its first bytes", opened(color, color.size() - 12), true},
      {"JPEG", Texture::Decode(jpeg), true},
      {"alpha", Texture::Decode(bitmap.EncodePng(/*withAlpha=*/true)), false},
      {"a transparent colour", Texture::Decode(transparentColor), false},
      {"first bytes that end before the pixels", opened(color, kAfterHeader), false},
  };
  const Box target{{0, 0}, {100, 100}};
  Batcher batcher;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ASSERT_TRUE(test.cover);
    batcher.Begin(target);
    batcher.Add({.clip = target}, Mesh::MakeQuad({0, 0, 100, 100}, {0, 0, 1, 1}, Color::Black()),
                {}, Color::White());
    batcher.Add({.texture = test.cover.get(), .clip = target},
                Mesh::MakeQuad({0, 0, 100, 100}, {0, 0, 1, 1}, Color::White()), {}, Color::White());
    EXPECT_EQ(test.cover->IsOpaque(), test.hides);
    EXPECT_EQ(batcher.GetPieces().size(), test.hides ? 1u : 2u);
  }
}

// A material that draws as having none does is taken for none, so that an opaque picture under it
// is drawn without blending and hides what lies under it; any other material may be seen through.
TEST(BatcherTest, AMaterialThatDrawsAsNoneLeavesAPictureOpaque) {
  Material tinted("Default");
  tinted.SetColor(Material::kMainColor, {1, 1, 1, 0.5f});
  const Material plain("Default");
  const Material additive("Additive");
  const struct {
    const char* name;
    const Material* material;
    bool isOpaque;
  } cases[] = {
      {"none", nullptr, true},
      {"the default's", &plain, true},
      {"the default's, tinted", &tinted, false},
      {"another", &additive, false},
  };
  const Box target{{0, 0}, {100, 100}};
  Batcher batcher;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    batcher.Begin(target);
    batcher.Add({.clip = target}, Mesh::MakeQuad({0, 0, 100, 100}, {0, 0, 1, 1}, Color::Black()),
                {}, Color::White());
    batcher.Add({.material = test.material, .clip = target},
                Mesh::MakeQuad({0, 0, 100, 100}, {0, 0, 1, 1}, Color::White()), {}, Color::White());
    batcher.Finish();
    EXPECT_EQ(batcher.GetPieces().size(), test.isOpaque ? 1u : 2u);
    EXPECT_EQ(batcher.GetBatches().back().isOpaque, test.isOpaque);
  }
}

}  // namespace
}  // namespace meridian
