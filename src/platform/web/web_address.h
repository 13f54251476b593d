#pragma once

#include <string>

namespace meridian {

/// `reference` as seen from the page at `base`. Empty unless that gives an http(s) address.
std::string ResolveUrl(const std::string& base, const std::string& reference);

/// "scheme://host", with ":port" unless that is the scheme's own. Empty for any other address than
/// an http(s) one.
std::string OriginOf(const std::string& url);

}  // namespace meridian
