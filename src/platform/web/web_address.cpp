/*
 * Resolves links and derives origins with libcurl's URL parser. Both functions work on a
 * `ParsedUrl` of their own and answer an empty text when parsing fails or the scheme is not
 * http(s).
 */
#include "platform/web/web_address.h"

#include <algorithm>
#include <memory>

#include "platform/io/curl.h"

namespace meridian {
namespace {

class ParsedUrl {
 public:
  /// A relative address moves on from the one set before.
  bool Set(const std::string& url) {
    return _url && Curl().curl_url_set(_url.get(), CURLUPART_URL, url.c_str(), CURLU_ALLOW_SPACE) ==
                       CURLUE_OK;
  }

  std::string Get(CURLUPart part) const {
    char* text = nullptr;
    if (!_url || Curl().curl_url_get(_url.get(), part, &text, CURLU_NO_DEFAULT_PORT) != CURLUE_OK)
      return {};
    // The temporary pointer frees curl's text after the returned string has been copied from it.
    return std::unique_ptr<char, decltype(Curl().curl_free)>(text, Curl().curl_free).get();
  }

  bool IsWeb() const {
    const std::string scheme = Get(CURLUPART_SCHEME);
    return scheme == "http" || scheme == "https";
  }

 private:
  // Without libcurl the handle stays null, so `Set` fails and both functions answer empty.
  std::unique_ptr<CURLU, decltype(Curl().curl_url_cleanup)> _url{
      Curl().isLoaded ? Curl().curl_url() : nullptr, Curl().curl_url_cleanup};
};

bool HasScheme(const std::string& reference) {
  // A colon counts only ahead of any slash, query or fragment: "mailto:x" has a scheme, "a/b:c"
  // has none.
  const auto end = reference.find_first_of(":/?#");
  return end != std::string::npos && reference[end] == ':';
}

}  // namespace

std::string ResolveUrl(const std::string& base, const std::string& reference) {
  // The fragment is cut off before parsing and put back as written. Without a '#', `min` turns
  // `npos` into the size, so both `substr` calls stay in range.
  const auto hash = std::min(reference.find('#'), reference.size());
  const std::string target = reference.substr(0, hash);
  ParsedUrl url;
  if (!HasScheme(target) && !url.Set(base.substr(0, base.find('#')))) return {};
  if (!target.empty() && !url.Set(target)) return {};
  return url.IsWeb() ? url.Get(CURLUPART_URL) + reference.substr(hash) : "";
}

std::string OriginOf(const std::string& url) {
  ParsedUrl parsed;
  if (!parsed.Set(url) || !parsed.IsWeb()) return {};
  std::string origin = parsed.Get(CURLUPART_SCHEME) + "://" + parsed.Get(CURLUPART_HOST);
  // Scheme and host ignore case, so spellings that differ in case must give one origin.
  std::ranges::transform(origin, origin.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::string port = parsed.Get(CURLUPART_PORT);
  return port.empty() ? origin : origin + ":" + port;
}

}  // namespace meridian
