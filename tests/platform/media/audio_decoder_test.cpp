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

/// A stereo WAV of floats at the mix rate, its right channel the left one negated.
MediaBytes FloatWave(const std::vector<float>& levels) {
  std::string wave;
  const auto add = [&wave](auto... values) {
    (wave.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  };
  const auto bytes = static_cast<std::uint32_t>(levels.size() * 8);
  wave += "RIFF";
  add(36 + bytes);
  wave += "WAVEfmt ";
  add(16, short{3}, short{2}, kMixRate, kMixRate * 8, short{8}, short{32});
  wave += "data";
  add(bytes);
  for (const float level : levels) add(level, -level);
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

// The kept pass holds each sample in 16 bits, rounded half away from zero and held to the range,
// and plays so rounded from its first pass on.
TEST(AudioDecoderTest, AKeptPassRoundsEachSampleToSixteenBits) {
  constexpr float kStep = 1.0f / 32768;
  struct Case {
    float level;
    float left;
    float right;  // Of the negated level.
  };
  const Case cases[] = {
      {0.5f * kStep, kStep, -kStep},
      {-0.5f * kStep, -kStep, kStep},
      {0.49f * kStep, 0, 0},
      {-1.49f * kStep, -kStep, kStep},
      {2.5f * kStep, 3 * kStep, -3 * kStep},
      {-2.51f * kStep, -3 * kStep, 3 * kStep},
      {1.2f, 32767 * kStep, -1},
      {32767.5f * kStep, 32767 * kStep, -1},
      {0.25f, 0.25f, -0.25f},
  };
  std::vector<float> levels;
  for (const Case& entry : cases) levels.push_back(entry.level);
  const auto decoder = AudioDecoder::Open(FloatWave(levels), /*loop=*/true);
  ASSERT_NE(decoder, nullptr);
  const std::vector<float> played = ReadFrames(*decoder, 2 * levels.size());
  ASSERT_EQ(played.size(), 2 * levels.size() * kMixChannels);
  for (std::size_t i = 0; i < played.size() / kMixChannels; ++i) {
    const Case& entry = cases[i % levels.size()];
    SCOPED_TRACE(testing::Message()
                 << entry.level / kStep << " steps, pass " << i / levels.size() + 1);
    EXPECT_EQ(played[kMixChannels * i], entry.left);
    EXPECT_EQ(played[kMixChannels * i + 1], entry.right);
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
