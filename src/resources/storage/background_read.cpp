#include "resources/storage/background_read.h"

#include <future>

namespace meridian {

Task<std::optional<std::string>> ReadInBackground(
    std::function<std::optional<std::string>()> read) {
  auto reading = std::async(std::launch::async, std::move(read));
  co_await NextFrame();
  auto bytes = reading.get();
  if (bytes && bytes->empty()) bytes.reset();
  co_return bytes;
}

}  // namespace meridian
