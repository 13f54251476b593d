#pragma once

#include "core/screen.h"

namespace meridian {

/// The list of movies.
class CollectionMovieSceneController {
 public:
  static void ChangeScene() { EnterScene("CollectionMovieScene"); }
};

}  // namespace meridian
