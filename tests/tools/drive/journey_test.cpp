#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <thread>

#include "core/app_scene_manager.h"
#include "foundation/background.h"
#include "foundation/files.h"
#include "platform/controls/button.h"
#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/scene/templates/template.h"
#include "platform/scene/world.h"
#include "platform/text/text.h"
#include "tools/drive/command.h"

namespace meridian::drive {
namespace {

using testing::HasSubstr;

Routine Travel() {
  co_await Seconds(1);
  World::Get().LoadScene("ThemeSheetScene");
}

/// Input waits for work on another thread that takes long, by the clock, while frames run on.
Routine WorkSlowly() {
  auto work = StartInBackground([] { std::this_thread::sleep_for(std::chrono::seconds(2)); });
  co_await Until(
      [&work] { return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  Engine::Get().Quit();
}

/// Plays `lines` on a screen whose buttons act by their names, after `setUp`. A line that is
/// interrupted gives way to the next. Answers why it failed, if it did.
std::string Play(const std::string& xml, const std::string& lines,
                 const std::function<void(Journey&)>& setUp = {}) {
  JourneyOptions options{.application = {.engine = {.seed = 1}, .testControls = true}};
  const auto dataDir = options.application.engine.dataDir =
      std::filesystem::temp_directory_path() / fmt::format("meridian-journey-{}", getpid());
  std::string failure;
  try {
    Journey journey(options);
    journey.BeginPreview();
    const auto root = Template::Parse("<Canvas><EventSystem/>" + xml + "</Canvas>").Instantiate();
    for (const Ref<Button>& button : root->GetComponentsInChildren<Button>()) {
      button->OnClick.AddListener(root, [root, button] {
        const std::string& name = button->Object().GetName();
        if (name == "Lock") root->GetComponent<EventSystem>()->SetEnabled(false);
        if (name == "Break") LogError("a spring broke");
        // A refused request: its screen answers it, and the player is told, or it is not.
        if (name == "Refuse" || name == "Answer") LogError("WWWClient: API Call Error: HTTP 400");
        if (name == "Answer") {
          LogInfo("RequestWWW: the screen answers refusal 1412");
          Engine::Get().Quit();
        }
        if (name == "Quit") Engine::Get().Quit();
        if (name == "Travel") StartRoutine(root, Travel());
        if (name == "Slow") {
          root->GetComponent<EventSystem>()->SetEnabled(false);
          StartRoutine(root, WorkSlowly());
        }
        if (name == "Nowhere") AppSceneManager::Instance().LoadScene("NowhereScene", true);
        const Ref<Text> label = button->Object().GetComponentInChildren<Text>();
        if (label) label->SetText(label->GetText() + "!");
      });
    }
    if (setUp) setUp(journey);
    journey.Step();
    std::istringstream text(lines);
    for (const Step& step : ParseScript(text, "test")) {
      try {
        RunCommand(journey, step);
      } catch (const Interruption&) {
      }
    }
    journey.Finish(/*killed=*/false);
  } catch (const Failure& error) {
    failure = error.what();
  }
  std::filesystem::remove_all(dataDir);
  return failure;
}

std::string Key(const std::string& id, const std::string& attributes = "") {
  return fmt::format(R"(<Button id="{}" size="300 100" {}/>)", id, attributes);
}

std::string KeysInARow() { return R"(<Row id="Keys" size="300 100">)" + Key("A") + "</Row>"; }

TEST(JourneyTest, JudgesANewSceneOnlyOnceItIsLaidOut) {
  EXPECT_EQ(Play(Key("Travel"), "tap Travel\nwait scene ThemeSheetScene"), "");
}

TEST(JourneyTest, FailsOnWhatAPlayerWouldRunInto) {
  const struct {
    std::string xml;
    std::string lines;
    std::string failure;
  } cases[] = {
      {Key("A") + R"(<Image id="Veil" fill="0" color="#000"/>)", "tap A", "covered by inline/Veil"},
      {Key("A", R"(interactable="false")"), "tap A", "not interactable"},
      {Key("A", R"(x="900")"), "tap A", "off the screen"},
      {Key("A", R"(alpha="0")"), "tap A", "not shown"},
      // A name is only a name: what carries a layout of that type is not a row.
      {KeysInARow(), "tap Row", "Row is not shown"},
      {Key("A"), "tap type:Rwo", "no component Rwo"},
      {Key("Lock"), "tap Lock", "stays locked"},
      {Key("Break"), "tap Break", "a spring broke"},
      {Key("Quit"), "tap Quit", "has quit"},
      {Key("A"), "expect-error spring\ntap A", "no error with"},
      {Key("A"), "expect-no A", "is shown"},
      {Key("A"), "expect request user/status", "no such request"},
      {Key("A"), "monkey 500", "no way out"},
      {Key("A") + Key("Nowhere", R"(y="200")"), "walk", "Nowhere[1] tried to open NowhereScene"},
      {R"(<Text id="T" size="600 60" text="1"/>)", "walk", "nothing to tap"},
      {Key("Refuse"), "monkey 500", "API Call Error"},
      {Key("Answer"), "tap Answer", "API Call Error"},
      {R"(<Text id="T" size="60 40" text="子午港的大鐘塔"/>)", "settle", "overflows"},
      {R"(<Text id="T" size="600 60" key="NO_SUCH_KEY"/>)", "settle", "NO_SUCH_KEY"},
      {R"(<Text id="T" size="600 60" text="100"/>)", "expect text T 10", "it says \"100\""},
      // Within a frame, or within the column that a portrait screen keeps to in a wide window.
      {Key("A") + R"(<Object id="Frame" size="200 200"/>)", "expect within A Frame", "beyond it"},
      {Key("A", R"(anchor="left")"), "size 1366x768\nexpect within A column", "beyond it"},
      {Key("A"), "expect within A Absent", "Absent is not shown"},
      // Inside the window on every side, as a face that its top edge would cut; or covering it.
      {Key("A", R"(y="660")"), "expect inside A window", "reaches 43 units beyond it"},
      {Key("A", R"(x="-260")"), "expect inside A window", "reaches 35 units beyond it"},
      {Key("A"), "expect covers A window", "leaves 617 units of it bare"},
  };
  for (const auto& [xml, lines, failure] : cases) {
    EXPECT_THAT(Play(xml, lines), HasSubstr(failure)) << lines;
  }
}

TEST(JourneyTest, PassesWhatWasAnnounced) {
  EXPECT_EQ(Play(Key("Break"), "expect-error spring\ntap Break"), "");
  EXPECT_EQ(Play(Key("Quit"), "tap Quit\nexpect quit"), "");
  EXPECT_EQ(Play(Key("Slow"), "tap Slow\nexpect quit"), "");
  EXPECT_EQ(Play(Key("A") + Key("Quit", R"(y="200")"), "monkey 500\nexpect quit"), "");
  EXPECT_EQ(Play(Key("Answer"), "monkey 500\nexpect quit"), "");
  // A walk taps each button, and once more those that changed nothing.
  EXPECT_EQ(Play(R"(<Button id="A" size="300 100"><Text fill="0" text="a"/></Button>)" +
                     Key("B", R"(y="200")"),
                 "walk\nexpect text A a!!"),
            "");
  EXPECT_EQ(Play(KeysInARow(), "expect count type:Row 1\ntap type:Row/A"), "");
  EXPECT_EQ(Play(Key("A") + R"(<Object id="Frame" size="400 200"/>)", "expect within A Frame"), "");
  EXPECT_EQ(Play(Key("A"), "size 1366x768\nexpect within A column"), "");
  EXPECT_EQ(Play(Key("A", R"(y="610")"), "expect inside A window"), "");
  EXPECT_EQ(
      Play(Key("A") + R"(<Image id="Back" fill="0" plain="true"/>)", "expect covers Back window"),
      "");
}

TEST(JourneyTest, ATapCutShortByAFaultLiftsTheFingerForTheNextTap) {
  const auto strikeOnce = [](Journey& journey) {
    journey.Watch([hasStruck = false]() mutable {
      if (hasStruck || !Input::IsPointerHeld()) return;
      hasStruck = true;
      throw Interruption();
    });
  };
  const std::string keys =
      R"(<Button id="A" size="300 100"><Text fill="0" text="a"/></Button>)"
      R"(<Button id="B" y="200" size="300 100"><Text fill="0" text="b"/></Button>)";
  // The press that the fault cut short counts for nothing; the next one is a whole tap.
  EXPECT_EQ(Play(keys, "tap A\ntap B\nexpect text B b!\nexpect text A a", strikeOnce), "");
  EXPECT_EQ(Play(keys, "drag A 0 300\ntap B\nexpect text B b!", strikeOnce), "");
}

TEST(JourneyTest, FindsScrollsToAndKeepsTappingItsTarget) {
  std::string rows;
  for (int row = 0; row < 9; ++row) {
    rows += fmt::format(R"(<Button name="Row" height="200"><Text fill="0" text="{}/9"/></Button>)",
                        row);
  }
  EXPECT_EQ(
      Play(R"(<ScrollView id="List" size="400"><Column>)" + rows + "</Column></ScrollView>", R"(
    expect count List/Row 9
    tap List/Row[-1]
    expect text Row[8] 8/9!
    expect-no tappable Row[0]
    tap Absent or label:0/9* until text "0/9!!!"
    expect text Row[0] 0/9!!!
    drag List 0 300
    expect-no tappable Row[0]
    wheel List -1 until tappable Row[8])"),
      "");
}

// Each frame that leaves the file changed adds it to the record once; what a frame wrote and
// replaced before its end never reached the disk between frames, where a kill could find it.
TEST(JourneyTest, RecordsADataFileAsEachFrameLeavesIt) {
  const std::filesystem::path record =
      std::filesystem::temp_directory_path() / fmt::format("meridian-record-{}", getpid());
  const auto writeAtFrames = [](Journey& journey) {
    journey.Watch([] {
      const auto write = [](std::string_view text) {
        ASSERT_TRUE(WriteFileAtomically(Engine::Get().GetDataDir() / "notes.txt", text));
      };
      const int64_t frame = Time::FrameCount();
      if (frame == 5) write("one");
      if (frame == 8) write("half\n\"written\"");
      if (frame == 10) {
        write("gone within its frame");
        write("two");
      }
    });
  };
  EXPECT_EQ(Play(Key("A"), "record-file notes.txt " + record.string() + "\nwait seconds 1",
                 writeAtFrames),
            "");
  EXPECT_EQ(ReadFile(record).GetOrElse(""), "\"\"\n\"one\"\n\"half\\n\\\"written\\\"\"\n\"two\"\n");
  std::filesystem::remove(record);
  EXPECT_THAT(Play(Key("A"), "record-file ../notes.txt " + record.string()),
              HasSubstr("inside the data folder"));
}

}  // namespace
}  // namespace meridian::drive
