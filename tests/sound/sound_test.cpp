/*
 * Checks sound playback down to the samples of the mix. Most tests register a sheet whose cues
 * hold constant levels, play them by "sheet/cue" name and read the gain straight from the mix.
 * Listen renders the mix and moves the engine on by the same time, while Advance only lets time
 * pass. The fixture's listener collects the name of each finished cue in `completed`. A test that
 * reads the mix calls EnableReadBack before it plays anything.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <atomic>
#include <cmath>

#include "foundation/files.h"
#include "platform/media/audio_mixer.h"
#include "sound/mixer_sound_player.h"
#include "sound/mixer_sound_sub_system.h"
#include "sound/simple_se_player.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

using enum SoundChannelKind;
using testing::ElementsAre;

constexpr float kHalfSecond = 0.5f;

/// Half a second of stereo WAV with constant levels, so that the mix shows each cue's gain.
std::string SteadyWave(std::int16_t left, std::int16_t right) {
  constexpr std::uint32_t kFrames = kMixRate / 2;
  std::string wave;
  // Appends the raw bytes of each value, so an argument's type sets the width of its field: int
  // fills four bytes and short two. WAV fields are little-endian, so this needs a machine that is
  // too.
  const auto add = [&wave](auto... values) {
    (wave.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  };
  wave += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of header remain, then 4 bytes per
  // frame for two 16-bit channels.
  add(36 + kFrames * 4);
  wave += "WAVEfmt ";
  add(16, short{1}, short{2}, kMixRate, kMixRate * 4, short{4}, short{16});
  wave += "data";
  add(kFrames * 4);
  for (std::uint32_t i = 0; i < kFrames; ++i) add(left, right);
  return wave;
}

/// Serves parts of an index and of a wave bank, as a package does.
CueSheet::FileReader Serve(std::string index, std::string waveBank) {
  return [=](const std::string& file, FilePart part) {
    const std::string& whole = file.ends_with(".acb") ? index : waveBank;
    // The offset is held to the file's size because substr throws beyond it. A request past the
    // end thus gives fewer bytes or none, as a short read would.
    return std::optional(whole.substr(std::min<uint64_t>(part.offset, whole.size()), part.size));
  };
}

class SoundTest : public EngineTest {
 protected:
  SoundTest() {
    GetSound().CompletionDelegate.AddListener(
        Owner::App(), [this](const std::string& cue) { completed.push_back(cue); });
  }

  /// "left" and "right" sound on one side only, at half of full scale.
  static void AddTestSheet(const std::string& name = "TEST") {
    const std::string left = SteadyWave(16384, 0);
    // Each line gives a cue's name, its offset and size in the wave bank, and its length in
    // seconds. "left" and "right" lie one after the other; "noise" points into the middle of the
    // samples, where no WAV header stands, and "beyond" asks for far more bytes than exist.
    const std::string index = fmt::format(
        "meridian-cues 1\nleft 0 {0} 0.5\nright {0} {0} 0.5\nnoise 50 999 0.5\nbeyond 9 {1} 0.5\n",
        left.size(), SIZE_MAX);
    Service<MixerSoundSetting>().AddCueSheet(name, Serve(index, left + SteadyWave(0, 16384)));
  }

  /// Lets time pass and answers the mix of that time.
  std::vector<float> Listen(float seconds) {
    std::vector<float> mix(std::lround(seconds * kMixRate) * kMixChannels);
    Service<AudioMixer>().Render(mix);
    engine->Step(seconds);
    return mix;
  }

  void ExpectLevelsAfter(float seconds, float left, float right) {
    // Only the last frame is checked, so the levels are those at the end of the time that passed.
    const std::vector<float> mix = Listen(seconds);
    EXPECT_NEAR(mix[mix.size() - 2], left, 0.002f);
    EXPECT_NEAR(mix.back(), right, 0.002f);
  }

  std::vector<std::string> completed;
};

TEST_F(SoundTest, MixShowsCrossFadeLoopAndVolume) {
  Service<AudioMixer>().EnableReadBack();
  AddTestSheet();
  GetSound().Play(Bgm, "TEST/left", true, SoundFadeSetting::CrossFade(400));
  // A cue at half scale and the default volume of 0.5 gives 0.25. After 0.2 s of the 0.4 s fade,
  // half of that is heard.
  ExpectLevelsAfter(0.2f, 0.125f, 0);
  Listen(0.3f);
  const std::vector<float> looped = Listen(2);
  // In two seconds the half-second cue runs four times. Every left sample must be exactly 0.25 and
  // the right ones are 0, so the count is one per frame.
  EXPECT_EQ(std::ranges::count(looped, 0.25f), 2 * kMixRate) << "the loop has a gap";

  GetSound().Play(Bgm, "TEST/right", true, SoundFadeSetting::CrossFade(400));
  // A quarter of the way through the fade, the left cue is at 0.25 * 0.75 and the right one at
  // 0.25 * 0.25.
  ExpectLevelsAfter(0.1f, 0.1875f, 0.0625f);
  GetSound().GetVolume().SetBgm(1);
  // Halfway, the new cue is at 0.5 * 0.5 under the full volume, and the old one at half of its
  // earlier 0.25.
  ExpectLevelsAfter(0.1f, 0.125f, 0.25f);  // The fading cue keeps its volume.
  ExpectLevelsAfter(0.3f, 0, 0.5f);

  GetSound().Mute(true);
  GetSound().Play(Se, "TEST/left");
  ExpectLevelsAfter(0.1f, 0, 0);
  GetSound().Mute(false);
  GetSound().Pause(Se, true);
  // The pause lasts longer than the cue itself, so hearing the cue afterwards shows that it kept
  // its place.
  ExpectLevelsAfter(1, 0, 0.5f);
  GetSound().Pause(Se, false);
  GetSound().Stop(Bgm, true);
  ExpectLevelsAfter(0.1f, 0.25f, 0);
}

TEST_F(SoundTest, ACueReadsOnlyItsOwnBytesAndOnlyForTheMix) {
  Service<AudioMixer>().EnableReadBack();
  const std::string left = SteadyWave(16384, 0);
  const std::string index =
      fmt::format("meridian-cues 1\nleft 0 {0} 0.5\nright {0} {0} 0.5\nunheard {1} {0} 0.5\n",
                  left.size(), 2 * left.size());
  // The registered reader shares ownership of the counter, so the counter lives as long as the
  // reader does. It is atomic so that a read on another thread counts correctly.
  const auto bytesRead = std::make_shared<std::atomic<size_t>>(0);
  const CueSheet::FileReader serve = Serve(index, left + SteadyWave(0, 16384) + left);
  Service<MixerSoundSetting>().AddCueSheet("TEST", [=](const std::string& file, FilePart part) {
    std::optional<std::string> bytes = serve(file, part);
    if (!file.ends_with(".acb")) *bytesRead += bytes->size();
    return bytes;
  });
  GetSound().Play(Se, "TEST/left");
  GetSound().Play(Se, "TEST/right");
  // Playing a cue reads nothing from the wave bank; its bytes are fetched when the mix first needs
  // them. The total below then covers two cues and not the third, unheard one.
  EXPECT_EQ(*bytesRead, 0);
  ExpectLevelsAfter(0.1f, 0.25f, 0.25f);
  EXPECT_EQ(*bytesRead, 2 * left.size());
}

TEST_F(SoundTest, BuiltInMusicLoopsWithoutASeam) {
  Service<AudioMixer>().EnableReadBack();
  const auto* cue = Service<MixerSoundSetting>().FindCueSheet("BUILDIN_BGM")->Find("1001");
  GetSound().Play(Bgm, "BUILDIN_BGM/1001", true);
  Listen(0.1f);
  const std::vector<float> first = Listen(0.1f);
  // 0.2 s have been heard, so this brings the time to the cue's length plus 0.1 s. The next piece
  // therefore starts at the same place in the second run as `first` did in the first.
  Listen(static_cast<float>(cue->seconds) - 0.1f);
  // Without this, two silent pieces would pass as equal.
  EXPECT_GT(std::ranges::max(first), 0.02f);
  EXPECT_THAT(Listen(0.1f), testing::Pointwise(testing::FloatNear(0.005f), first));
}

TEST_F(SoundTest, CuesEndWithNoDeviceAndReportOnce) {
  AddTestSheet();
  GetSound().Play(Voice, "TEST/left");
  GetSound().Play(Se, "TEST/right", true);
  Advance(kHalfSecond - 0.1f);
  // The channel is asked for the cue's name alone, so a different sheet name still matches.
  EXPECT_TRUE(GetSound().IsPlaying(Voice, "OTHER/left"));
  Advance(5);
  EXPECT_FALSE(GetSound().IsPlaying(Voice));
  // The looping effect has run through many times by now, but it reports only once its loop is
  // stopped.
  EXPECT_THAT(completed, ElementsAre("left"));
  GetSound().StopLoop(Se, false);
  Advance(1);
  EXPECT_THAT(completed, ElementsAre("left", "right"));
}

// A still screen sleeps while a cue plays, until the cue's end, and its clock then passes the
// time slept without a frame: the cue still ends, and reports, in the frame that the loop wakes to.
TEST_F(SoundTest, ACueThatALoopRestsThroughEndsWhenItWakes) {
  AddTestSheet();
  GetSound().Play(Voice, "TEST/left");
  Step(2);
  ASSERT_TRUE(engine->IsAtRest());
  const std::optional<double> wake = engine->GetWakeTime();
  ASSERT_TRUE(wake);
  // Two frames of the cue have already passed, so the wake time is what is left of its half
  // second.
  EXPECT_NEAR(*wake - Time::Now(), kHalfSecond - 2 * kFrame, 1e-3);
  engine->PassTime(static_cast<float>(*wake - Time::Now()));
  Step();
  EXPECT_FALSE(GetSound().IsPlaying(Voice));
  EXPECT_THAT(completed, ElementsAre("left"));
}

TEST_F(SoundTest, TheDeviceReceivesTheMix) {
  const std::filesystem::path recording = engine->GetDataDir() / "device.raw";
  std::filesystem::create_directories(recording.parent_path());
  // SDL's disk driver writes to the file named here, so the name and its directory must be in
  // place before the device opens.
  SDL_setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "absent", SDL_HINT_OVERRIDE);
  // A driver that does not exist makes the open fail, and the mixer must still be able to open
  // another afterwards.
  EXPECT_FALSE(Service<AudioMixer>().OpenDevice());
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
  ASSERT_TRUE(Service<AudioMixer>().OpenDevice());
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);

  AddTestSheet();
  GetSound().Play(Bgm, "TEST/left", true);
  const float level = 0.25f;
  const std::string_view sample(reinterpret_cast<const char*>(&level), sizeof level);
  EXPECT_TRUE(StepUntil([&] {
    // The audio thread runs in real time, not on the engine's clock, so it needs a real wait to
    // write something. The search is for the bytes of one float sample at 0.25, the cue's 0.5 at
    // half volume.
    SDL_Delay(20);
    return ReadFile(recording)->find(sample) != std::string::npos;
  }));
}

TEST_F(SoundTest, ACueStartedByAListenerReportsToo) {
  AddTestSheet();
  GetSound().CompletionDelegate.AddListener(Owner::App(), [](const std::string& cue) {
    if (cue == "left") GetSound().Play(Bgm, "TEST/right");
  });
  GetSound().Play(Bgm, "TEST/left");
  Advance(2);
  GetSound().Play(Bgm, "TEST/left");
  GetSound().Stop(Bgm);
  // No frame has passed since Stop, so the stopped cue reported within that call and the listener
  // started the next one at once.
  EXPECT_TRUE(GetSound().IsPlaying(Bgm, "TEST/right"));
  Advance(2);
  EXPECT_THAT(completed, ElementsAre("left", "right", "left", "right"));
}

TEST_F(SoundTest, AThirdEffectTakesTheOldestChannel) {
  // The third effect pushes out 2004 and the fourth 2005, and a cue that loses its channel counts
  // as completed.
  for (const char* cue : {"2004", "2005", "2012", "2099"}) {
    GetSound().Play(Se, std::string("BUILDIN_SE/") + cue);
    Step();
  }
  EXPECT_THAT(completed, ElementsAre("2004", "2005"));
}

TEST_F(SoundTest, APauseEndsWithItsCue) {
  AddTestSheet();
  GetSound().Play(Bgm, "TEST/left");
  GetSound().Pause(Bgm, true);
  // One second is twice the cue's length, yet a paused cue does not run out.
  Advance(1);
  EXPECT_TRUE(GetSound().IsPlaying(Bgm));

  GetSound().Stop(Bgm);
  // The stop has ended the pause along with the cue, so this call leaves the next cue to play to
  // its end.
  GetSound().Pause(Bgm, false);
  GetSound().Play(Bgm, "TEST/right");
  Advance(1);
  EXPECT_THAT(completed, ElementsAre("left", "right"));
}

TEST_F(SoundTest, AbsurdSoundsAreOnlyLogged) {
  Service<AudioMixer>().EnableReadBack();
  // The sample rate follows 12 bytes of RIFF header, 8 of chunk header and two 2-byte fields. The
  // length is given with the new bytes because their zeros would otherwise end the string.
  constexpr std::size_t kRateOffset = 24;
  // At one sample a second, this would resample to gigabytes.
  const std::string slow = SteadyWave(1, 1).replace(kRateOffset, 4, "\1\0\0\0", 4);
  const std::string index =
      fmt::format("meridian-cues 1\nslow 0 {0} 0.5\nendless 0 {0} 1e12\n", slow.size());
  // The line for "endless" is the one skipped, for its length of 1e12 seconds, and the rest of the
  // sheet stays usable.
  ExpectError("skipped 1 unreadable lines");
  Service<MixerSoundSetting>().AddCueSheet("TEST", Serve(index, slow));
  EXPECT_FALSE(GetSound().IsSoundAvailable("TEST/endless"));

  ExpectError("Cannot decode the cue slow");
  GetSound().Play(Se, "TEST/slow");
  // A cue is decoded only when it is mixed, so without this the expected error would not come. The
  // cue then still ends after the length in its index.
  Listen(0.01f);
  Advance(1);
  EXPECT_THAT(completed, ElementsAre("slow"));
}

TEST_F(SoundTest, BadNamesAndBadDataAreOnlyLogged) {
  Service<AudioMixer>().EnableReadBack();
  AddTestSheet();
  GetSound().Play(Se, "no slash");
  GetSound().Play(Se, "TEST/left/");
  ExpectError("The cue [TEST/none] is not registered");
  GetSound().Play(Se, "TEST/none");
  EXPECT_FALSE(GetSound().IsPlaying(Se));

  ExpectError("Cannot decode the cue noise");
  ExpectError("Cannot decode the cue beyond");
  GetSound().Play(Se, "TEST/noise");
  GetSound().Play(Se, "TEST/beyond");
  Listen(0.01f);
  Advance(1);
  EXPECT_THAT(completed, ElementsAre("noise", "beyond"));
}

TEST_F(SoundTest, RegistryReportsFailuresAndKeepsTheBuiltInSheets) {
  EXPECT_EQ(GetSound().AddCueSheet("BUILDIN_SE"), AddCueSheetStatus::AlreadyRegistered);
  // A name that leads to another directory is treated like one that is missing.
  for (const char* name : {"MISSING", "../Sounds/BUILDIN_SE"}) {
    ExpectError(name);
    EXPECT_EQ(GetSound().AddCueSheet(name), AddCueSheetStatus::AcbFileNotFound);
  }
  AddTestSheet("VOICE_STORY");
  GetSound().RemoveAllCueSheet();
  EXPECT_FALSE(GetSound().IsSoundAvailable("VOICE_STORY/left"));
  for (const char* name : {"BUILDIN_SE/2099", "BUILDIN_BGM/1027", "BUILDIN_VOICE/12009"}) {
    EXPECT_TRUE(GetSound().IsSoundAvailable(name)) << name;
  }
}

TEST_F(SoundTest, VolumesSurviveARestart) {
  GetSound().GetVolume().SetSe(0.2f);
  Restart();
  // Fetched after the restart, since a reference taken before it would belong to the engine that
  // is gone.
  SoundVolumeBase& volume = GetSound().GetVolume();
  EXPECT_EQ(volume.GetSe(), 0.2f);
  EXPECT_EQ(volume.GetBgm(), 0.5f);
  volume.Reset();
  EXPECT_EQ(volume.GetSe(), 0.5f);
}

TEST_F(SoundTest, ScenePlayersLetTheSameMusicRunOnUnlessToldToRestart) {
  // The second scene asks for the music already playing, and the third names another cue but does
  // not start it. Neither may interrupt 1001, so nothing is reported.
  for (const char* settings : {"", "", R"(CueSheetName="Bgm1002" AutoPlay="false")"}) {
    Build(fmt::format("<Object><MixerSoundPlayer {}/></Object>", settings));
    Step();
  }
  EXPECT_TRUE(GetSound().IsPlaying(Bgm, "BUILDIN_BGM/1001"));
  EXPECT_THAT(completed, ElementsAre());
  Build(R"(<Object><MixerSoundPlayer Restart="true"/></Object>)");
  Step();
  EXPECT_TRUE(GetSound().IsPlaying(Bgm, "BUILDIN_BGM/1001"));
  EXPECT_THAT(completed, ElementsAre("1001"));
}

TEST_F(SoundTest, AOnceOnlyEffectPlayerPlaysOnce) {
  const auto player =
      Build(R"(<Object><SimpleSePlayer once="true"/></Object>)")->GetComponent<SimpleSePlayer>();
  // An empty name does not use up the one play: 2001 still sounds, and 2002 is then ignored.
  player->PlaySe("");
  player->PlaySe("2001");
  player->PlaySe("2002");
  Advance(2);
  EXPECT_THAT(completed, ElementsAre("2001"));
}

}  // namespace
}  // namespace meridian
