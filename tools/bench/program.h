#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meridian::bench {

/// Variables that a program starts with other than this one's: each with its value, or with none
/// to start without it.
using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

/// One of the programs beside this one, or the one at an absolute path, running.
class Program {
 public:
  Program(const std::string& name, std::vector<std::string> arguments,
          const Environment& changes = {});
  Program(const Program&) = delete;
  /// Ends it, if it still runs.
  ~Program();

  /// Reads what it prints, up to a line that contains `part`. Throws when it ends first.
  std::string AwaitLine(std::string_view part);
  /// Throws when it fails.
  void AwaitEnd();

 private:
  /// Empty at the end.
  std::string ReadLine();

  std::string _name;
  std::string _printed;
  pid_t _id = 0;
  std::FILE* _output = nullptr;
};

}  // namespace meridian::bench
