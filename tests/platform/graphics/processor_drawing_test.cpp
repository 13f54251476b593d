/*
 * Checks that drawing batches on the processor gives nearly what the graphics card gives. Quads
 * are turned into batches by one shared batcher, and the same batches are drawn both ways and
 * compared channel by channel. As the span of batches does not own them, each case must finish
 * drawing before Batch is called again. Other tests check that DrawOnProcessor refuses some states
 * without touching the picture, and that the renderer's first picture matches its later capture of
 * the screen.
 */
#include <gtest/gtest.h>

#include <chrono>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/graphics/gl/device.h"
#include "platform/graphics/image.h"
#include "platform/graphics/material.h"
#include "platform/graphics/render/batcher.h"
#include "platform/graphics/render/processor_drawing.h"
#include "platform/graphics/render/renderer.h"
#include "platform/graphics/render/window.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/texture.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

constexpr PixelSize kTarget{40, 30};
/// Levels that the processor's drawing may differ from the card's by, in any channel.
constexpr int kTolerance = 3;

/// Straight alpha: a gradient under a checkerboard of two pixels, so that filtering shows, whose
/// opacity is `alpha` of its own.
Bitmap MakePicture(int width, int height, const std::function<int(int, int)>& alpha) {
  Bitmap bitmap{width, height};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Blocks of two by two pixels: (0, 0) and (1, 1) are dark, (2, 0) is light, (2, 2) dark
      // again.
      const bool isDark = (x / 2 + y / 2) % 2 == 0;
      // Runs from 0 in the first column to 255 in the last; with a width of 8, column 3 has 3 *
      // 255 / 7 = 109. The maximum keeps a picture one pixel wide from dividing by zero.
      bitmap.pixels.push_back(static_cast<uint8_t>(x * 255 / std::max(1, width - 1)));
      bitmap.pixels.push_back(isDark ? 40 : 220);
      bitmap.pixels.push_back(static_cast<uint8_t>(y * 255 / std::max(1, height - 1)));
      bitmap.pixels.push_back(static_cast<uint8_t>(alpha(x, y)));
    }
  }
  return bitmap;
}

int Opaque(int, int) { return 255; }

struct Quad {
  Texture* texture = nullptr;
  /// Corners in order around the edge, in the target's pixels, y up.
  std::array<Vec2, 4> corners;
  Rect uv{0, 0, 1, 1};
  Color color = Color::White();
  Box clip = Box::Everything();
};

// The order must match that of the texture coordinates in Batch, which pairs them by index.
std::array<Vec2, 4> Upright(float left, float bottom, float right, float top) {
  return {{{left, bottom}, {left, top}, {right, top}, {right, bottom}}};
}

class ProcessorDrawingTest : public EngineTest {
 protected:
  void SetUp() override { Window::RequireContext(); }

  std::span<const Batcher::Batch> Batch(std::span<const Quad> quads) {
    const Box target{{0, 0}, Vec2(kTarget.width, kTarget.height)};
    batcher.Begin(target);
    for (const Quad& quad : quads) {
      const Rect& uv = quad.uv;
      // For a `uv` of {-0.3, 0.2, 2.6, 3.1} the third corner gets (2.3, 3.3), so a repeating
      // picture is seen more than twice across.
      const std::array<Vec2, 4> uvs = {{{uv.x, uv.y},
                                        {uv.x, uv.y + uv.height},
                                        {uv.x + uv.width, uv.y + uv.height},
                                        {uv.x + uv.width, uv.y}}};
      std::array<Vertex, 4> vertices;
      for (size_t i = 0; i < 4; ++i) vertices[i] = {quad.corners[i], uvs[i], quad.color};
      batcher.Add({.texture = quad.texture, .clip = quad.clip.Intersect(target)}, vertices, {},
                  Color::White());
    }
    batcher.Finish();
    return batcher.GetBatches();
  }

  /// As the card draws into the window, bottom row first; turned top row first.
  Bitmap DrawOnCard(std::span<const Batcher::Batch> batches, Color background) {
    Device device;
    const auto target = RenderTexture::Create(kTarget.width, kTarget.height);
    device.DrawToTexture(batches, background, *target, /*isBottomRowFirst=*/true);
    Bitmap drawn;
    device.ReadPixels(*target, drawn);
    const size_t row = static_cast<size_t>(drawn.width) * Bitmap::kChannels;
    // Swaps row y with row height - 1 - y; with 160 bytes a row, the first pass exchanges the
    // first and the last 160 bytes. Stopping at half the height keeps the rows from being swapped
    // back.
    for (int y = 0; y < drawn.height / 2; ++y) {
      std::swap_ranges(drawn.pixels.begin() + y * row, drawn.pixels.begin() + (y + 1) * row,
                       drawn.pixels.end() - (y + 1) * row);
    }
    return drawn;
  }

  Batcher batcher;
};

/// The largest difference of a channel, and where it is.
std::string CompareWith(const Bitmap& drawn, const Bitmap& expected, int& worst) {
  worst = 0;
  std::string where;
  for (size_t i = 0; i < expected.pixels.size(); ++i) {
    const int difference = std::abs(drawn.pixels[i] - expected.pixels[i]);
    // Only a larger difference replaces the text, so it names the first place with the worst one
    // and stays empty for equal pictures.
    if (difference <= worst) continue;
    worst = difference;
    // At a width of 40, byte 170 is channel 2 of pixel 42, which is (2, 1).
    const size_t pixel = i / Bitmap::kChannels;
    where = fmt::format("channel {} of pixel ({}, {}): {} rather than {}", i % Bitmap::kChannels,
                        pixel % expected.width, pixel / expected.width, drawn.pixels[i],
                        expected.pixels[i]);
  }
  return where;
}

TEST_F(ProcessorDrawingTest, DrawsWhatTheCardDraws) {
  const auto small = Texture::Create(MakePicture(8, 6, Opaque));
  const auto seeThrough =
      Texture::Create(MakePicture(10, 10, [](int x, int y) { return (x + y) * 255 / 18; }));
  const auto repeating = Texture::Create(MakePicture(5, 4, [](int x, int) { return 90 + x * 40; }));
  repeating->SetWrap(TextureWrap::Repeat);
  // Decoded from a file with its smaller levels, as a picture shown small is.
  const std::shared_ptr<Texture> large =
      Sprite::Decode(MakePicture(128, 96, Opaque).EncodePng(), "large").GetTexture();
  // Drawn 27 pixels wide out of 128, it needs the smaller levels for the card to filter from.
  large->RequireMipmaps();

  struct Case {
    std::string name;
    std::vector<Quad> quads;
  };
  const Color tint{0.8f, 0.3f, 0.5f, 0.6f};
  // In the last case the upright quads have sides that pass exactly through pixel centres, and
  // neighbours share a side. Since the tint is see-through, a centre drawn by both quads or by
  // neither would differ from the card by far more than the tolerance.
  const Case cases[] = {
      {"a picture stretched larger", {{small.get(), Upright(1, 2, 38, 27)}}},
      {"a picture shown at less than half its size", {{large.get(), Upright(3, 4, 30, 24)}}},
      {"a see-through picture over an opaque one",
       {{small.get(), Upright(0, 0, 40, 30)}, {seeThrough.get(), Upright(5, 3, 33, 26), {}, tint}}},
      {"a tinted colour without a picture", {{nullptr, Upright(4, 6, 30, 20), {}, tint}}},
      {"a clip box",
       {{small.get(), Upright(0, 0, 40, 30), {}, Color::White(), {{5.4f, 3.6f}, {20.5f, 17}}}}},
      {"a repeating picture",
       {{repeating.get(), Upright(2, 2, 36, 28), {-0.3f, 0.2f, 2.6f, 3.1f}}}},
      {"quads whose sides fall on half pixels, side by side and turned",
       {{nullptr, Upright(3.5f, 2.5f, 12.5f, 9.5f), {}, tint},
        {nullptr, Upright(12.5f, 2.5f, 20.5f, 9.5f), {}, tint},
        {nullptr, Upright(3.5f, 9.5f, 20.5f, 15.5f), {}, tint},
        {seeThrough.get(), {{{22, 3}, {26.5f, 27.5f}, {38, 20}, {33.5f, 0.5f}}}, {}, tint}}},
  };
  const Color background{0.1f, 0.2f, 0.3f, 1};
  for (const Case& each : cases) {
    const std::span<const Batcher::Batch> batches = Batch(each.quads);
    Bitmap drawn{kTarget.width, kTarget.height};
    ASSERT_TRUE(DrawOnProcessor(batches, background, drawn)) << each.name;
    const Bitmap expected = DrawOnCard(batches, background);
    int worst = 0;
    const std::string where = CompareWith(drawn, expected, worst);
    EXPECT_LE(worst, kTolerance) << each.name << ": " << where;
  }
}

TEST_F(ProcessorDrawingTest, LeavesToTheCardWhatOnlyItCanDraw) {
  const auto picture = Texture::Create(MakePicture(8, 8, Opaque));
  const auto grey = Material::Create("Grey");
  const auto coverage = Texture::CreateCoverage(8, 8);
  const auto target = RenderTexture::Create(8, 8);
  const std::string file = MakePicture(8, 8, Opaque).EncodePng();
  const auto damaged = Texture::Open(file, [] { return std::string("no picture"); }, "damaged");
  // A missing texture would turn its case into a plain quad, which the processor can draw.
  ASSERT_TRUE(picture && grey && coverage && target && damaged);

  struct Case {
    std::string name;
    Batcher::State state;
  };
  const Case cases[] = {
      {"a shader of its own", {.texture = picture.get(), .material = grey.get()}},
      {"a mask", {.texture = picture.get(), .mask = MaskShape{.texture = picture.get()}}},
      {"glyphs", {.texture = coverage.get()}},
      {"a picture that a camera draws", {.texture = target.get()}},
      {"a picture that cannot be decoded", {.texture = damaged.get()}},
  };
  for (const Case& each : cases) {
    Batcher::Batch batch{.state = each.state};
    // Wide open, so that a refusal comes from the state under test and not from an empty clip.
    batch.state.clip = Box::Everything();
    batch.vertices = {{0, 0, 0, 0, {255, 255, 255, 255}},
                      {0, 8, 0, 1, {255, 255, 255, 255}},
                      {8, 8, 1, 1, {255, 255, 255, 255}},
                      {8, 0, 1, 0, {255, 255, 255, 255}}};
    // Filled with 7 so that a trace of the black background would show: refusing has to come
    // before anything is written.
    Bitmap drawn{8, 8, std::vector<uint8_t>(8 * 8 * 4, 7)};
    EXPECT_FALSE(DrawOnProcessor(std::span(&batch, 1), Color::Black(), drawn)) << each.name;
    EXPECT_EQ(drawn.pixels, std::vector<uint8_t>(8 * 8 * 4, 7)) << each.name;
  }
}

TEST_F(ProcessorDrawingTest, TheFirstPictureIsTheScreenInItsAreaWithBlackAround) {
  // The size of the area below, 73 - 13 by 104 - 4, so one pixel of the screen falls on one of the
  // window.
  engine->SetScreen({60, 100});
  const Ref<GameObject> root = Build(R"(<Canvas><Image color="#468" fill="0"/>
    <Image id="Figure" size="500" rotation="20" color="#ffffffcc"/></Canvas>)");
  root->FindDescendant("Figure")->GetComponent<Image>()->SetSprite(Sprite::Decode(
      MakePicture(64, 64, [](int x, int) { return x * 4; }).EncodePng(true), "figure"));
  Step();

  Renderer& renderer = Service<Renderer>();
  renderer.DecodeAhead();
  const PixelSize window{80, 110};
  // The margins all differ, 13 left, 7 right, 4 below and 6 above, so a shifted or flipped area is
  // noticed.
  const Box area{{13, 4}, {73, 104}};
  const std::optional<Bitmap> first = renderer.DrawFirstPicture(window, area);
  ASSERT_TRUE(first);
  ASSERT_EQ(PixelSize(first->width, first->height), window);
  // The picture decoded for it stays for the upload, which awaits it as it awaits any other.
  const auto figure =
      root->FindDescendant("Figure")->GetComponent<Image>()->GetSprite().GetTexture();
  // A deadline of now allows no waiting, so this holds only if the decoded picture is already
  // there.
  EXPECT_TRUE(figure->AwaitDecoding(std::chrono::steady_clock::now()));
  const Bitmap screen = renderer.Capture();
  int worst = 0;
  for (int y = 0; y < window.height; ++y) {
    for (int x = 0; x < window.width; ++x) {
      // The area counts from the bottom and GetPixel from the top: window row 6 is 103 from the
      // bottom, which is row 99 of the area and row 0 of the capture.
      const int fromBottom = window.height - 1 - y;
      const bool inArea = x >= 13 && x < 73 && fromBottom >= 4 && fromBottom < 104;
      // Alpha is the lowest byte, so the surround is opaque black.
      const uint32_t expected =
          inArea ? screen.GetPixel(x - 13, screen.height - 1 - (fromBottom - 4)) : 0x000000ff;
      const uint32_t drawn = first->GetPixel(x, y);
      for (const int shift : {0, 8, 16, 24}) {
        const int difference = std::abs(int(drawn >> shift & 0xff) - int(expected >> shift & 0xff));
        worst = std::max(worst, difference);
      }
    }
  }
  EXPECT_LE(worst, kTolerance);
}

}  // namespace
}  // namespace meridian
