#pragma once

#include "core/movie/movie_scene_control.h"

namespace meridian::app_movie {

/// A movie scene whose player is on its own object, and which asks whether to skip whenever the
/// player leaves the game or comes back. Its tag is `AppMovieControl`.
class MovieControl : public MovieSceneControl {
 public:
  static void Describe(Schema<MovieControl>& schema);

  void SafePlay();

 private:
  Routine Start() override;
  void SetUpMovie();
};

}  // namespace meridian::app_movie
