#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/json.h"

namespace meridian::collection {

/// A movie of the collection's list, read from the package's "movie/meta.json".
struct CollectionMovieViewModel {
  explicit CollectionMovieViewModel(const JsonObject& row);

  int id = 0;
  std::string title;
  /// Opened outside the game, and only as an http(s) address.
  std::string url;
  int order_no = 0;
  std::int64_t started_at = 0;
  /// 0 or below for no end.
  std::int64_t ended_at = 0;
};

/// The movies of the file's "youtube" rows that run at `now`, by "order_no"; equal numbers keep
/// the file's order.
std::vector<CollectionMovieViewModel> ListMovies(const JsonObject& meta, std::int64_t now);

}  // namespace meridian::collection
