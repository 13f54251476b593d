/*
 * Clears the bars, hooks the player on its own object to the shared skip and end handling, and
 * only then uncovers the screen.
 */
#include "core/movie/app_movie_control.h"

#include "core/screen.h"
#include "platform/input/input.h"
#include "platform/media/movie_player.h"
#include "ui/modal.h"

namespace meridian::app_movie {
namespace {

const ComponentRegistration<MovieControl> kRegistered("AppMovieControl");

}  // namespace

void MovieControl::Describe(Schema<MovieControl>& schema) { schema.Inherit<MovieSceneControl>(); }

Routine MovieControl::Start() {
  Engine::Get().Display.sleepTimeout = DisplaySettings::kNeverSleep;
  Prepare();
  co_await RemoveBars();
  SetUpMovie();
  Reveal();
}

void MovieControl::SetUpMovie() {
  Watch(GetComponent<MoviePlayer>());
  // Both listeners ignore their flag, so leaving and returning each ask; the check in SafePlay
  // keeps a second event from opening a modal that already shows.
  Input::Get().OnFocusChanged.AddListener(this, [this](bool) { SafePlay(); });
  Input::Get().OnPauseChanged.AddListener(this, [this](bool) { SafePlay(); });
  _moviePlayer->Play();
}

void MovieControl::SafePlay() {
  if (_moviePlayer && !_skipConfirmModal->IsShowing()) _skipConfirmModal->Show();
}

}  // namespace meridian::app_movie
