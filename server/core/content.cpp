/*
 * Reads the content folder's JSON files and fills in their placeholders. Reload sets the address
 * and days that the placeholders stand for, empties the cache and computes the two versions, so it
 * has to come before the first Read. Read keeps each filled file until the next Reload, while
 * ReadUnkept parses anew; both go through Parse, which walks the values with Fill, FillText and
 * Evaluate.
 */
#include "server/core/content.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <set>

#include "foundation/files.h"
#include "server/core/clock.h"

namespace meridian::server {
namespace {

namespace fs = std::filesystem;

constexpr char kManifestPath[] = "masters/manifest/resource.json";

/// The name, size and age of every JSON file, which is far quicker than reading them all.
std::string ListJsonFiles(const fs::path& folder) {
  // Sorted, because the order in which a directory is listed is unspecified and would otherwise
  // change the fingerprint of unchanged files.
  std::set<std::string> lines;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
    if (!entry.path().native().ends_with(".json")) continue;
    lines.insert(fmt::format("{} {} {}", entry.path().native(), entry.file_size(error),
                             entry.last_write_time(error).time_since_epoch().count()));
  }
  return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace

std::string Fingerprint(std::string_view text) {
  // std::hash need only give equal results within one run of the program, so a version may differ
  // after a restart though nothing else changed.
  return fmt::format("{:016x}", std::hash<std::string_view>()(text));
}

void Content::Reload(std::string address, int64_t today, int64_t firstDay) {
  _address = std::move(address);
  _today = today;
  _firstDay = firstDay;
  _files.clear();
  _masterVersion =
      Fingerprint(fmt::format("{} {} {} {}", _address, _today, _firstDay, ListJsonFiles(_folder)));
  _resourceVersion = Fingerprint(ReadFile(_folder / kManifestPath).GetOrElse(""));
}

const Json& Content::Read(const std::string& path) {
  static const Json kMissing;
  if (const auto known = _files.find(path); known != _files.end()) return known->second;
  auto parsed = Parse(path);
  // A missing file is not remembered, so one that appears later is found without a Reload.
  if (!parsed) return kMissing;
  // A std::map leaves its elements in place as others are added, so references given out earlier
  // stay valid.
  return _files[path] = std::move(*parsed);
}

Json Content::ReadUnkept(const std::string& path) const {
  auto parsed = Parse(path);
  return parsed ? std::move(*parsed) : Json();
}

Option<Json> Content::Parse(const std::string& path) const {
  const auto text =
      SafeJoin(_folder, path).FlatMap([](const auto& file) { return ReadFile(file); });
  if (!text) return {};
  Json parsed = Json::Parse(*text);
  const bool hasPlaceholders = text->find("${") != std::string::npos;
  return hasPlaceholders ? Fill(parsed) : std::move(parsed);
}

Json Content::Fill(const Json& value) const {
  if (value.IsString()) return FillText(*value.AsString());
  if (value.IsArray()) {
    JsonArray elements;
    for (const Json& element : value.Elements()) elements.push_back(Fill(element));
    return elements;
  }
  if (!value.IsObject()) return value;
  std::vector<JsonMember> members;
  for (const auto& [key, member] : value.Members()) members.push_back({key, Fill(member)});
  return JsonObject::FromMembers(std::move(members));
}

Json Content::FillText(const std::string& text) const {
  const size_t start = text.find("${");
  const size_t end = text.find('}', start);
  // Covers text without "${" as well: the search for the brace then starts at npos and finds
  // nothing.
  if (end == std::string::npos) return text;
  const Json value = Evaluate(std::string_view(text).substr(start + 2, end - start - 2));
  // A placeholder that is the whole string keeps its type: "${today}" becomes a number, while
  // "from ${today}" becomes text with the digits in it.
  if (start == 0 && end + 1 == text.size()) return value;

  const auto asText = [](const Json& part) { return part.AsString().GetOrElse(part.Serialize()); };
  // Only the rest of the text is searched again, so a value just filled in is not itself expanded.
  return text.substr(0, start) + asText(value) + asText(FillText(text.substr(end + 1)));
}

Json Content::Evaluate(std::string_view placeholder) const {
  constexpr std::string_view kToday = "today";
  constexpr std::string_view kFirstDay = "first_day";
  if (placeholder == "server") return _address;
  const bool isFirstDay = placeholder.starts_with(kFirstDay);
  // Anything else belongs to the text itself.
  if (!isFirstDay && !placeholder.starts_with(kToday)) return fmt::format("${{{}}}", placeholder);

  const size_t bar = placeholder.find('|');
  const std::string_view day = isFirstDay ? kFirstDay : kToday;
  // In "today+1d|%Y-%m-%d" the offset is "+1d", which adds 86400 seconds, and the part after the
  // bar is the date's format. Without a bar the result is the number of Unix seconds.
  const std::string_view offset = placeholder.substr(0, bar).substr(day.size());
  const int64_t origin = isFirstDay ? _firstDay : _today;
  const std::time_t time = origin + (offset.empty() ? 0 : ParseDuration(offset));
  if (bar == std::string_view::npos) return time;
  const std::string pattern = fmt::format("{{:{}}}", placeholder.substr(bar + 1));
  return fmt::format(fmt::runtime(pattern), fmt::localtime(time));
}

}  // namespace meridian::server
