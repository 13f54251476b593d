#include "platform/graphics/camera.h"
#include "sound/sound_sub_system.h"
#include "story/driver/commands/sound_command.h"
#include "story/driver/screen_sleep.h"
#include "tests/story/driver/story_driver_test.h"
#include "ui/widgets/toggle.h"

namespace meridian::story {
namespace {

/// Stays busy for as many taps as it is told.
struct Probe : INovelCommand {
  Probe(bool async, int& taps) : async(async), taps(taps) {}

  bool IsAsync() const override { return async; }
  bool IsBusy() const override { return taps > 0; }
  bool IsFlushable() const override { return flushable; }
  void Flush(NovelContext&) override { --taps; }

  bool async;
  int& taps;
  bool flushable = true;
};

struct Thrower : INovelCommand {
  void Start(NovelContext& context) override {
    context.GetUiController().SetBackgroundColor("red");
  }
};

using CommandLoopTest = StoryDriverTest;

TEST_F(CommandLoopTest, TypesAtTheChosenSpeed) {
  const std::string text = "一二三四五六七八九十一二三";
  for (const auto& [setting, seconds] :
       {std::pair{0, 3.f}, {2, 2.f}, {3, 1.f}, {4, 0.2f}, {9, 0.2f}}) {
    context.SetTextSpeed(setting);
    AddPage(text);
    Step();
    EXPECT_EQ(TextOf("Message"), "");
    const double start = Time::Now();
    ASSERT_TRUE(StepUntil([] { return Shown("PagePrompt") != nullptr; }));
    EXPECT_NEAR(Time::Now() - start, seconds, 1.5 * kFrame) << setting;
    EXPECT_EQ(TextOf("Message"), text);
    Touch();
  }
}

TEST_F(CommandLoopTest, OneTapCompletesAndTheNextTurnsThePage) {
  AddPage("%NAME%，早安，今天的天氣真好。", "%NAME%的朋友");
  AddPage("一");
  Step(4);
  EXPECT_EQ(TextOf("Message"), "小鈴");
  EXPECT_EQ(TextOf("SpeakerName"), "小鈴的朋友");

  Press("StoryScreen");
  EXPECT_EQ(TextOf("Message"), "小鈴，早安，今天的天氣真好。");
  EXPECT_TRUE(context.TextLog.GetRows().empty());

  Press("StoryScreen");
  EXPECT_EQ(TextOf("Message"), "一");
  EXPECT_FALSE(Shown("NameWindow"));
  ASSERT_EQ(context.TextLog.GetRows().size(), 1u);
  EXPECT_TRUE(context.TextLog.GetRows()[0].Text.starts_with("%NAME%"));
  EXPECT_EQ(context.TextIdentityLog.GetIdentities().size(), 1u);
}

TEST_F(CommandLoopTest, AutoPagingTurnsPagesUntilTheScreenIsTouched) {
  for (const char* text : {"一", "二", "三"}) AddPage(text);
  Advance(2);
  Touch("AutoToggle");
  EXPECT_EQ(engine->Display.sleepTimeout, DisplaySettings::kNeverSleep);
  ASSERT_TRUE(StepUntil([] { return TextOf("Message") == "二"; }));
  Advance(0.3f);
  EXPECT_EQ(TextOf("Message"), "二");
  EXPECT_FALSE(Shown("PagePrompt"));
  ASSERT_TRUE(StepUntil([] { return TextOf("Message") == "三"; }, 0.3f));

  Touch();
  Advance(2);
  EXPECT_TRUE(Shown("PagePrompt"));
  EXPECT_FALSE(Shown("AutoToggle")->GetComponent<Toggle>()->IsOnFlag());
  EXPECT_EQ(engine->Display.sleepTimeout, kSystemSleepTimeout);
}

TEST_F(CommandLoopTest, SkippingHurriesAllButAScenesOwnWait) {
  driver->DebugToggleSkipMode();
  AddPage("一二三四五六七八九十");
  Add<WaitUserInteractionCommand>(2.5f);
  AddPage("結束");
  Advance(2.3f);
  EXPECT_EQ(TextOf("Message"), "一二三四五六七八九十");
  Touch();
  EXPECT_FALSE(context.IsSkipping());
  EXPECT_FALSE(Shown("PagePrompt"));
  Advance(0.5f);
  EXPECT_EQ(TextOf("Message"), "結束");
}

TEST_F(CommandLoopTest, ATapCompletesParallelCommandsBeforeTheCurrentOne) {
  int first = 2, second = 1, current = 1;
  Add<Probe>(true, first);
  Probe& blocker = Add<Probe>(true, second);
  Probe& waited = Add<Probe>(false, current);
  Step();
  for (Probe* probe : {&blocker, &waited}) {
    probe->flushable = false;
    Touch();
    EXPECT_EQ(first + second + current, 4);
    probe->flushable = true;
  }
  Touch();
  EXPECT_EQ(std::tuple(first, second, current), std::tuple(1, 1, 1));
  Touch();
  EXPECT_EQ(std::tuple(first, second, current), std::tuple(0, 0, 0));
  EXPECT_TRUE(context.AsyncCommands.IsEmpty());
}

TEST_F(CommandLoopTest, ADelayedSoundRunsInParallelAndATapHastensIt) {
  const ISoundSubSystem& sound = *context.SoundSystem;
  list->commands.push_back(
      SoundCommand::Play(SoundChannelKind::Bgm, "BUILDIN_BGM/1003", {}, 1, true));
  Add<WaitAsyncCommand>();
  list->commands.push_back(SoundCommand::Play(SoundChannelKind::Se, "BUILDIN_SE/2101", {}, 60));
  AddPage("鐘響了");
  list->commands.push_back(SoundCommand::Stop(SoundChannelKind::Bgm, "", SoundEffect::NoEffect()));
  Advance(0.9f);
  EXPECT_FALSE(sound.IsPlaying(SoundChannelKind::Bgm));
  EXPECT_FALSE(Shown("Window"));
  Advance(1);
  EXPECT_TRUE(sound.IsPlaying(SoundChannelKind::Bgm));
  EXPECT_EQ(TextOf("Message"), "鐘響了");
  EXPECT_FALSE(sound.IsPlaying(SoundChannelKind::Se));

  Touch();
  EXPECT_TRUE(sound.IsPlaying(SoundChannelKind::Se));
  EXPECT_FALSE(sound.IsPlaying(SoundChannelKind::Bgm));
}

TEST_F(CommandLoopTest, TheVoiceIconLastsAsLongAsItsVoice) {
  AddPage("你好", "索倫", "BUILDIN_VOICE/12001");
  Step(3);
  EXPECT_TRUE(Shown("VoiceIndicator"));
  ASSERT_TRUE(StepUntil([] { return !Shown("VoiceIndicator"); }));
  EXPECT_FALSE(context.SoundSystem->IsPlaying(SoundChannelKind::Voice));
}

TEST_F(CommandLoopTest, GoesOnAfterAMissingVoiceAndAFailedCommand) {
  ExpectError("NO_SHEET");
  ExpectError("not hexadecimal");
  context.GetUiController().SetBackgroundColor("FF8000");
  Add<Thrower>();
  AddPage("沒有聲音", "索倫", "NO_SHEET/1");
  AddPage("下一頁");
  Advance(1);
  Press("StoryScreen");
  EXPECT_EQ(TextOf("Message"), "下一頁");
  EXPECT_EQ(Shown("BackdropCamera")->GetComponent<Camera>()->GetBackground(),
            Color(1, 128 / 255.f, 0, 1));
}

TEST_F(CommandLoopTest, StandsStillWhilePausedOrHidden) {
  Add<PauseCommand>();
  AddPage("一二三四五六七八九十");
  Advance(1);
  EXPECT_EQ(TextOf("Message"), "");
  context.IsPaused = false;

  Touch("HideButton");
  Advance(2);
  EXPECT_FALSE(Shown("Window") || Shown("StoryMenu"));
  Touch();
  EXPECT_TRUE(Shown("StoryMenu"));
  EXPECT_FALSE(Shown("NameWindow") || Shown("PagePrompt"));
  EXPECT_TRUE(TextOf("Message").size() < 15);
}

TEST_F(CommandLoopTest, ATitleStaysUntilItIsHidden) {
  Add<WindowCommand>(true);
  Add<TitleCommand>("第一章", "%NAME%的鐘");
  Add<TitleCommand>("第二章", "");
  Add<TextCommand>();
  Step();
  EXPECT_EQ(TextOf("MainTitle") + TextOf("SubTitle"), "第一章小鈴的鐘");
  EXPECT_FALSE(Shown("Window"));
  Add<TitleCommand>();
  Step();
  EXPECT_FALSE(Shown("TitleView"));
}

}  // namespace
}  // namespace meridian::story
