#pragma once

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace meridian::drive {

/// Ends a journey. The runner adds the line, the scene and the tree to the message.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One line of a journey.
struct Step {
  /// "file:line".
  std::string where;
  /// The line without its comment.
  std::string line;
  /// Split at spaces. A "quoted text" is one word, and so is JSON from its `{` to the line's end.
  std::vector<std::string> words;
};

using Script = std::vector<Step>;

/// Throws `Failure` for a quote that is not closed.
Step ParseStep(const std::string& line, std::string where);

/// Reads a journey and everything it includes, relative to `file`.
Script ParseScript(std::istream& text, const std::filesystem::path& file);
Script LoadScript(const std::filesystem::path& file);

}  // namespace meridian::drive
