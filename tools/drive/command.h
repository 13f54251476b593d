#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tools/drive/journey.h"

namespace meridian::drive {

/// The words that follow a command's or a condition's name. Reading one that is missing or of the
/// wrong form throws `Failure`.
class Arguments {
 public:
  Arguments(const Step& step, std::span<const std::string> words) : _step(&step), _words(words) {}

  size_t size() const { return _words.size(); }
  const std::string& operator[](size_t index) const;
  float GetNumber(size_t index) const;
  /// The index of `word`, or `size()`.
  size_t Find(std::string_view word) const;
  bool Has(std::string_view word) const { return Find(word) < size(); }
  Arguments From(size_t index) const;
  /// Throws when there are more words than this.
  void RequireAtMost(size_t count) const;
  /// The whole line, as it was written.
  const std::string& GetLine() const { return _step->line; }

 private:
  const Step* _step;
  std::span<const std::string> _words;
};

/// Declared at file scope in any source of tools/drive, it adds a command to the journeys. Its name
/// has one or two words.
struct Command {
  enum class Kind {
    /// Launches the game first, and has the screen checked afterwards.
    Playing,
    /// Prepares something, and so may come before the launch.
    SetUp,
  };
  using Run = void (*)(Journey&, const Arguments&);

  Command(std::string name, Run run, Kind kind = Kind::Playing);
};

/// Likewise adds a word for `wait`, `wait-no`, `expect`, `expect-no` and `tap ... until`.
struct Condition {
  using Check = Verdict (*)(Journey&, const Arguments&);

  Condition(std::string name, Check check);
};

bool IsKnownCommand(const Step& step);
void RunCommand(Journey& journey, const Step& step);
/// `words` name a condition, or else an object that should be shown.
Verdict CheckCondition(Journey& journey, const Arguments& words);

}  // namespace meridian::drive
