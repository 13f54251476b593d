/*
 * Drives the settings, backlog and choice dialogs of a running story by queuing commands and
 * tapping buttons, then checks what the screen shows and what the provider was told. Commands wait
 * in the fixture's list until the driver asks for them, so time has to pass before a result can be
 * expected. Touch only taps, whereas Press also lets half a second go by, and several tests depend
 * on that difference.
 */
#include "core/user/user_config.h"
#include "platform/controls/slider.h"
#include "sound/sound_volume.h"
#include "story/driver/backlog/text_log_list_view_controller.h"
#include "story/driver/commands/select_commands.h"
#include "tests/story/driver/story_driver_test.h"
#include "tests/support/expected_errors.h"

namespace meridian::story {
namespace {

class StoryDialogsTest : public StoryDriverTest {
 protected:
  void AddChoice(Option<std::string> chara) {
    Add<SelectCommand>(std::make_shared<DefaultSelectItemData>(
        chara, "%NAME%？", std::vector<SelectItemValue>{{"我是%NAME%"}, {"不是"}}));
  }
};

TEST_F(StoryDialogsTest, SettingsHoldTheStoryAndStoreTheirValues) {
  AddPage("一二三四五六七八九十");
  Press("SettingButton");
  // Finding the same text after the backlog closes proves that the story stood still, though each
  // Press lets half a second pass.
  const std::string typed = TextOf("Message");
  EXPECT_EQ(Shown("TextSpeed")->GetComponent<Slider>()->GetValue(), 3);
  Shown("TextSpeed")->GetComponent<Slider>()->SetValue(4);
  Shown("SeVolume")->GetComponent<Slider>()->SetValue(0.25f);
  EXPECT_EQ(context.Speed, TextSpeed::Fast);
  EXPECT_EQ(UserConfig::GetStoryTextSpeed(), 4);
  EXPECT_EQ(Service<SoundVolumeSetting>().GetLevels(), SoundLevels{.Se = 0.25f});

  Press("TextLogButton");
  EXPECT_TRUE(Shown("EmptyNotice"));
  Press("BackButton");
  EXPECT_EQ(TextOf("Message"), typed);

  Press("ExitButton");
  EXPECT_EQ(list->aborts, 1);
  EXPECT_FALSE(Shown("StorySettingDialog"));
  EXPECT_TRUE(Shown("PagePrompt"));
}

TEST_F(StoryDialogsTest, TheBacklogOpensAtTheLatestPageAndReplaysItsVoice) {
  for (int i = 0; i < 200; ++i)
    AddTextLogService::Log(context, TextIdentity{"a"}, {}, "海風。", {});
  // An entry without an identity is left out: of the 202 logged here 201 remain, and the last has
  // index 201 because counting starts at 1.
  AddTextLogService::Log(context, {}, {}, "沒有身分", {});
  AddTextLogService::Log(context, TextIdentity{"b"}, "%NAME%", "最後", "BUILDIN_VOICE/12001");
  AddTextLogService::Commit(context);
  AddPage("還沒翻頁");
  // Changed after logging, so a speaker shown as 改名 proves that placeholders are filled in when
  // the list is displayed.
  context.BlackBoard.Set("NAME", "改名");
  Press("SettingButton");
  Press("TextLogButton");

  const auto view = Shown("TextLogList")->GetComponent<TextLogListViewController>();
  ASSERT_EQ(view->GetData().size(), 201u);
  EXPECT_EQ(view->GetData().back().Index, 201);
  EXPECT_LT(view->GetCells().size(), 20u);
  EXPECT_EQ(TextOf("Speaker"), "改名");
  Touch("VoiceButton");
  EXPECT_TRUE(context.SoundSystem->IsPlaying(SoundChannelKind::Voice, "BUILDIN_VOICE/12001"));
}

TEST_F(StoryDialogsTest, AnAnswerCountsOnlyOnceItIsConfirmed) {
  int opened = 0;
  context.OnSelectionDialogOpen.AddListener(driver, [&] { ++opened; });
  Add<WindowCommand>(true);
  AddChoice("12");
  Step(2);
  Touch("Answer0");  // Too early: the clip has not offered it yet.
  Advance(1);
  Touch("ConfirmYes");
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(Shown("Window") || Shown("Answer2"));
  EXPECT_TRUE(Shown("Face"));
  EXPECT_EQ(TextOf("QuestionText"), "小鈴？");

  // ConfirmNo takes Answer1 back, so the ConfirmYes after it has nothing to confirm. Answer0 is
  // then picked and a tap on Answer1 no longer replaces it, which leaves the first answer for the
  // final ConfirmYes.
  for (const char* button : {"Answer1", "ConfirmNo", "ConfirmYes", "Answer0", "Answer1"})
    Press(button);
  EXPECT_TRUE(list->answers.empty());
  Press("ConfirmYes");
  EXPECT_EQ(list->answers, std::vector<std::string>{"我是%NAME%"});
  EXPECT_TRUE(Shown("Window"));
  EXPECT_FALSE(Shown("ChoiceDialog"));
}

TEST_F(StoryDialogsTest, AChoiceThatCannotBeAnsweredIsPassedOver) {
  ExpectError("no answers");
  Add<SelectCommand>(
      std::make_shared<DefaultSelectItemData>("12", "？", std::vector<SelectItemValue>()));
  AddPage("下一頁");
  Advance(1);
  EXPECT_TRUE(Shown("PagePrompt"));
}

TEST_F(StoryDialogsTest, ADoubleTapOpensOneMenu) {
  AddPage("一");
  Touch("SettingButton");
  Press("SettingButton");
  // Had the second tap opened another menu, a single ResumeButton would leave the driver modal.
  Press("ResumeButton");
  EXPECT_FALSE(context.GetUiController().IsModal());
}

TEST_F(StoryDialogsTest, APresetAnswerNeedsNoDialogAndNobodyHasNoFace) {
  Add<ForceSelectCommand>("先前的回答", nullptr);
  AddChoice({});
  // One frame is enough for both commands: the preset answers without waiting, and the choice
  // behind it opens the dialog.
  Step();
  EXPECT_EQ(list->answers, std::vector<std::string>{"先前的回答"});
  EXPECT_TRUE(Shown("ChoiceDialog"));
  EXPECT_FALSE(Shown("Face"));
}

}  // namespace
}  // namespace meridian::story
