/*
 * Plays movies through the component as a user interface would, comparing captured pictures and
 * the mixed sound, and then opens movie bytes directly with the video decoder. The component tests
 * follow the status from Ready to PlayEnd, also for files that are no movies. The decoder tests
 * cover refused dimensions and lengths, and damaged data.
 */
#include "platform/media/movie_player.h"

#include <cstdlib>

#include "foundation/files.h"
#include "platform/graphics/render/renderer.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

using Status = MoviePlayer::Status;

class MoviePlayerTest : public EngineTest {
 protected:
  static Ref<MoviePlayer> Show(const std::string& path) {
    return Build(R"(<Canvas><MoviePlayer fill="0" path=")" + path + R"("/></Canvas>)")
        ->GetComponentInChildren<MoviePlayer>();
  }

  static std::vector<uint8_t> Look() { return Service<Renderer>().Capture().pixels; }

  // Gives the highest sample, not the greatest magnitude, of kMixRate samples, which in stereo is
  // half a second.
  static float Loudness() {
    std::vector<float> mix(kMixRate);
    Service<AudioMixer>().Render(mix);
    return std::ranges::max(mix);
  }
};

TEST_F(MoviePlayerTest, PlaysPausesAndEndsWithItsSound) {
  Service<AudioMixer>().EnableReadBack();
  const auto player = Show("Movie/opening.usm");
  EXPECT_EQ(player->GetStatus(), Status::Ready);
  player->Play();
  Advance(2);
  const auto early = Look();
  EXPECT_GT(Loudness(), 0.05f);

  player->Pause(true);
  Advance(60);
  // A pause must freeze the picture and silence the sound completely, however long it lasts.
  EXPECT_TRUE(Look() == early);
  EXPECT_EQ(Loudness(), 0);

  player->Pause(false);
  Advance(0.2f);
  EXPECT_FALSE(Look() == early);
  EXPECT_TRUE(StepUntil([&] { return player->GetStatus() == Status::PlayEnd; }, 60));
}

TEST_F(MoviePlayerTest, WhatIsNoMovieIsLoggedAndEndsAtOnce) {
  // A missing file, a sound bank and a JSON file. Each must still reach PlayEnd, so that whoever
  // waits for the end of the movie is not left waiting.
  for (const char* path : {"Movie/missing.usm", "Sounds/BUILDIN_SE.awb", "sprites.json"}) {
    ExpectError(path);
    const auto player = Show(path);
    player->Play();
    Step(2);
    EXPECT_EQ(player->GetStatus(), Status::PlayEnd);
  }
}

TEST_F(MoviePlayerTest, AnAbsurdlyLargeOrLongMovieIsRefused) {
  // Has the ffmpeg program make a movie of two frames, so it must be installed. Each call
  // overwrites the same file.
  const auto opens = [this](const char* shape) {
    const auto file = config.dataDir / "movie.mkv";
    const std::string command =
        fmt::format("ffmpeg -v error -y -f lavfi -i color={} -frames:v 2 -c:v mjpeg '{}'", shape,
                    file.string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return VideoDecoder::Open(std::make_shared<const std::string>(*ReadFile(file))) != nullptr;
  };
  EXPECT_TRUE(opens("size=16x16:rate=1"));
  EXPECT_FALSE(opens("size=4200x4200:rate=1"));
  // One frame in 5000 seconds makes two frames last 10,000 seconds, although the file is tiny.
  EXPECT_FALSE(opens("size=16x16:rate=1/5000"));
}

TEST_F(MoviePlayerTest, ADamagedMovieStopsGivingPictures) {
  std::string bytes = engine->ReadAsset("Movie/LEVELUP_add_320.usm").value();
  bytes.resize(bytes.size() / 2);
  // Half of the file is cut off, and in the second half of the rest every 97th byte is
  // overwritten. The first quarter stays whole, so the movie still opens.
  for (std::size_t i = bytes.size() / 2; i < bytes.size(); i += 97) bytes[i] = '\xff';
  const auto video = VideoDecoder::Open(std::make_shared<const std::string>(bytes));
  ASSERT_TRUE(video);
  for (double time = 0; time < 2; time += 0.1) video->AdvanceTo(time);
  EXPECT_FALSE(video->AdvanceTo(2.5));
}

}  // namespace
}  // namespace meridian
