/*
 * Starts the read, lets one frame pass, then takes the result, waiting within that frame if the
 * read still runs.
 */
#include "resources/storage/background_read.h"

#include "foundation/background.h"

namespace meridian {

Task<std::optional<std::string>> ReadInBackground(
    std::function<std::optional<std::string>()> read) {
  auto reading = StartInBackground(std::move(read));
  co_await NextFrame();
  auto bytes = reading.get();
  if (bytes && bytes->empty()) bytes.reset();
  co_return bytes;
}

}  // namespace meridian
