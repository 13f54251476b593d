/*
 * Builds the movie list of the collection and the cells in it. Start fetches the user's status and
 * the package, reads the movie file from the package and makes one cell for each movie that is
 * running. Each cell keeps its own movie, which a tap later opens in the browser.
 */
#include "scenes/collection/collection_movie_scene_controller.h"

#include "core/ui_manager/header_controller.h"
#include "foundation/text/format.h"
#include "net/request.h"
#include "platform/device/browser.h"
#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "resources/package_catalogue.h"
#include "resources/resource_data_manager.h"
#include "scenes/collection/collection_entries.h"
#include "scenes/collection/movies/collection_movie_cell.h"
#include "ui/pictures.h"

namespace meridian::collection {

void CollectionMovieCell::Describe(Schema<CollectionMovieCell>& schema) {
  schema.Field("thumbnailImage", &CollectionMovieCell::thumbnailImage);
  schema.Field("titleText", &CollectionMovieCell::titleText);
  schema.Handler("OnPress", &CollectionMovieCell::OnPress);
}

void CollectionMovieCell::Bind(CollectionMovieViewModel movie, const PackageDataRequest& package) {
  Object().SetName(Format("Movie{0}", movie.id));
  LoadPicture(thumbnailImage, package, Format("/movie/thumbnail/{0}.png", movie.id));
  titleText->SetText(movie.title);
  // The move comes last, because the lines above still read the id and the title from `movie`.
  vm = std::move(movie);
}

void CollectionMovieCell::OnPress() {
  // A cell that is not bound yet, or whose movie has no address, ignores the tap.
  if (vm && !vm->url.empty()) Service<Browser>().Open(vm->url);
}

}  // namespace meridian::collection

namespace meridian {

using collection::CollectionMovieCell;
using collection::CollectionMovieViewModel;

void CollectionMovieSceneController::Describe(Schema<CollectionMovieSceneController>& schema) {
  schema.Field("movieCellSkelton", &CollectionMovieSceneController::movieCellSkelton);
  schema.Field("gridView", &CollectionMovieSceneController::gridView);
}

Routine CollectionMovieSceneController::Start() {
  co_await CoverScreen();
  // The skeleton serves only as the source for clones and must not show as a cell itself.
  movieCellSkelton->SetActive(false);
  const auto reply = co_await RequestUser(this, {"user/statusmin"});
  if (!reply) co_return;  // A notice leads back to the title.
  if (!co_await LoadPackage({_package})) co_return;
  JsonObject meta;
  // Without a file, `meta` stays the empty object it was. The callback may hold it by reference,
  // because the routine waits here for the load.
  co_await _package.LoadJsonAsDictionary(
      "movie/meta.json", [&meta](std::optional<JsonObject> file) { meta = file.value_or(meta); });
  // The period is judged by the reply's timestamp, not by the device's clock.
  for (CollectionMovieViewModel& movie : collection::ListMovies(meta, reply->GetTimestamp())) {
    MakeCell(std::move(movie));
  }
  co_await SetUpHeader("COLLECTION_MOVIE_SCENE_TITLE");
  UIManager::Instance().Header()->SetOnClickBack([] { CollectionEntry::ChangeScene(); });
  Reveal();
}

void CollectionMovieSceneController::MakeCell(CollectionMovieViewModel movie) {
  const Ref<GameObject> cell = movieCellSkelton->Clone(gridView);
  // The skeleton was deactivated in Start, so its clone has to be switched on.
  cell->SetActive(true);
  cell->GetComponent<CollectionMovieCell>()->Bind(std::move(movie), _package);
}

MERIDIAN_COMPONENT(CollectionMovieCell);
MERIDIAN_COMPONENT(CollectionMovieSceneController);

}  // namespace meridian
