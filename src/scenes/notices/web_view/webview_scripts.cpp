/*
 * Builds the JavaScript that is run in web pages, turning values into literals through JSON
 * escaping.
 */
#include "scenes/notices/web_view/webview_scripts.h"

#include <fmt/format.h>

#include "core/app_version.h"
#include "foundation/json/json.h"

namespace meridian {
namespace {

std::string Quote(std::string_view text) {
  // JSON's escapes are the script's too, and cover the line breaks that would end the string.
  const std::string json = Json(text).Serialize();
  // JSON's outer double quotes are cut off and single quotes escaped, so it's becomes 'it\'s' and
  // empty text becomes ''.
  std::string quoted = "'";
  for (const char letter : json.substr(1, json.size() - 2)) {
    if (letter == '\'') quoted += '\\';
    quoted += letter;
  }
  return quoted + "'";
}

}  // namespace

std::string MakeStorageScript(std::string_view key, std::string_view value) {
  return fmt::format("window.localStorage.setItem({}, {});", Quote(key), Quote(value));
}

std::string MakePlatformScript() {
  return MakeStorageScript("_platform", PlatformUtility::GetPlatformName());
}

// The page has to supply jQuery and the named element. Running the script again replaces the
// contents.
std::string MakeInjectionScript(const std::string& html) {
  return "$(function() {var data = " + Json(JsonArray{html}).Serialize() +
         R"(; var html = data[0]; $("#kiln-injection-contents").html(html);});)";
}

}  // namespace meridian
