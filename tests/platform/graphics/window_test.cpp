#include "platform/graphics/window.h"

#include "platform/graphics/image.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/window_loop.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

class WindowTest : public EngineTest {
 protected:
  ~WindowTest() override { engine.reset(); }

  Window window{"Test", PixelSize{180, 360}};
};

TEST_F(WindowTest, OnlyAChangedFrameIsDrawn) {
  WindowLoop loop(window);
  const auto root = Build(R"(<Canvas><Image color="#f00" fill="0"/></Canvas>)");
  loop.Run(2);
  EXPECT_NEAR(root->GetSize().y, 1500, 0.01);
  EXPECT_EQ(window.GetEventToScreen().Apply(Vec2{10, 20}), Vec2(10, 340));

  auto& renderer = Service<Renderer>();
  EXPECT_FALSE(renderer.Present());
  root->GetComponentInChildren<Image>()->SetAlpha(0.5f);
  EXPECT_TRUE(renderer.Present());
  EXPECT_FALSE(renderer.Present());
}

}  // namespace
}  // namespace meridian
