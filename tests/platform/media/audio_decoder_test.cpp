#include "platform/media/audio_decoder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace meridian {
namespace {

/// A stereo WAV whose right channel is the left one negated.
MediaBytes Wave(std::uint32_t frames, int rate, std::int16_t (*level)(std::uint32_t frame)) {
  std::string wave;
  const auto add = [&wave](auto... values) {
    (wave.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  };
  wave += "RIFF";
  add(36 + frames * 4);
  wave += "WAVEfmt ";
  add(16, short{1}, short{2}, rate, rate * 4, short{4}, short{16});
  wave += "data";
  add(frames * 4);
  for (std::uint32_t i = 0; i < frames; ++i) add(level(i), static_cast<std::int16_t>(-level(i)));
  return std::make_shared<const std::string>(std::move(wave));
}

/// At the mix rate, its left channel counting its frames, so that any sample lost, doubled or
/// moved shows.
MediaBytes CountingWave(std::uint32_t frames) {
  return Wave(frames, kMixRate, [](std::uint32_t i) { return std::int16_t(i % 30000 + 1); });
}

std::vector<float> ReadFrames(AudioDecoder& decoder, std::size_t frames) {
  std::vector<float> samples(frames * kMixChannels);
  samples.resize(decoder.Read(samples));
  return samples;
}

// A short loop is played again from what its first pass decoded, also one kept in several pieces,
// and a long one is decoded on each pass; all go on sample for sample, in reads that do not end
// where a pass ends.
TEST(AudioDecoderTest, ALoopRepeatsItsFirstPassExactly) {
  for (const std::uint32_t frames :
       {std::uint32_t{4410}, std::uint32_t{kMixRate} * 9, std::uint32_t{100} * kMixRate}) {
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

// At another rate, where each pass is decoded anew through the resampler, the level stays the
// same across the seams: a gap or a lost piece would show as a dip.
TEST(AudioDecoderTest, ALoopAtAnotherRateHasNoGap) {
  constexpr std::uint32_t kFrames = 1000;
  const auto decoder =
      AudioDecoder::Open(Wave(kFrames, 11025, [](std::uint32_t) { return std::int16_t{8192}; }),
                         /*loop=*/true);
  ASSERT_NE(decoder, nullptr);
  const std::size_t perPass = std::size_t{kFrames} * kMixRate / 11025;
  const std::vector<float> played = ReadFrames(*decoder, 5 * perPass);
  ASSERT_EQ(played.size(), 5 * perPass * kMixChannels);
  const auto [lowest, highest] =
      std::minmax_element(played.begin() + 200 * kMixChannels, played.end(),
                          [](float a, float b) { return std::abs(a) < std::abs(b); });
  EXPECT_NEAR(std::abs(*lowest), 0.25f, 0.01f);
  EXPECT_NEAR(std::abs(*highest), 0.25f, 0.01f);
}

TEST(AudioDecoderTest, ASoundThatDoesNotLoopEnds) {
  const auto decoder = AudioDecoder::Open(CountingWave(4410), /*loop=*/false);
  ASSERT_NE(decoder, nullptr);
  EXPECT_EQ(ReadFrames(*decoder, 10000).size(), 4410u * kMixChannels);
  EXPECT_TRUE(ReadFrames(*decoder, 100).empty());
}

}  // namespace
}  // namespace meridian
