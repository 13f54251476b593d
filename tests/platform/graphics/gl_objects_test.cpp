#include <GLES3/gl3.h>

#include "platform/graphics/render/renderer.h"
#include "platform/scene/templates/template.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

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

}  // namespace
}  // namespace meridian
