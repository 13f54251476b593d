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

TEST_F(PreferencesTest, ChangesReachTheDiskByTheEndOfTheFrameOrOfTheRun) {
  Store().SetString("name", "子午");
  Store().SetInt("gone", 1);
  Step();
  EXPECT_EQ(Json::Parse(*ReadFile(file))["name"], "子午");

  Store().SetFloat("volume", 1);
  Store().DeleteKey("gone");
  Restart();
  EXPECT_EQ(Store().GetFloat("volume"), 1);
  EXPECT_EQ(Store().GetInt("name", -1), -1);
  EXPECT_FALSE(Store().HasKey("gone"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
  ExpectError("The preferences are damaged");
  ASSERT_TRUE(WriteFileAtomically(file, R"({"uuid": "12)"));
  Store().SetInt("n", 3);
  Restart();
  EXPECT_EQ(Store().GetInt("n"), 3);
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), R"({"uuid": "12)");
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndLosesNothing) {
  ExpectError("The preferences were not saved. Cannot write");
  std::filesystem::create_directories(file);
  Store().SetInt("n", 3);
  Step(5);
  EXPECT_EQ(CountLogLines("were not saved"), 1);

  std::filesystem::remove(file);
  Restart();
  EXPECT_EQ(Store().GetInt("n"), 3);
}

}  // namespace
}  // namespace meridian
