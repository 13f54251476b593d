#include "platform/scene/templates/schema.h"
#include "story/content/playback/download_resources.h"
#include "story/content/playback/images/caches.h"
#include "story/content/playback/scene_resume_context.h"
#include "story/driver/story_driver.h"
#include "tests/support/engine_test.h"

namespace meridian::story {
namespace {

using Names = std::vector<std::string>;

JsonObject Scene(std::string code, std::string next, JsonObject more = {}) {
  more.Set("scene_cd", code);
  more.Set("next_scene_cd", next);
  if (!more.Contains("background")) more.Set("background", JsonObject{{"img_hash", "bg.jpg"}});
  return more;
}

/// Answer 1 leads to the first target, answer 2 to the second.
JsonObject Choice(std::string code, std::string first, std::string second) {
  const auto answer = [](int number, std::string target) {
    return JsonObject{{"answer_no", number}, {"answer_word", target}, {"next_scene_cd", target}};
  };
  return Scene(code, "",
               {{"selection_view_flg", 1},
                {"answers", JsonArray{answer(1, first), answer(2, second)}},
                {"story_text", "?"}});
}

JsonObject TicketJson(std::vector<JsonObject> scenes) {
  return {{"ticket_cd", "t"},
          {"story_chapter_cd", "c"},
          {"next_ticket_cd", ""},
          {"mission_flg", 0},
          {"scenes", scenes}};
}

class PlaybackTest : public EngineTest {
 protected:
  void Load(std::vector<JsonObject> scenes) {
    started.clear();
    ticket = StoryTicket::Create(TicketJson(scenes));
    ticket->OnSceneStart.AddListener(life, [this](const auto& s) { started.push_back(s.Code); });
    ticket->OnFinished.AddListener(life, [this] { ++finishes; });
    ticket->OnSelectItem.AddListener(life,
                                     [this](const auto& item) { answers.push_back(item.Id); });
  }

  /// The types of the commands up to the end, or up to a choice, without "Command".
  static Names Pull(ICommandProvider& provider) {
    Names names;
    while (const CommandPtr command = provider.GetCommand()) {
      const INovelCommand& pulled = *command;
      const std::string type = TypeName(typeid(pulled));
      const auto from = type.rfind(':') + 1;
      names.push_back(type.substr(from, type.rfind("Command") - from));
      if (names.back().ends_with("Select")) break;
    }
    return names;
  }

  void Answer(int id, std::string target) {
    ticket->OnSelectChoices({"", std::make_shared<SelectItemParam>("q", id, target)});
  }

  std::shared_ptr<SceneResumeContext> Resume(Option<std::string> scene, Option<int> answer = {}) {
    driver = Instantiate<StoryDriver>(StoryDriver::kTemplate);
    return ResumeSceneService::Resume(driver->GetContext(), ticket, scene, answer);
  }

  Names Backlog() const {
    Names texts;
    for (const auto& row : driver->GetContext().TextLog.GetRows()) texts.push_back(row.Text);
    return texts;
  }

  Lifetime life;
  std::shared_ptr<StoryTicket> ticket;
  Ref<StoryDriver> driver;
  Names started;
  std::vector<int> answers;
  int finishes = 0;
};

TEST_F(PlaybackTest, RefusesMalformedTickets) {
  JsonObject withoutFlag = TicketJson({});
  withoutFlag.Remove("mission_flg");
  EXPECT_FALSE(StoryTicket::Create(withoutFlag));
  EXPECT_FALSE(StoryTicket::Create(TicketJson({Scene("a", ""), Scene("a", "")})));
  EXPECT_FALSE(StoryTicket::Create(TicketJson({Scene("a", "b"), {{"scene_cd", "b"}}})));
  EXPECT_TRUE(StoryTicket::Create(TicketJson({})));
}

TEST_F(PlaybackTest, FollowsTheLinksAndFinishesOnce) {
  Load({Scene("a", "c"), Scene("b", ""), Scene("c", "missing")});
  Pull(*ticket);
  Pull(*ticket);
  EXPECT_EQ(started, (Names{"a", "c"}));
  EXPECT_EQ(finishes, 1);
}

TEST_F(PlaybackTest, AnAbortedTicketNeverFinishes) {
  Load({Scene("a", "")});
  ticket->GetCommand();
  ticket->OnAbort();
  EXPECT_TRUE(Pull(*ticket).empty());
  EXPECT_EQ(finishes, 0);
}

TEST_F(PlaybackTest, AnAnswerLeadsOnOrEndsTheTicket) {
  const std::vector scenes{Choice("q", "a", "missing"), Scene("a", "")};
  Load(scenes);
  EXPECT_EQ(Pull(*ticket).back(), "Select");
  Answer(1, "a");
  Pull(*ticket);
  EXPECT_EQ(started, (Names{"q", "a"}));

  Load(scenes);
  ticket->ReserveChoice(2);
  EXPECT_EQ(Pull(*ticket).back(), "ForceSelect");
  Answer(2, "missing");
  EXPECT_TRUE(Pull(*ticket).empty());
  EXPECT_EQ(answers, std::vector{1});
}

TEST_F(PlaybackTest, AScenePausesBetweenItsPicturesAndItsWords) {
  const JsonObject chara{
      {"position_type", 2}, {"chara_cd", "1"}, {"main_chara_img", "k"}, {"z_order", 0}};
  Load({Scene("a", "",
              {{"story_text", "hello"},
               {"characters", JsonArray{chara}},
               {"ss_1_effect_cd", "rain"},
               {"bgm_effect", 1},
               {"se_effect", 2},
               {"cut_in_file", "key.png"}})});
  // clang-format off
  EXPECT_EQ(Pull(*ticket), (Names{
      "Title", "Animation", "WaitAsync", "Sound", "Image", "CharaImage",
      "Effect", "Layer", "Layer", "Layer",                    // The background.
      "ClearCharacter", "ClearCharacter", "Layer", "Effect",  // The characters.
      "Image", "Effect", "Effect", "Layer",                   // The cut-in, colours and filter.
      "Pause", "Sound", "Window", "Text", "WaitAsync", "WaitUserInteraction"}));
  // clang-format on

  Load({Scene("a", "")});
  ticket->GetCommand();
  ticket->ForceToPause = false;
  EXPECT_EQ(std::ranges::count(Pull(*ticket), "Pause"), 0);
}

TEST_F(PlaybackTest, ResumeRestoresWhatEarlierScenesLeftRunning) {
  Load({Scene("a", "b",
              {{"story_text", "one"},
               {"bgm_effect", 1},
               {"bgm_cd", "1003"},
               {"se_effect", 3},
               {"se_sound_cd", "2108"},
               {"ss_1_effect_cd", "rain"},
               {"ss_2_effect_cd", "light"},
               {"cut_in_file", "key.png"}}),
        Scene("b", "q", {{"se_effect", 1}, {"se_sound_cd", "2103"}, {"ss_1_effect_cd", "stop"}}),
        Choice("q", "x", "y"), Scene("x", "end", {{"story_text", "x"}, {"bgm_effect", 3}}),
        Scene("y", "end", {{"story_text", "y"}}), Scene("end", "", {{"story_text", "end"}})});

  EXPECT_FALSE(Resume("end", 1)->Bgm);
  const auto context = Resume("end", 2);
  EXPECT_EQ(Backlog(), (Names{"one", "?", "y"}));
  EXPECT_EQ(context->Bgm->Code, "1003");
  EXPECT_EQ(context->Se->Code, "2108");
  Names commands = Pull(*context);
  commands.resize(5);
  EXPECT_EQ(commands, (Names{"Animation", "Sound", "Sound", "Image", "Title"}));
  EXPECT_EQ(started, Names{"end"});
}

TEST_F(PlaybackTest, AnUnknownSavedSceneStartsFromTheFirst) {
  for (const char* saved : {"", "gone"}) {
    Load({Scene("a", "b", {{"story_text", "one"}}), Scene("b", "")});
    Pull(*Resume(saved));
    EXPECT_EQ(started, (Names{"a", "b"}));
    EXPECT_TRUE(Backlog().empty());
  }
}

TEST_F(PlaybackTest, ACycleDoesNotHangTheResume) {
  Load({Scene("a", "b"), Scene("b", "a"), Scene("saved", "")});
  Pull(*Resume("saved"));
  EXPECT_EQ(started, Names{"saved"});
}

TEST_F(PlaybackTest, CollectsEachResourceOnceAndEffectsForPopups) {
  using enum DependentResource::ResourceType;
  const JsonObject popup{
      {"popup_1_effect_cd", "heart"}, {"popup_1_position_x", 0}, {"popup_1_position_y", 0}};
  Load({Scene("a", "b", popup), Scene("b", "", {{"voice_cd", "1"}, {"voice_sheet", "V"}})});
  EXPECT_EQ(ResourceNameCollector::Collect(*ticket),
            (std::vector<DependentResource>{
                {StoryBg, "/bg.jpg"}, {Effect, "story_effect"}, {Voice, "V"}}));
}

TEST(CharaCommandGeneratorTest, ExpressionsFollowTheImagesFourPieces) {
  const std::pair<const char*, const char*> cases[]{{"", "no"},
                                                    {"a_b_c_d", "no"},
                                                    {"a_b_c_d_", "no"},
                                                    {"x_y/a_b_c_d_half_smile.png", "half_smile"}};
  for (const auto& [file, expression] : cases) {
    EXPECT_EQ(CharaCommandGenerator::GetExpressionName(file), expression) << file;
  }
}

TEST(CacheControllerTest, DropsTheLeastRecentlyUsed) {
  CacheController cache(6);
  for (const char* key : {"a", "b", "c"}) cache.Set(key, "12");
  cache.Fetch("a");
  EXPECT_FALSE(cache.TrySet("d", "123"));
  cache.Set("d", "123");
  cache.Set("a", "other");
  cache.Set("huge", "1234567");
  EXPECT_EQ(*cache.Fetch("a"), "12");
  EXPECT_EQ(cache.Fetch("a"), cache.Fetch("a")) << "a fetch copies";
  EXPECT_TRUE(cache.Fetch("d"));
  for (const char* key : {"b", "c", "huge"}) EXPECT_FALSE(cache.Fetch(key)) << key;
}

}  // namespace
}  // namespace meridian::story
