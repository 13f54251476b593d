/*
 * Drives the scene manager through loads, deletions and steps back, then compares the arguments
 * left in its history. The loads carry arguments of one character, so a whole history reads as a
 * short string. Reading the history empties it, so whatever depends on the entries must be done
 * before that.
 */
#include "core/ui_manager/header_controller.h"
#include "tests/support/core_test.h"

namespace meridian {
namespace {

constexpr char kA[] = "ThemeSheetScene";
constexpr char kB[] = "UISampleScene";
/// How many screens back the history reaches.
constexpr int kHistoryLength = 32;

class SceneHistory : public CoreTest {
 protected:
  /// Empties the history and answers its arguments, oldest first.
  static std::string TakeHistory() {
    std::string params;
    // The newest entry comes out first, so its argument goes in at the front. An entry must hold a
    // char, since any_cast throws for another type.
    while (const auto entry = Scenes().GetLastSceneHistory()) {
      params.insert(0, 1, std::any_cast<char>(entry->param));
      Scenes().DeleteLastSceneHistory();
    }
    return params;
  }
};

TEST_F(SceneHistory, OnlyTheTopEntryIsReplacedAndOnlyTheOldestDeleted) {
  Scenes().LoadScene(kA, true, '1');
  Scenes().LoadScene(kB, true, '2');
  Scenes().LoadScene(kA, true, '3');
  Scenes().LoadScene(kA, true, '4');
  // With false the load makes no entry but still sets the current argument.
  Scenes().LoadScene(kB, false, '5');
  EXPECT_EQ(GetSceneParam<char>(), '5');
  EXPECT_EQ(GetSceneParam<int>(), std::nullopt);
  EXPECT_TRUE(EventSystem::IsLocked());
  // The history is now '1', '2', '4', as loading kA over itself replaced '3'. Of the two entries
  // of kA, the older one goes.
  Scenes().DeleteSceneHistory(kA);
  EXPECT_EQ(TakeHistory(), "24");
}

TEST_F(SceneHistory, KeepsOnlyTheLatestScreensOfALongSession) {
  for (int visit = 0; visit < 100; ++visit) {
    Scenes().LoadScene(visit % 2 ? kB : kA, true, static_cast<char>('0' + visit % 10));
  }
  std::string latest;
  // The scenes alternate, so no visit replaces the one before it, and visits 68 to 99 remain.
  for (int visit = 100 - kHistoryLength; visit < 100; ++visit) {
    latest += static_cast<char>('0' + visit % 10);
  }
  EXPECT_EQ(TakeHistory(), latest);
}

TEST_F(SceneHistory, BackRunsItsHandlerOnceAndThenReturnsWithTheOldArgument) {
  Scenes().LoadScene(kA, true, '1');
  Scenes().LoadScene(kB, true, '2');
  Await(Ui().CreateHeader());
  int handled = 0;
  Ui().Header()->SetOnClickBack({Owner::App(), [&] { ++handled; }});
  Ui().Header()->OnClickBackButton();
  Ui().Header()->OnClickBackButton();
  // A rate other than 30, so that the last check proves that the return set it.
  Engine::Get().Display.targetFrameRate = 60;
  Advance(1);

  EXPECT_EQ(handled, 1);
  EXPECT_EQ(World::Get().GetActiveSceneName(), kA);
  EXPECT_EQ(GetSceneParam<char>(), '1');
  EXPECT_EQ(TakeHistory(), "1");
  EXPECT_EQ(Engine::Get().Display.targetFrameRate, 30);
}

TEST_F(SceneHistory, AMissingSceneLeavesTheScreenUsable) {
  Scenes().LoadScene(kA, true, '1');
  Step();
  // The load fails under the full cover, so answering the notice must also bring the screen back.
  Ui().FadeOut([] { Scenes().LoadScene("NoSuchScene", true, '2'); });
  Advance(1);
  Press(Shown("NoticeButton"));
  Advance(1);

  EXPECT_EQ(CountLogLines("NoSuchScene"), 1);
  EXPECT_FALSE(EventSystem::IsLocked() || Shown("Cover"));
  EXPECT_EQ(GetSceneParam<char>(), '1');
  EXPECT_EQ(TakeHistory(), "1");
}

TEST_F(SceneHistory, BackPassesOverTheMarkerOfAMissingScene) {
  Scenes().LoadScene(kA, true, '1');
  // The marker lies between the two screens, so a single step back must drop it as well and land
  // on kA.
  Scenes().SetSceneHistory("NoSuchScene");
  Scenes().LoadScene(kB, true, '2');
  Scenes().LoadPreviousScene();
  EXPECT_EQ(TakeHistory(), "1");
}

}  // namespace
}  // namespace meridian
