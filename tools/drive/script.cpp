/*
 * Turns the text of a journey into one flat list of steps. `Append` gives each line to
 * `ParseStep`, and `Include` and `Append` call each other to put the steps of an included file
 * where its `include` line stood. Each step carries the file and line it came from, which failures
 * quote.
 */
#include "tools/drive/script.h"

#include <fmt/format.h>

#include <fstream>

namespace meridian::drive {
namespace {

constexpr int kMaxIncludeDepth = 16;
// The carriage return counts as a space, so files with Windows line ends leave none on the last
// word.
constexpr const char* kSpaces = " \t\r";

bool IsSpace(char c) { return std::string_view(kSpaces).find(c) != std::string_view::npos; }

/// The index after the word that starts at `at`, whose text goes to `word`.
size_t ReadWord(const std::string& line, size_t at, std::string& word, const std::string& where) {
  // Quotes are dropped and may open in the middle of a word: `text:"BUY NOW"` is the one word
  // `text:BUY NOW`. A backslash escapes inside quotes only.
  bool quoted = false;
  for (; at < line.size() && (quoted || !IsSpace(line[at])); ++at) {
    if (line[at] == '"') {
      quoted = !quoted;
    } else if (quoted && line[at] == '\\' && at + 1 < line.size()) {
      ++at;
      word += line[at] == 'n' ? '\n' : line[at];
    } else {
      word += line[at];
    }
  }
  if (quoted) throw Failure(where + ": a quote is not closed");
  return at;
}

size_t ReadJson(const std::string& line, size_t at, std::string& word) {
  const size_t close = line.rfind('}');
  const size_t end = close == std::string::npos || close < at ? line.size() : close + 1;
  word = line.substr(at, end - at);
  return end;
}

void Append(std::istream& text, const std::filesystem::path& file, int depth, Script& script);

void Include(const Step& step, const std::filesystem::path& from, int depth, Script& script) {
  if (step.words.size() != 2) throw Failure(step.where + ": include takes one file");
  // The journey itself has depth 0. The limit ends a circle of includes, however many files it
  // runs through.
  if (depth >= kMaxIncludeDepth) throw Failure(step.where + ": files include each other");
  const auto file = (from.parent_path() / step.words[1]).lexically_normal();
  std::ifstream text(file);
  if (!text) throw Failure(fmt::format("{}: cannot read {}", step.where, file.string()));
  Append(text, file, depth + 1, script);
}

void Append(std::istream& text, const std::filesystem::path& file, int depth, Script& script) {
  std::string line;
  for (int number = 1; std::getline(text, line); ++number) {
    Step step = ParseStep(line, fmt::format("{}:{}", file.string(), number));
    if (step.words.empty()) continue;
    if (step.words[0] == "include") {
      Include(step, file, depth, script);
    } else {
      script.push_back(std::move(step));
    }
  }
}

}  // namespace

Step ParseStep(const std::string& line, std::string where) {
  Step step{std::move(where), "", {}};
  const size_t first = line.find_first_not_of(kSpaces);
  // A `#` begins a comment only where a word could begin: `tap a#1 # first` has the words `tap`
  // and `a#1`. `step.line` grows with each word and so ends at the last one. A line without words
  // leaves `words` empty, and `Append` drops it.
  for (size_t at = first; at != std::string::npos && line[at] != '#';) {
    std::string& word = step.words.emplace_back();
    const size_t end =
        line[at] == '{' ? ReadJson(line, at, word) : ReadWord(line, at, word, step.where);
    step.line = line.substr(first, end - first);
    at = line.find_first_not_of(kSpaces, end);
  }
  return step;
}

Script ParseScript(std::istream& text, const std::filesystem::path& file) {
  Script script;
  Append(text, file, 0, script);
  return script;
}

Script LoadScript(const std::filesystem::path& file) {
  std::ifstream text(file);
  if (!text) throw Failure("cannot read " + file.string());
  return ParseScript(text, file);
}

}  // namespace meridian::drive
