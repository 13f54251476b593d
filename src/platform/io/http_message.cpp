/*
 * Looks up headers, where the first line with a matching name wins, and turns a response into one
 * line of text.
 */
#include "platform/io/http_message.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace meridian {

void HttpHeaders::Add(std::string name, std::string value) {
  _lines.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
  // Unsigned, because std::tolower is undefined for negative char values.
  const auto isSameLetter = [](unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
  };
  for (const auto& [lineName, value] : _lines) {
    if (std::ranges::equal(lineName, name, isSameLetter)) return value;
  }
  return std::nullopt;
}

std::string HttpResponse::Describe() const {
  // Without a '?', find gives npos and substr keeps the whole address.
  const std::string address = url.substr(0, url.find('?'));
  if (IsNetworkError()) return fmt::format("{}: {}", address, error);
  return fmt::format("{}: HTTP {}", address, status);
}

}  // namespace meridian
