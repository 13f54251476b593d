#pragma once

#include "core/movie/movie_scene_control.h"

namespace meridian {

/// Plays the opening: as the scene "movie", or as "Prefabs/OpeningMovie" laid over another scene.
class OpeningMovieControl : public MovieSceneControl {
 public:
  static void Describe(Schema<OpeningMovieControl>& schema);

 private:
  Routine Start() override;
  void StartMovie();

  Ref<GameObject> _movieScreenLayer;
};

}  // namespace meridian
