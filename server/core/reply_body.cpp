/*
 * Turns a text or a file of a folder into a size, a media type and a function that reads pieces on
 * demand. That function shares ownership of its source, which therefore lives as long as the last
 * copy of the reader.
 */
#include "server/core/reply_body.h"

#include <fstream>
#include <map>

#include "foundation/files.h"

namespace meridian::server {
namespace {

namespace fs = std::filesystem;

std::string GetMediaType(const fs::path& file) {
  static const std::map<std::string, std::string> kTypes = {
      {".html", "text/html; charset=utf-8"},
      {".css", "text/css"},
      {".js", "text/javascript"},
      {".txt", "text/plain; charset=utf-8"},
      {".json", kJsonType},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
  };
  // The extension is compared exactly, so ".PNG" gets the fallback type.
  return GetOption(kTypes, file.extension().string()).GetOrElse("application/octet-stream");
}

bool IsFileInside(const fs::path& folder, const fs::path& file) {
  std::error_code error;
  // The closing slash keeps out siblings: "/srv/site-old/a" starts with "/srv/site" but not with
  // "/srv/site/".
  const std::string root = (fs::canonical(folder, error) / "").string();
  return !error && fs::canonical(file, error).string().starts_with(root) &&
         fs::is_regular_file(file, error);
}

}  // namespace

ReplyBody ReplyBody::FromText(std::string text, std::string type) {
  const auto shared = std::make_shared<const std::string>(std::move(text));
  return {shared->size(), std::move(type), [shared](size_t offset, std::string& buffer) {
            // The offset is checked first because `copy` throws beyond the end. With 10 bytes, a
            // buffer of 4 at offset 8 gets 2 and the answer is false.
            return offset < shared->size() &&
                   shared->copy(buffer.data(), buffer.size(), offset) == buffer.size();
          }};
}

Option<ReplyBody> ReplyBody::FromFile(const fs::path& folder, std::string path) {
  if (!path.starts_with('/')) return {};
  if (path.ends_with('/')) path += "index.html";
  const auto file = SafeJoin(folder, path.substr(1));
  if (!file || !IsFileInside(folder, *file)) return {};

  // Opened at its end, so that `tellg` gives the size.
  const auto stream = std::make_shared<std::ifstream>(*file, std::ios::binary | std::ios::ate);
  if (!*stream) return {};
  const auto size = static_cast<size_t>(stream->tellg());
  return ReplyBody{size, GetMediaType(*file), [stream](size_t offset, std::string& buffer) {
                     // Copies of the reader share one stream position, so each read seeks first
                     // and reads must not overlap.
                     stream->seekg(static_cast<std::streamoff>(offset));
                     return stream->read(buffer.data(), std::ssize(buffer)).good();
                   }};
}

}  // namespace meridian::server
