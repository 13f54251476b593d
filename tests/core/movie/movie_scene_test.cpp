/*
 * Plays movies through their controllers and counts how often the end is reported, whether the
 * movie is skipped, runs out or is held by a question. The tests wait for a player to exist, let
 * time pass and then look at the player, the count and the stored flag. The last test covers a
 * panel that takes its movie by name and a demonstration that answers a press.
 */
#include "core/movie/app_movie_control.h"
#include "core/movie/movie_control.h"
#include "core/movie/opening_movie_control.h"
#include "core/user/user_config.h"
#include "platform/controls/button.h"
#include "platform/input/input.h"
#include "platform/media/movie_player.h"
#include "sound/mixer_sound_sub_system.h"
#include "tests/support/core_test.h"
#include "tools/drive/selector.h"
#include "ui/modal.h"

namespace meridian {
namespace {

using Status = MoviePlayer::Status;

class MovieSceneTest : public CoreTest {
 protected:
  Callback<> CountEnd() {
    return {Owner::App(), [this] { ++ends; }};
  }

  // The caller may only have asked for a change of scene, so this waits until a player exists. The
  // further second lets the movie get under way.
  Ref<MoviePlayer> AwaitPlayer() {
    EXPECT_TRUE(StepUntil([] { return !drive::Select("type:MoviePlayer").empty(); }));
    Advance(1);
    return drive::Select("type:MoviePlayer").at(0)->GetComponent<MoviePlayer>();
  }

  void Click(const std::string& name) {
    drive::Select(name).at(0)->GetComponent<Button>()->Click();
    Advance(0.5f);
  }

  // A count and not a flag, so that an end reported twice fails the test.
  int ends = 0;
};

TEST_F(MovieSceneTest, WaitsBehindTheQuestionAndEndsOnceWhenSkipped) {
  GetSound().Play(SoundChannelKind::Bgm, "BUILDIN_BGM/1001", true);
  OpeningMovieControl::ChangeScene(CountEnd());
  const auto player = AwaitPlayer();
  EXPECT_FALSE(GetSound().IsPlaying(SoundChannelKind::Bgm));

  Click("SkipButton");
  // The question holds the movie: two seconds pass and its time stays exactly where it was.
  // Cancelling lets it run on, and it does not count as played yet.
  const double stood = player->GetTime();
  Advance(2);
  EXPECT_EQ(player->GetTime(), stood);
  Click("SkipCancel");
  EXPECT_GT(player->GetTime(), stood);
  EXPECT_FALSE(UserConfig::GetOpeningMoviePlayedFlg());

  Click("SkipButton");
  Click("SkipOk");
  // Longer than the whole movie, so an end reported by the skip and again by the movie running out
  // would count twice.
  Advance(40);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(UserConfig::GetOpeningMoviePlayedFlg());
}

TEST_F(MovieSceneTest, LaidOverASceneItPlaysToItsEnd) {
  Instantiate<OpeningMovieControl>("Prefabs/OpeningMovie")->EndCallback = CountEnd();
  AwaitPlayer();
  EXPECT_EQ(ends, 0);
  Advance(40);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(UserConfig::GetOpeningMoviePlayedFlg());
}

TEST_F(MovieSceneTest, TheOtherControllerAsksAfterTheGameLosesFocus) {
  const auto root = Build(R"(
    <MoviePlayer path="Movie/LEVELUP_add_320.usm">
      <AppMovieControl skipButton="#Skip" skipConfirmModal="#Question" okButton="#Ok"/>
      <Button id="Skip"/>
      <Modal id="Question" style="dialog"><Button id="Ok"/></Modal>
    </MoviePlayer>)");
  root->GetComponent<app_movie::MovieControl>()->EndCallback = CountEnd();
  AwaitPlayer();
  Input::Get().SetFocus(false);
  // Less than five seconds of the movie are left, as the last wait shows, so no end by now means
  // that it is held. Closing the question without pressing Ok lets it run out.
  Advance(5);
  EXPECT_EQ(ends, 0);
  root->GetComponentInChildren<Modal>()->Close();
  Advance(5);
  EXPECT_EQ(ends, 1);
}

TEST_F(MovieSceneTest, APanelPlaysByNameOnlyWhenAsked) {
  const auto panel = Instantiate<movie::MovieControl>("Prefabs/MoviePanel");
  Step();
  // No name has been set yet, so the call must leave the player stopped.
  panel->PlayMovie();
  EXPECT_EQ(panel->GetComponent<MoviePlayer>()->GetStatus(), Status::Stopped);
  panel->SetMovieName("LEVELUP_add_320");
  EXPECT_TRUE(panel->IsReady());

  const auto demonstration = Build("<Object><MovieTest/></Object>");
  Step();
  Input::Get().Feed(PointerInput{PointerInput::Kind::Down, {}});
  Step(2);
  EXPECT_EQ(demonstration->Find("Movie")->GetComponent<MoviePlayer>()->GetStatus(),
            Status::Playing);
}

}  // namespace
}  // namespace meridian
