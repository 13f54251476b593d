#include <GLES3/gl3.h>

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

}  // namespace
}  // namespace meridian
