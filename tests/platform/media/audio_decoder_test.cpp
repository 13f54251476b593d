#include "platform/media/audio_decoder.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <string>

namespace meridian {
namespace {

/// A stereo WAV at the mix rate whose left channel counts its frames, so that any sample lost,
/// doubled or moved shows; the right channel is the left one negated.
MediaBytes CountingWave(std::uint32_t frames) {
  std::string wave;
  const auto add = [&wave](auto... values) {
    (wave.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  };
  wave += "RIFF";
  add(36 + frames * 4);
  wave += "WAVEfmt ";
  add(16, short{1}, short{2}, kMixRate, kMixRate * 4, short{4}, short{16});
  wave += "data";
  add(frames * 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const auto level = static_cast<std::int16_t>(i % 30000 + 1);
    add(level, static_cast<std::int16_t>(-level));
  }
  return std::make_shared<const std::string>(std::move(wave));
}

std::vector<float> ReadFrames(AudioDecoder& decoder, std::size_t frames) {
  std::vector<float> samples(frames * kMixChannels);
  samples.resize(decoder.Read(samples));
  return samples;
}

// A short loop is played again from what its first pass decoded, a long one is decoded on each
// pass; both go on sample for sample, in reads that do not end where a pass ends.
TEST(AudioDecoderTest, ALoopRepeatsItsFirstPassExactly) {
  for (const std::uint32_t frames : {std::uint32_t{4410}, std::uint32_t{100} * kMixRate}) {
    SCOPED_TRACE(frames);
    const auto decoder = AudioDecoder::Open(CountingWave(frames), /*loop=*/true);
    ASSERT_NE(decoder, nullptr);
    const std::vector<float> first = ReadFrames(*decoder, frames);
    ASSERT_EQ(first.size(), frames * kMixChannels);
    EXPECT_GT(first[2 * 100], 0.0f);
    EXPECT_EQ(first[2 * 100 + 1], -first[2 * 100]);

    std::vector<float> after;
    while (after.size() < 2 * first.size()) {
      const std::vector<float> part = ReadFrames(*decoder, 3001);
      ASSERT_EQ(part.size(), 3001 * kMixChannels);
      after.insert(after.end(), part.begin(), part.end());
    }
    for (const std::size_t pass : {0, 1}) {
      const auto begin = after.begin() + static_cast<std::ptrdiff_t>(pass * first.size());
      EXPECT_TRUE(std::equal(first.begin(), first.end(), begin)) << "pass " << pass + 2;
    }
  }
}

TEST(AudioDecoderTest, ASoundThatDoesNotLoopEnds) {
  const auto decoder = AudioDecoder::Open(CountingWave(4410), /*loop=*/false);
  ASSERT_NE(decoder, nullptr);
  EXPECT_EQ(ReadFrames(*decoder, 10000).size(), 4410u * kMixChannels);
  EXPECT_TRUE(ReadFrames(*decoder, 100).empty());
}

}  // namespace
}  // namespace meridian
