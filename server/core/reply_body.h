#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "foundation/option.h"

namespace meridian::server {

constexpr char kJsonType[] = "application/json";

/// The bytes of a reply, read in pieces.
struct ReplyBody {
  static ReplyBody FromText(std::string text, std::string type);
  /// The file that a request's path names; a folder stands for its "index.html". Empty when there
  /// is none, or when the path or a link leads out of `folder`.
  static Option<ReplyBody> FromFile(const std::filesystem::path& folder, std::string path);

  size_t size = 0;
  std::string type;
  /// Fills the whole buffer from `offset` on; false when it cannot.
  std::function<bool(size_t offset, std::string& buffer)> read;
};

}  // namespace meridian::server
