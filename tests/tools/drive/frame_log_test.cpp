#include "tools/drive/frame_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/ui_manager/loading_display_control.h"
#include "platform/graphics/image.h"
#include "platform/graphics/render/bitmap.h"
#include "platform/graphics/render/window.h"
#include "platform/graphics/render/window_loop.h"
#include "tests/support/engine_test.h"

namespace meridian::drive {
namespace {

class FrameLogTest : public EngineTest {
 protected:
  ~FrameLogTest() override { engine.reset(); }

  Window window{"Test", PixelSize{180, 360}};
};

// The cover readies the large picture that it hides before it fades: uploading it is drawing.
TEST_F(FrameLogTest, CountsTheUploadsUnderTheCoverAsDrawing) {
  const std::filesystem::path file = config.dataDir / "frames";
  FrameLog log(file);
  WindowLoop loop(window);
  const auto root = Build(R"(<Canvas><Image id="Beneath" fill="0"/></Canvas>)");
  const auto cover = Instantiate<LoadingDisplayControl>("Prefabs/LoadingDisplay");
  cover->Show({}, /*showLoading=*/false, /*withoutFade=*/true);
  loop.ShowFirstPicture();
  constexpr int kSide = 3000;
  const Bitmap white{kSide, kSide, std::vector<uint8_t>(kSide * kSide * Bitmap::kChannels, 255)};
  root->Find("Beneath")->GetComponent<Image>()->SetSprite(
      Sprite::Decode(white.EncodePng(), "large"));

  cover->Close();
  for (int frame = 0; cover->IsShowing(); ++frame) {
    ASSERT_LT(frame, 900);
    log.Step(loop, kFrame);
  }
  double own = 0;
  double drawing = 0;
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string scene;
    int age = 0;
    double frameOwn = 0;
    double wholeDrawing = 0;
    int hasChanged = 0;
    int isAwaiting = 0;
    double megabytes = 0;
    double peak = 0;
    double frameDrawing = 0;
    ASSERT_TRUE(fields >> scene >> age >> frameOwn >> wholeDrawing >> hasChanged >> isAwaiting >>
                megabytes >> peak >> frameDrawing)
        << line;
    own += frameOwn;
    drawing += frameDrawing;
  }
  EXPECT_LT(own, drawing) << "ms of the main thread's processor time";
}

}  // namespace
}  // namespace meridian::drive
