#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "platform/graphics/render/renderer.h"
#include "platform/graphics/render/window.h"
#include "platform/graphics/render/window_loop.h"
#include "tests/support/engine_test.h"
#include "tests/support/on_display.h"
#include "tests/support/window_pictures.h"

namespace meridian {
namespace {

class WindowContextLaterTest : public EngineTest {
 protected:
  ~WindowContextLaterTest() override { engine.reset(); }

  std::optional<Window> window;
};

// The game's window opens on one thread without GL, shows a picture that the processor drew while
// the graphics driver loads, and then makes a context of its own on the thread that draws.
TEST_F(WindowContextLaterTest, OnDisplayItShowsAPictureBeforeItsContextAndThenDrawsWithIt) {
  if (!CanUseDisplayHere()) {
    ASSERT_TRUE(RunOnDisplayElsewhere());
    return;
  }
  setenv("SDL_VIDEODRIVER", "x11", 1);
  constexpr PixelSize kSize{180, 360};
  std::jthread([&] {
    window.emplace("Test", kSize, /*isContextLater=*/true).LetGoOfContext();
    Window::EndThread();
  }).join();
  ASSERT_TRUE(window->CanShowPicture());

  Bitmap picture{kSize.width, kSize.height};
  for (int y = 0; y < kSize.height; ++y) {
    for (int x = 0; x < kSize.width; ++x) {
      picture.pixels.insert(picture.pixels.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                                   static_cast<uint8_t>(x ^ y), 255});
    }
  }
  EXPECT_FALSE(window->ShowPicture(Bitmap{2, 2, std::vector<uint8_t>(16, 255)})) << "another size";
  ASSERT_TRUE(window->ShowPicture(picture));
  EXPECT_EQ(ReadShownWindow(window->GetId()).pixels, picture.pixels);

  window->TakeContext();
  EXPECT_FALSE(window->CanShowPicture());
  EXPECT_FALSE(window->ShowPicture(picture));
  EXPECT_FALSE(SDL_GL_GetCurrentContext()) << "the context is the game's own, not SDL's";
  // Nothing is drawn with depth or stencil, whose buffers would each cost the window's size.
  for (const GLenum buffer : {GL_DEPTH, GL_STENCIL}) {
    GLint kind = -1;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, buffer,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &kind);
    EXPECT_EQ(kind, GL_NONE) << buffer;
  }
  WindowLoop loop(*window);
  Build(R"(<Canvas><Image color="#0f0" fill="0"/></Canvas>)");
  loop.ShowFirstPicture();
  EXPECT_TRUE(window->ShowsParts());
  const Bitmap shown = ReadShownWindow(window->GetId());
  ASSERT_EQ(shown.width, kSize.width);
  EXPECT_EQ(shown.GetPixel(0, 0), 0x00ff00ffu);
  EXPECT_EQ(shown.GetPixel(kSize.width - 1, kSize.height - 1), 0x00ff00ffu);
  EXPECT_EQ(ReadShownWindow().pixels, shown.pixels) << "the context draws into that window";
}

// The window's size is the server's at the time of the picture, not at its opening.
TEST_F(WindowContextLaterTest, OnDisplayAWindowResizedBeforeItsPictureShowsOneOfItsNewSize) {
  if (!CanUseDisplayHere()) {
    ASSERT_TRUE(RunOnDisplayElsewhere());
    return;
  }
  setenv("SDL_VIDEODRIVER", "x11", 1);
  window.emplace("Test", PixelSize{180, 360}, /*isContextLater=*/true);
  ASSERT_TRUE(window->CanShowPicture());
  window->Resize({240, 300});
  const PixelSize size = window->GetPixelSize();
  ASSERT_EQ(size, (PixelSize{240, 300}));
  Bitmap picture{size.width, size.height};
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      picture.pixels.insert(picture.pixels.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                                   static_cast<uint8_t>(x ^ y), 255});
    }
  }
  EXPECT_FALSE(window->ShowPicture(Bitmap{180, 360, std::vector<uint8_t>(180 * 360 * 4, 255)}))
      << "the size that it opened with";
  ASSERT_TRUE(window->ShowPicture(picture));
  EXPECT_EQ(ReadShownWindow(window->GetId()).pixels, picture.pixels);
}

// A window whose pixels have bits for opacity, as a compositing desktop reads them, shows its first
// picture opaque there too.
TEST_F(WindowContextLaterTest, OnDisplayAWindowWithOpacityShowsItsPictureOpaque) {
  if (!CanUseDisplayHere()) {
    ASSERT_TRUE(RunOnDisplayElsewhere());
    return;
  }
  setenv("SDL_VIDEODRIVER", "x11", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  const std::optional<unsigned long> visual = FindVisualOfDepth(32);
  ASSERT_TRUE(visual) << "the virtual display has one";
  SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, std::to_string(*visual).c_str());
  window.emplace("Test", PixelSize{180, 200}, /*isContextLater=*/true);
  SDL_ResetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  ASSERT_TRUE(window->CanShowPicture());
  ASSERT_TRUE(window->ShowPicture(Bitmap{180, 200, std::vector<uint8_t>(180 * 200 * 4, 200)}));
  EXPECT_TRUE(IsShownOpaque(window->GetId()));
}

}  // namespace
}  // namespace meridian
