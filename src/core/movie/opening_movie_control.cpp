/*
 * Plays the opening with a player that it makes itself. The skip button is wired and the bars are
 * gone before the screen is uncovered; StartMovie runs after that, as Reveal's callback, so the
 * movie does not start behind the cover.
 */
#include "core/movie/opening_movie_control.h"

#include "core/screen.h"
#include "core/widgets/screen_fitters.h"
#include "platform/controls/button.h"
#include "platform/media/movie_player.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
namespace {

// Clear of the home bar.
constexpr float kTallScreenSkipY = 155;

}  // namespace

MERIDIAN_COMPONENT(OpeningMovieControl);

void OpeningMovieControl::Describe(Schema<OpeningMovieControl>& schema) {
  schema.Inherit<MovieSceneControl>();
  schema.Field("movieScreenLayer", &OpeningMovieControl::_movieScreenLayer);
}

Routine OpeningMovieControl::Start() {
  Prepare();
  if (SetCanvasBounds::IsIPhoneX()) {
    GameObject& skip = _skipButton->Object();
    skip.SetAnchoredPosition({skip.GetAnchoredPosition().x, kTallScreenSkipY});
  }
  co_await RemoveBars();
  Reveal({this, &OpeningMovieControl::StartMovie});
}

void OpeningMovieControl::StartMovie() {
  // Watch stores the player in _moviePlayer, so it has to come before Play.
  Watch(Instantiate<MoviePlayer>("Prefabs/MovieComponentGraphic", _movieScreenLayer));
  _moviePlayer->Play();
}

}  // namespace meridian
