#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace meridian {

/// Header lines in wire order. Names compare without regard to case.
class HttpHeaders {
 public:
  using Line = std::pair<std::string, std::string>;

  HttpHeaders() = default;
  HttpHeaders(std::initializer_list<Line> lines) : _lines(lines) {}

  void Add(std::string name, std::string value);
  std::optional<std::string> Find(std::string_view name) const;
  const std::vector<Line>& GetLines() const { return _lines; }

 private:
  std::vector<Line> _lines;
};

/// The ending of a download's file until it is whole. A transfer always begins its file anew.
inline constexpr std::string_view kPartSuffix = ".part";

/// Only http and https addresses are fetched, also after a redirect, and certificates are
/// verified. Anything else ends as a network error.
struct HttpRequest {
  std::string url;
  /// With a body the request is a POST, without one a GET.
  std::optional<std::string> body = {};
  HttpHeaders headers = {};
  /// When set, the answer is streamed to this file instead of being kept in memory. The file
  /// appears only once a 200 answer is complete; until then it grows as `saveTo` + kPartSuffix.
  std::filesystem::path saveTo = {};
  /// For a download: it is kept only with this many bytes and, when given, this SHA-256 (in
  /// lowercase hexadecimal). Anything else ends as a network error, as a transfer cut short.
  std::optional<int64_t> expectedSize = {};
  std::string expectedSha256 = {};
};

struct HttpResponse {
  /// 0 when no answer came.
  int status = 0;
  /// Why the exchange broke off; empty when a whole answer arrived, whatever its status.
  std::string error;
  /// The address that answered, after redirects.
  std::string url;
  HttpHeaders headers;
  std::string body;
  /// The exchange broke off because `saveTo` could not be written.
  bool isWriteError = false;

  bool IsNetworkError() const { return !error.empty(); }
  bool IsOk() const { return error.empty() && status == 200; }
  /// The address and the outcome, for the log. The query is left out, as it may name the player.
  std::string Describe() const;
};

}  // namespace meridian
