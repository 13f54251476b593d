/*
 * Registers the action "collection_movie", which opens the movie list, through a constant
 * initialized with the program's other statics.
 */
#include "core/actions/action_runner.h"
#include "scenes/collection/collection_movie_scene_controller.h"

namespace meridian {
namespace {

ActionRunner::Table MakeActions() {
  return {{"collection_movie",
           ActionRunner::Open([] { CollectionMovieSceneController::ChangeScene(); })}};
}

const ActionRunner::Registration kActions(MakeActions);

}  // namespace
}  // namespace meridian
