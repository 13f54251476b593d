#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/graphics/gl/texture_store.h"
#include "platform/graphics/render/renderer.h"
#include "platform/graphics/render/window.h"
#include "platform/scene/templates/template.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

int CountTextures() {
  constexpr GLuint kHighestName = 10'000;
  int count = 0;
  for (GLuint name = 1; name <= kHighestName; ++name) count += glIsTexture(name);
  return count;
}

int CountGlObjects() {
  constexpr GLuint kHighestName = 10'000;
  int count = 0;
  for (GLuint name = 1; name <= kHighestName; ++name) {
    count += glIsTexture(name) + glIsBuffer(name) + glIsFramebuffer(name) + glIsVertexArray(name) +
             glIsProgram(name) + glIsShader(name);
  }
  return count;
}

class GlObjectsTest : public EngineTest {};

// The leak checker cannot see these: the context, which is never closed, still refers to them.
TEST_F(GlObjectsTest, ARendererLeavesNoneBehind) {
  Instantiate("Scenes/ThemeSheetScene");
  Engine::Get().Step(0.1f);
  {
    Renderer renderer;
    renderer.Capture();
    EXPECT_GT(CountGlObjects(), 0);
  }
  // A deleted program lasts for as long as it is in use.
  glUseProgram(0);
  EXPECT_EQ(CountGlObjects(), 0);
}

// The frame in which a picture goes often draws the screen that replaced it, so its copy is freed
// by the next frame; an upload, which needs the room, frees it at once.
TEST_F(GlObjectsTest, ThePictureOfAGoneTextureIsFreedByTheNextFrameOrAnUpload) {
  Window::RequireContext();
  TextureStore store;
  const int before = CountTextures();
  const auto upload = [&] {
    const auto texture = Texture::Create({2, 2, std::vector<uint8_t>(2 * 2 * Bitmap::kChannels)});
    store.Bind(texture.get());
    EXPECT_EQ(CountTextures(), before + 1);
  };

  upload();
  store.Trim();
  store.Collect();
  EXPECT_EQ(CountTextures(), before + 1);
  store.Trim();
  EXPECT_EQ(CountTextures(), before);

  upload();
  store.MakeRoom();
  EXPECT_EQ(CountTextures(), before);
}

// What the driver's memory holds of pictures, for finding what is alive at a peak.
TEST_F(GlObjectsTest, TheCensusCountsEachCopyWithItsLevelsAndOwners) {
  EXPECT_EQ(CountPictureBytes({5, 3}, /*isCoverage=*/false, 3), (5 * 3 + 2 * 1 + 1 * 1) * 4);
  EXPECT_EQ(CountPictureBytes({5, 3}, /*isCoverage=*/true, 1), 5 * 3);

  Window::RequireContext();
  TextureStore store;
  const auto plain =
      Texture::Create({4, 2, std::vector<uint8_t>(4 * 2 * Bitmap::kChannels)}, "plain");
  const auto coverage = Texture::CreateCoverage(16, 16);
  const auto file = Texture::Decode(
      Bitmap{64, 32, std::vector<uint8_t>(64 * 32 * Bitmap::kChannels)}.EncodePng(), "file");
  auto gone = Texture::Create({8, 8, std::vector<uint8_t>(8 * 8 * Bitmap::kChannels)}, "gone");
  const std::shared_ptr<Texture> alsoHeld = plain;
  for (Texture* texture : {plain.get(), coverage.get(), file.get(), gone.get()}) {
    store.Bind(texture);
  }
  gone.reset();
  store.Collect();

  const std::vector<PictureCopy> census = store.TakeCensus();
  ASSERT_EQ(census.size(), 4u);
  EXPECT_TRUE(std::ranges::is_sorted(census, std::greater(), &PictureCopy::bytes));
  const auto find = [&](std::string_view name) {
    return *std::ranges::find(census, name, &PictureCopy::name);
  };
  const PictureCopy mipmapped = find("file");
  EXPECT_EQ(mipmapped.size, (PixelSize{64, 32}));
  EXPECT_EQ(mipmapped.levels, 4);
  EXPECT_EQ(mipmapped.bytes, (64 * 32 + 32 * 16 + 16 * 8 + 8 * 4) * 4);
  EXPECT_EQ(find("plain").holders, 2);
  EXPECT_EQ(find("plain").bytes, 4 * 2 * 4);
  EXPECT_EQ(census.back().format, "RGBA8");
  const auto glyphs = std::ranges::find(census, "R8", &PictureCopy::format);
  ASSERT_NE(glyphs, census.end());
  EXPECT_EQ(glyphs->bytes, 16 * 16);
  EXPECT_EQ(find("(gone)").holders, 0);
  EXPECT_EQ(find("(gone)").bytes, 8 * 8 * 4);

  const std::string text = FormatPictureCensus(census);
  EXPECT_NE(text.find("in 4 pictures"), std::string::npos) << text;
  EXPECT_NE(text.find("64x32"), std::string::npos) << text;
}

}  // namespace
}  // namespace meridian
