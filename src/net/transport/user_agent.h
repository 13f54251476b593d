#pragma once

#include <string>

namespace meridian::CustomUserAgent {

/// For the web views and the game-start request. The API exchange itself sends none.
std::string MakeUserAgentString();

}  // namespace meridian::CustomUserAgent
