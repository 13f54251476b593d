/*
 * Plays movies named through a reactive property: a new name reaches SetFileName, which sets the
 * player's path and, if isPlayOnStart is set, starts it. The playback calls do nothing until there
 * is both a player and a name.
 */
#include "core/movie/movie_control.h"

#include "platform/input/input.h"
#include "platform/media/movie_player.h"
#include "platform/scene/templates/schema.h"

namespace meridian::movie {

MERIDIAN_COMPONENT(MovieControl);
MERIDIAN_COMPONENT(MovieTest);

void MovieControl::Describe(Schema<MovieControl>& schema) {
  schema.Optional("movieController", &MovieControl::_movieController);
  schema.Field("isPlayOnStart", &MovieControl::isPlayOnStart);
}

Routine MovieControl::Start() {
  _movieName.Subscribe(this, [this](const std::string& name) { SetFileName(name); });
  co_return;
}

void MovieControl::SetFileName(const std::string& filename) {
  // The guard reads _movieName, not the argument, so a direct call has no effect before
  // SetMovieName has been given a name.
  if (!HasMovie()) return;
  // "LEVELUP_add_320" becomes "Movie/LEVELUP_add_320.usm".
  _movieController->SetPath("Movie/" + filename + ".usm");
  if (isPlayOnStart) PlayMovie();
}

// The name is taken by value because the coroutine uses it after a wait, when a caller's reference
// could be gone.
Routine MovieControl::SetFileNameWhenReady(std::string filename) {
  co_await Until([this] { return IsReady(); });
  SetFileName(filename);
}

void MovieControl::PlayMovie() {
  if (HasMovie()) _movieController->Play();
}

void MovieControl::StopMovie() {
  if (HasMovie()) _movieController->Stop();
}

void MovieControl::PauseMovie() {
  if (HasMovie()) _movieController->Pause(true);
}

void MovieControl::ResumeMovei() {
  if (HasMovie()) _movieController->Pause(false);
}

bool MovieControl::IsReady() const {
  return HasMovie() && _movieController->GetStatus() == MoviePlayer::Status::Ready;
}

Routine MovieTest::Start() {
  _movie = Instantiate<MovieControl>("Prefabs/MoviePanel", Object());
  _movie->Object().SetName("Movie");
  // Set before any name, since SetFileName reads it when the name arrives.
  _movie->isPlayOnStart = true;
  co_return;
}

void MovieTest::Update() {
  if (_movie && Input::WasPointerPressed()) _movie->SetMovieName("LEVELUP_add_320");
}

}  // namespace meridian::movie
