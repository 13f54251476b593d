/*
 * Checks how a frame log divides the main thread's processor time between a frame's own work and
 * its drawing. Each test steps logged frames in a window until something has happened, then has
 * Add sum the file and compares the result with another measured time, not with a fixed limit.
 */
#include "tools/drive/frame_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/ui_manager/loading_display_control.h"
#include "platform/graphics/image.h"
#include "platform/graphics/render/bitmap.h"
#include "platform/graphics/render/window.h"
#include "platform/graphics/render/window_loop.h"
#include "platform/io/http.h"
#include "tests/support/engine_test.h"
#include "tests/support/server_test.h"

namespace meridian::drive {
namespace {

/// The sums over a frame log of its frames' own work and of their drawing, in the main thread's
/// processor time.
struct Sums {
  double own = 0;
  double drawing = 0;
};

Sums Add(const std::filesystem::path& file) {
  Sums sums;
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string scene;
    int age = 0;
    double own = 0;
    double wholeDrawing = 0;
    int hasChanged = 0;
    int isAwaiting = 0;
    double megabytes = 0;
    double peak = 0;
    double drawing = 0;
    // Nine fields are read in order, but only the third and the last are summed. A line that is
    // too short fails the test without ending the loop; ADD_FAILURE is used because the fatal
    // assertions cannot stand in a function that returns a value.
    if (!(fields >> scene >> age >> own >> wholeDrawing >> hasChanged >> isAwaiting >> megabytes >>
          peak >> drawing)) {
      ADD_FAILURE() << "an odd line: " << line;
    }
    sums.own += own;
    sums.drawing += drawing;
  }
  return sums;
}

template <class Base>
class InWindow : public Base {
 protected:
  // This class's members are destroyed before its base's, so without this the window would go
  // while the engine still stood.
  ~InWindow() override { this->engine.reset(); }

  // The order of these members matters: the log is built from the path, and the loop from the
  // window.
  const std::filesystem::path file = this->config.dataDir / "frames";
  FrameLog log{file};
  Window window{"Test", PixelSize{180, 360}};
  WindowLoop loop{window};
};

using FrameLogTest = InWindow<EngineTest>;
using FrameLogServerTest = InWindow<ServerTest>;

// The cover readies the large picture that it hides before it fades: uploading it is drawing.
TEST_F(FrameLogTest, CountsTheUploadsUnderTheCoverAsDrawing) {
  const auto root = Build(R"(<Canvas><Image id="Beneath" fill="0"/></Canvas>)");
  const auto cover = Instantiate<LoadingDisplayControl>("Prefabs/LoadingDisplay");
  cover->Show({}, /*showLoading=*/false, /*withoutFade=*/true);
  loop.ShowFirstPicture();
  constexpr int kSide = 3000;
  const Bitmap white{kSide, kSide, std::vector<uint8_t>(kSide * kSide * Bitmap::kChannels, 255)};
  // Set only after the first picture is shown, so the upload of its 3000 x 3000 x 4 = 36,000,000
  // bytes falls into the frames that are logged.
  root->Find("Beneath")->GetComponent<Image>()->SetSprite(
      Sprite::Decode(white.EncodePng(), "large"));

  cover->Close();
  for (int frame = 0; cover->IsShowing(); ++frame) {
    // Ends the test if the cover never goes away.
    ASSERT_LT(frame, 900);
    log.Step(loop, kFrame);
  }
  const Sums sums = Add(file);
  EXPECT_LT(sums.own, sums.drawing) << "ms of the main thread's processor time";
}

// The game never waits for the server within a frame, as the driver does.
TEST_F(FrameLogServerTest, LeavesOutWaitingForTheServer) {
  Build(R"(<Canvas><Image color="#f00" fill="0"/></Canvas>)");
  loop.ShowFirstPicture();
  WriteContent("slow.txt", "late");
  // The first WriteContent starts a new server, so the delay is set, and the address read, only
  // after it.
  server->Control("server delay /slow.txt 1");
  std::optional<HttpResponse> answer;
  Service<HttpClient>().Send({.url = server->GetAddress() + "slow.txt"},
                             {Owner::App(), [&](const HttpResponse& done) { answer = done; }});
  for (int frame = 0; !answer; ++frame) {
    ASSERT_LT(frame, 10);
    log.Step(loop, kFrame);
  }
  ASSERT_TRUE(answer->IsOk());
  const double waiting =
      std::chrono::duration<double, std::milli>(Service<HttpClient>().GetWaitingTime()).count();
  // Counted as own work, the wait alone would bring the sum up to this figure.
  EXPECT_LT(Add(file).own, waiting) << "ms of the main thread's processor time";
}

}  // namespace
}  // namespace meridian::drive
