/*
 * Fetches a page's files over HTTP, once for each address, and hands out what has arrived.
 * FindBytes starts the fetch and gives null until the body is stored; FindPicture builds on it and
 * keeps the decoded texture.
 */
#include "platform/web/page_resources.h"

#include "foundation/log.h"
#include "platform/graphics/texture.h"
#include "platform/io/http.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

constexpr std::size_t kMaxFiles = 256;

}  // namespace

HttpRequest MakePageRequest(const std::string& url, const std::string& userAgent) {
  HttpRequest request{url};
  if (!userAgent.empty()) request.headers.Add("User-Agent", userAgent);
  return request;
}

const std::string* PageResources::FindBytes(const std::string& url) {
  const auto found = _files.find(url);
  if (found != _files.end()) return found->second ? &*found->second : nullptr;
  // Beyond kMaxFiles an address is neither fetched nor recorded, and the caller just gets null.
  if (!url.empty() && _files.size() < kMaxFiles) Fetch(url);
  return nullptr;
}

std::shared_ptr<Texture> PageResources::FindPicture(const std::string& url) {
  const std::string* bytes = FindBytes(url);
  if (!bytes) return nullptr;
  // Whatever Decode returns is kept, so the bytes are decoded once. The name loses its query:
  // "a.png?v=2" becomes "a.png".
  if (!_pictures.contains(url))
    _pictures[url] = Texture::Decode(*bytes, url.substr(0, url.find('?')));
  return _pictures[url];
}

void PageResources::Fetch(const std::string& url) {
  // The empty entry marks the address as asked for, so neither a running nor a failed fetch is
  // started again.
  _files[url] = std::nullopt;
  ++_pending;
  const auto keep = [this, url](const HttpResponse& response) {
    --_pending;
    if (!response.IsOk()) return LogError("A page's file is missing: {}", response.Describe());
    _files[url] = response.body;
    ++_revision;
  };
  Service<HttpClient>().Send(MakePageRequest(url, _userAgent), {this, keep});
}

}  // namespace meridian
