/*
 * Turns the rows of the movie list into plain values, drops those outside their period and sorts
 * the rest for display.
 */
#include "scenes/collection/movies/collection_movie.h"

#include <algorithm>

namespace meridian::collection {

CollectionMovieViewModel::CollectionMovieViewModel(const JsonObject& row)
    : id(static_cast<int>(row.GetAsLong("id"))),
      title(row.GetAsString("title")),
      url(row.GetAsString("url")),
      order_no(static_cast<int>(row.GetAsLong("order_no"))),
      started_at(row.GetAsLong("started_at")),
      ended_at(row.GetAsLong("ended_at")) {}

std::vector<CollectionMovieViewModel> ListMovies(const JsonObject& meta, std::int64_t now) {
  std::vector<CollectionMovieViewModel> movies;
  for (const JsonObject& row : meta.GetAsArray<JsonObject>("youtube")) {
    CollectionMovieViewModel movie(row);
    // Both ends are inclusive. At now = 1000, a movie from 900 runs with an end of 1000 or 0, but
    // not with an end of 999.
    if (movie.started_at <= now && (movie.ended_at >= now || movie.ended_at < 1)) {
      movies.push_back(std::move(movie));
    }
  }
  std::ranges::stable_sort(movies, {}, &CollectionMovieViewModel::order_no);
  return movies;
}

}  // namespace meridian::collection
