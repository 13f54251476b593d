/*
 * Checks how event voice lines are picked out of an event's master data and then played. One fixed
 * event feeds the lookup tests and the repeat test, and a small status builder supplies the
 * character, route and story number that a lookup matches against. The controller tests run on the
 * engine fixture and judge a play by the message text that PlayVoice returns. The last test loads
 * a published sound package and checks that its cue stays available after the package's binder is
 * released.
 */
#include "events/scenario/common/scenario_event_voices.h"
#include "events/common/frame/event_voices.h"
#include "events/scenario/mypage/scenario_event_mypage_models.h"
#include "sound/buildin_sheets.h"
#include "sound/mixer_sound_sub_system.h"
#include "tests/resources/package_test.h"
#include "tests/support/engine_test.h"
#include "tests/support/expected_errors.h"
#include "tests/support/parse_json.h"

namespace meridian {
namespace {

using namespace scenario_event;

// Both characters have an entry on r1, and character 2 has a second entry on r2, so a lookup that
// compared just one of the two codes would return wrong counts. Character 1 has three end lines to
// alternate between but a single mission_clear line.
std::shared_ptr<const ScenarioEvent> VoiceEvent() {
  return std::make_shared<const ScenarioEvent>(ParseObject(R"({"event_cd": "e1", "event_chara": [
    {"chara_cd": "1", "event_route_cd": "r1", "voice_list": [
      {"sheet": "S", "voice_cd": "a", "voice_timing": "end", "message_text": "A"},
      {"sheet": "S", "voice_cd": "b", "voice_timing": "end", "message_text": "B"},
      {"sheet": "S", "voice_cd": "c", "voice_timing": "end", "message_text": "C"},
      {"sheet": "S", "voice_cd": "m", "voice_timing": "mission_clear", "message_text": "M"},
      {"sheet": "S", "voice_cd": "1", "voice_timing": "chp_1"},
      {"sheet": "S", "voice_cd": "3", "voice_timing": "chp_3"}]},
    {"chara_cd": "2", "event_route_cd": "r1", "voice_list": [
      {"sheet": "T", "voice_cd": "3", "voice_timing": "chp_3"}]},
    {"chara_cd": "2", "event_route_cd": "r2", "voice_list": [
      {"sheet": "U", "voice_cd": "x", "voice_timing": "end"}]}]})"));
}

// The story number defaults to "0", which the chapter lookup treats as chapter 1, so callers that
// care about the two codes alone can leave it out.
UserStatus Status(const char* chara, const char* route, const char* story = "0") {
  return UserStatus(
      JsonObject{{"chara_cd", chara}, {"event_route_cd", route}, {"story_status", story}});
}

TEST(EventVoices, BothCodesMustMatchAndChaptersGatherTheWholeRoute) {
  const auto event = VoiceEvent();
  // Character 2 has an end line on r2 but not on r1, hence 1 and 0; character 1 has no r2 entry at
  // all.
  const struct {
    const char *chara, *route, *timing;
    size_t count;
  } kCases[] = {{"1", "r1", "end", 3},
                {"2", "r1", "end", 0},
                {"2", "r2", "end", 1},
                {"1", "r2", "end", 0},
                {"1", "r1", "mission_open", 0}};
  for (const auto& each : kCases) {
    EXPECT_EQ(VoiceIdentification::FindAllVoicesByTiming(*event, Status(each.chara, each.route),
                                                         each.timing)
                  .size(),
              each.count)
        << each.chara << each.route << each.timing;
  }
  EXPECT_FALSE(VoiceIdentification::FindVoiceByTiming(*event, Status("1", "r1"), "route_select"));
  // The status names character 1, yet story 3 gathers S/3 and T/3 from both characters of r1, in
  // master order: chapter voices go by the route and ignore the character code.
  const auto names = [&](const char* story) {
    std::vector<std::string> played;
    for (const auto& voice :
         VoiceIdentification::CurrentChapterVoice(*event, Status("1", "r1", story))) {
      played.push_back(voice.RunData());
    }
    return played;
  };
  EXPECT_EQ(names("0"), std::vector<std::string>{"S/1"});
  // A story number with no chapter behind it falls back to chapter 1 rather than to silence.
  EXPECT_EQ(names("7"), std::vector<std::string>{"S/1"});
  EXPECT_EQ(names("3"), (std::vector<std::string>{"S/3", "T/3"}));
  // A master without the mission's voice gives a silent one without a line.
  EXPECT_EQ(event->event_chara[0].FindMissionStartVoice().message_text, "");
}

TEST(EventVoices, TheLoveMissionsLineFollowsWhetherHerPointsSuffice) {
  const ScenarioEvent event(ParseObject(R"({"event_cd": "e1", "event_chara": [
    {"chara_cd": "1", "voice_list": [
      {"sheet": "S", "voice_cd": "c", "voice_timing": "mission_clear", "message_text": "enough"},
      {"sheet": "S", "voice_cd": "o", "voice_timing": "mission_open", "message_text": "short"}]},
    {"chara_cd": "2", "voice_list": [
      {"sheet": "S", "voice_cd": "o", "voice_timing": "mission_open", "message_text": "short"}]},
    {"chara_cd": "3", "voice_list": []}]})"));
  // Met points ask for the mission_clear line and fall back to mission_open when it is absent, so
  // the second character says "short" either way. Unmet points use mission_open, and an empty
  // voice list yields an empty text.
  const struct {
    size_t chara;
    bool met;
    const char* line;
  } kCases[] = {{0, false, "short"}, {0, true, "enough"}, {1, false, "short"},
                {1, true, "short"},  {2, false, ""},      {2, true, ""}};
  for (const auto& each : kCases) {
    EXPECT_EQ(event.event_chara[each.chara].FindMissionVoice(each.met).message_text, each.line)
        << each.chara << each.met;
  }
}

// Turns the timing into a plain field, so a test can change the moment between two plays of one
// controller and see what the controller remembers.
class TimedVoice : public VoiceControllerBase {
 public:
  using VoiceControllerBase::VoiceControllerBase;
  std::string timing = "end";

 private:
  std::string GetVoiceTiming() override { return timing; }
};

class EventVoiceControllerTest : public EngineTest {};

TEST_F(EventVoiceControllerTest, NeverTheSameVoiceTwiceWhileThereAreOthers) {
  ExpectError("[S/");  // The test's cues are not built in; each played one is named.
  TimedVoice voice(VoiceEvent(), Status("1", "r1"));
  // No particular line is expected first; each play is only compared with the one before it.
  std::string last = voice.PlayVoice();
  // With three lines, a plain random draw would repeat about one time in three, so thirty rounds
  // would almost surely reveal it.
  for (int each = 0; each < 30; ++each) {
    const std::string line = voice.PlayVoice();
    EXPECT_NE(line, last);
    EXPECT_FALSE(line.empty());
    // An empty moment plays nothing and forgets nothing.
    voice.timing = "";
    EXPECT_EQ(voice.PlayVoice(), "");
    voice.timing = "end";
    last = line;
  }
  // A timing with one line has nothing to switch to, so that line repeats instead of being held
  // back.
  voice.timing = "mission_clear";
  EXPECT_EQ(voice.PlayVoice(), "M");
  EXPECT_EQ(voice.PlayVoice(), "M");
  voice.timing = "route_select";
  EXPECT_EQ(voice.PlayVoice(), "");
}

TEST_F(EventVoiceControllerTest, TheMyPageSpeaksWithThePartnerOfARouteOfTwo) {
  ExpectError("[S/");
  const auto event = std::make_shared<const ScenarioEvent>(ParseObject(R"({"event_chara": [
    {"chara_cd": "1", "event_route_cd": "r1", "voice_list": [
      {"sheet": "S", "voice_cd": "a", "voice_timing": "chp_2", "message_text": "first"}]},
    {"chara_cd": "2", "event_route_cd": "r1", "voice_list": [
      {"sheet": "S", "voice_cd": "b", "voice_timing": "chp_2", "message_text": "second"},
      {"sheet": "S", "voice_cd": "c", "voice_timing": "end", "message_text": "over"}]}]})"));
  // The argument is pasted in as a bare JSON number, while the story number stays at 2. Status 1
  // therefore reads the chp_2 line, and status 4 moves on to the end line although the story
  // number is unchanged.
  const auto status = [](const char* userStatus) {
    return UserStatus(ParseObject(std::string(R"({"chara_cd": "2", "event_route_cd": "r1", )") +
                                  R"("story_status": "2", "user_status": )" + userStatus + "}"));
  };
  ScenarioEventMyPageVoiceController reading(event, status("1"));
  for (int each = 0; each < 3; ++each) EXPECT_EQ(reading.PlayVoice(), "second");
  EXPECT_EQ(ScenarioEventMyPageVoiceController(event, status("4")).PlayVoice(), "over");
}

class EventVoicePackageTest : public PackageTest {};

TEST_F(EventVoicePackageTest, AReleasedPackageLeavesTheVoicesThatPlay) {
  // The package's sheet holds the bytes of the built-in voice sheet, so a cue name known from
  // there can be asked for under the package's own sheet name.
  Publish("PackageVoiceEvent", 1,
          {{"VOICE_EVENT.acb", *engine->ReadAsset("Sounds/BUILDIN_VOICE.acb")}});
  const std::string cue = "VOICE_EVENT/" + BuildinVoiceSheet::TitleCallVoice();
  const PackageVoiceEvent voices;
  ASSERT_TRUE(Load({voices}));
  events::UseEventVoices(voices);
  EXPECT_TRUE(GetSound().IsSoundAvailable(cue));
  voices.GetBinder()->Disporse();
  // Registering the voices again after the release must not take away the cue that the first call
  // made available.
  events::UseEventVoices(voices);
  EXPECT_TRUE(GetSound().IsSoundAvailable(cue));
}

}  // namespace
}  // namespace meridian
