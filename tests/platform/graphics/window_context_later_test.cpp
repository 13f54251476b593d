#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/graphics/render/glx_window.h"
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

// A kind of drawing as the X server lists it: pairs of a property's name and value.
using Kind = std::vector<std::pair<uint32_t, uint32_t>>;

enum : uint32_t {
  kVisual = 0x800B,
  kDepth = 12,
  kStencil = 13,
  kSrgb = 0x20B2,
  kVisualType = 0x22,
};

/// A visual's kind: TrueColor, of the main level, double-buffered, for windows, RGBA, 8 bits of
/// red, green and blue, and no alpha, depth, stencil, accumulation, samples or sRGB.
Kind Plain(uint32_t visual) {
  return {{kVisual, visual},
          {kVisualType, 0x8002},
          {3, 0},
          {5, 1},
          {0x8010, 1},
          {0x8011, 1},
          {8, 8},
          {9, 8},
          {10, 8},
          {11, 0},
          {kDepth, 0},
          {kStencil, 0},
          {14, 0},
          {100001, 0},
          {kSrgb, 0}};
}

Kind With(Kind kind, uint32_t name, uint32_t value) {
  for (auto& [has, is] : kind) {
    if (has == name) is = value;
  }
  return kind;
}

/// In place of the property, one of no name.
Kind Without(Kind kind, uint32_t name) {
  for (auto& [has, is] : kind) {
    if (has == name) has = 0;
  }
  return kind;
}

std::vector<uint32_t> List(const std::vector<Kind>& kinds, size_t cut = 0) {
  std::vector<uint32_t> list;
  for (const Kind& kind : kinds) {
    for (const auto& [name, value] : kind) list.insert(list.end(), {name, value});
  }
  list.resize(list.size() - cut);
  return list;
}

// Of the server's kinds of drawing, the window takes the visual of one with nothing beside its
// colours, which draws them as they are given; the list is read no further than it goes.
TEST(PlainVisualTest, TakesTheKindWithNothingBesideItsColours) {
  const size_t pairs = Plain(0).size();
  struct Case {
    const char* what;
    std::vector<uint32_t> list;
    size_t pairsEach;
    std::optional<unsigned long> visual;
  };
  const Case cases[] = {
      {"the plainest", List({With(Plain(0x30), kDepth, 24), Plain(0x31), Plain(0x32)}), pairs,
       0x31},
      {"not one that encodes its colours", List({With(Plain(0x40), kSrgb, 1), Plain(0x41)}), pairs,
       0x41},
      {"none with nothing beside",
       List({With(Plain(0x50), kDepth, 16), With(Plain(0x51), kStencil, 8)}),
       pairs,
       {}},
      {"a property missing", List({Without(Plain(0x60), kVisualType), Plain(0x61)}), pairs, 0x61},
      {"a last kind cut short", List({With(Plain(0x70), kDepth, 24), Plain(0x71)}, 2), pairs, {}},
      {"no kinds", {}, pairs, {}},
      {"no properties", List({Plain(0x80)}), 0, {}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(GlxWindow::ChoosePlainVisual(test.list, test.pairsEach), test.visual) << test.what;
  }
}

}  // namespace
}  // namespace meridian
