/*
 * Reads a CSV asset into records by matching column names to string properties. `ReadCsvAsset`
 * takes the first line as the header, then splits each later line and hands rows with the right
 * field count to a record obtained from `append`. Lines are cut before quotes are examined, so a
 * quoted field cannot span two lines.
 */
#include "ui/language/master_table.h"

#include <stdexcept>

#include "foundation/log.h"
#include "foundation/text/unicode.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

constexpr auto kNone = std::string_view::npos;

/// Where the quoted field that `text` starts with is closed.
size_t FindClosingQuote(std::string_view text) {
  if (!text.starts_with('"')) return kNone;
  size_t lastPair = kNone;
  // In `"a""b",c` the quote at 2 starts a pair, so the search resumes at 4; the quote at 5 stands
  // alone and closes the field.
  for (size_t at = text.find('"', 1); at != kNone; at = text.find('"', at + 2)) {
    if (!text.substr(at).starts_with("\"\"")) return at > 1 ? at : kNone;
    if (at > 1) lastPair = at;
  }
  // With no lone quote left, the first half of the last pair has to serve.
  return lastPair;
}

std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  // A whole run of break characters is dropped, so CR LF counts as one break and blank lines
  // vanish.
  text.remove_prefix(std::min(text.size(), text.find_first_not_of("\r\n", line.size())));
  return line;
}

}  // namespace

void MasterBase::Load(std::span<const std::string> header, std::vector<std::string> fields) {
  for (size_t i = 0; i < header.size(); ++i) {
    std::string* property = FindProperty(header[i]);
    if (!property) throw std::runtime_error("unknown column \"" + header[i] + "\"");
    *property = std::move(fields.at(i));
  }
}

std::vector<std::string> SplitCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  while (!line.empty()) {
    if (const size_t quote = FindClosingQuote(line); quote != kNone) {
      fields.emplace_back(line.substr(1, quote - 1));
      line.remove_prefix(quote + 1);
    } else {
      fields.emplace_back(line.substr(0, line.find(',')));
      line.remove_prefix(fields.back().size());
    }
    // Exactly one comma goes with each field, so "a,,b" yields an empty middle field.
    if (line.starts_with(',')) line.remove_prefix(1);
  }
  return fields;
}

void ReadCsvAsset(std::string_view filePath, const std::function<MasterBase&()>& append) {
  const std::string path = std::string(filePath) + ".csv";
  const std::string content = Engine::Get().ReadAsset(path).value_or("");
  if (content.empty()) throw std::runtime_error(path + " is missing or empty");

  std::string_view rest = WithoutByteOrderMark(content);
  const std::vector<std::string> header = SplitCsvLine(TakeLine(rest));
  while (!rest.empty()) {
    const std::string_view line = TakeLine(rest);
    std::vector<std::string> fields = SplitCsvLine(line);
    if (fields.size() == 1) continue;
    if (fields.size() == header.size()) {
      // A record is requested only once the count matches, so a skipped row leaves no blank entry
      // behind.
      append().Load(header, std::move(fields));
    } else {
      LogWarning("can't load: {}", line);
    }
  }
}

}  // namespace meridian
