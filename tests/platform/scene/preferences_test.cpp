/*
 * Changes made through the preferences service are followed to the JSON file in the test's data
 * directory and back. The cases either run frames and parse the file, or call Restart() and ask
 * the store that has loaded it again. Damage and a blocked write are staged by putting something
 * else at the file's path first.
 */
#include "platform/scene/preferences.h"

#include "foundation/files.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

class PreferencesTest : public EngineTest {
 protected:
  static Preferences& Store() { return Service<Preferences>(); }

  const std::filesystem::path file = config.dataDir / "preferences.json";
};

TEST_F(PreferencesTest, ChangesReachTheDiskByTheNextFrameOrByTheEndOfTheRun) {
  Store().SetString("name", "子午");
  Store().SetInt("gone", 1);
  Step(2);
  EXPECT_EQ(Json::Parse(*ReadFile(file))["name"], "子午");

  // A save at once lands after the one that the last frame began.
  Store().SetString("name", "old");
  // After a single frame the write of "old" may still be under way. Were it to land after Save(),
  // the file would end with "old".
  Step();
  Store().SetString("name", "new");
  ASSERT_TRUE(Store().Save());
  Step(2);
  EXPECT_EQ(Json::Parse(*ReadFile(file))["name"], "new");

  Store().SetFloat("volume", 1);
  // No frame runs between these changes and Restart(), so the end of the run has to write them.
  Store().DeleteKey("gone");
  Restart();
  EXPECT_EQ(Store().GetFloat("volume"), 1);
  // The value is a string, so asking for an int gives the fallback and no conversion.
  EXPECT_EQ(Store().GetInt("name", -1), -1);
  EXPECT_FALSE(Store().HasKey("gone"));
}

// A change made after the store's turn in a frame, as a routine at the frame's end makes it, is the
// next frame's to write: that frame must come by itself, on a still screen too.
TEST_F(PreferencesTest, AChangeAfterTheStoresTurnBringsTheFrameThatWritesIt) {
  Store();
  Step(2);
  ASSERT_TRUE(engine->IsAtRest());
  bool changed = false;
  Lifetime listening;
  engine->On(Phase::EndOfFrame).AddListener(listening, [&] {
    // Changes the store in the first frame alone; a change at the end of each frame could keep the
    // engine from ever resting.
    if (!std::exchange(changed, true)) Store().SetString("name", "late");
  });
  Step();
  EXPECT_FALSE(engine->IsAtRest());
  Step(2);
  EXPECT_EQ(Json::Parse(*ReadFile(file))["name"], "late");
  EXPECT_TRUE(engine->IsAtRest());
}

TEST_F(PreferencesTest, ADamagedFileKeepsWhatCameBeforeTheDamageAndEveryCopy) {
  ExpectError("The preferences are damaged");
  // The first value holds an escaped quote, a brace and a comma, so the damage can't be found by
  // looking for such characters alone. The last string is never closed, so "last" is dropped while
  // "n" before it stays.
  const std::string cut = R"({"id": "A\",}", "list": [1, {"x": 2}], "n": 1, "last": "12)";
  ASSERT_TRUE(WriteFileAtomically(file, cut));
  Restart();
  EXPECT_EQ(Store().GetString("id"), "A\",}");
  EXPECT_EQ(Store().GetAll().GetAsArray<Json>("list").size(), 2u);
  EXPECT_EQ(Store().GetInt("n"), 1);
  EXPECT_FALSE(Store().HasKey("last"));
  EXPECT_EQ(Store().GetDamagedCopy(), file.string() + ".damaged");
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), cut);
  Step(2);
  EXPECT_EQ(Json::Parse(*ReadFile(file))["id"], "A\",}");

  // Another damage takes nothing of the first.
  const std::string zeroed(64, '\0');
  ASSERT_TRUE(WriteFileAtomically(file, zeroed));
  Restart();
  EXPECT_TRUE(Store().GetAll().empty());
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), cut);
  EXPECT_EQ(ReadFile(file.string() + ".damaged2"), zeroed);

  Store().SetInt("n", 3);
  Restart();
  EXPECT_EQ(Store().GetInt("n"), 3);
  EXPECT_TRUE(Store().GetDamagedCopy().empty());
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceReportedAndLosesNothing) {
  ExpectError("The preferences were not saved. Cannot write");
  // A directory at the file's own path makes the write fail. It stays empty, so remove() can clear
  // it later.
  std::filesystem::create_directories(file);
  Store().SetInt("n", 3);
  Step(2);
  EXPECT_TRUE(Store().HasSaveFailed());
  Step(3);
  EXPECT_EQ(CountLogLines("were not saved"), 1);
  EXPECT_TRUE(Store().HasSaveFailed());

  std::filesystem::remove(file);
  // The write that this change brings also carries "n", which the failed one left in memory.
  Store().SetInt("m", 4);
  Step(2);
  EXPECT_FALSE(Store().HasSaveFailed());
  EXPECT_EQ(Json::Parse(*ReadFile(file))["n"], 3);
  Store().SetInt("n", 5);
  Restart();
  EXPECT_EQ(Store().GetInt("n"), 5);
}

}  // namespace
}  // namespace meridian
