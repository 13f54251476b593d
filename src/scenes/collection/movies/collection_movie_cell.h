#pragma once

#include <optional>

#include "platform/scene/templates/schema.h"
#include "scenes/collection/movies/collection_movie.h"

namespace meridian {
class Image;
class PackageDataRequest;
class Text;
}  // namespace meridian

namespace meridian::collection {

/// A movie's picture and title; a tap opens it outside the game.
class CollectionMovieCell : public Component {
 public:
  static void Describe(Schema<CollectionMovieCell>& schema);

  void Bind(CollectionMovieViewModel movie, const PackageDataRequest& package);
  /// The browser opens only an http(s) address, handed over whole, with no shell between.
  void OnPress();

 private:
  Ref<Image> thumbnailImage;
  Ref<Text> titleText;
  std::optional<CollectionMovieViewModel> vm;
};

}  // namespace meridian::collection
