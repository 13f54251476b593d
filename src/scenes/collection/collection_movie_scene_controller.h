#pragma once

#include "core/screen.h"
#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"

namespace meridian {

namespace collection {
struct CollectionMovieViewModel;
}  // namespace collection

/// The movies of the collection, listed from a file of its package; a tap opens one outside the
/// game. Back always leads to the collection, whoever opened the list.
class CollectionMovieSceneController : public Component {
 public:
  static void ChangeScene() { EnterScene("CollectionMovieScene"); }
  static void Describe(Schema<CollectionMovieSceneController>& schema);

 private:
  Routine Start() override;
  void MakeCell(collection::CollectionMovieViewModel movie);

  Ref<GameObject> movieCellSkelton;
  Ref<GameObject> gridView;
  PackageTextureCollection _package;
};

}  // namespace meridian
