#pragma once

#include <filesystem>
#include <string>

namespace meridian {

/// The desktop's stand-in for the phone's share sheet. It writes the text and the link, and the
/// picture if there is one, to "Shared/<number>" in the data folder. False when that failed.
bool Share(const std::string& text, const std::string& url = {},
           const std::filesystem::path& picture = {});

}  // namespace meridian
