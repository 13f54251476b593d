/*
 * Keeps commands and conditions in two maps by name, which the constructors of `Command` and
 * `Condition` fill. `RunCommand` finds a step's entry, drops the words of its name and hands on
 * the rest; `CheckCondition` drops a one-word name, or treats an unknown one as a selector.
 * `Arguments` only views the step's words, so the step must outlive it.
 */
#include "tools/drive/command.h"

#include <map>

#include "foundation/text/strings.h"
#include "tools/drive/selector.h"

namespace meridian::drive {
namespace {

struct Entry {
  Command::Run run;
  Command::Kind kind;
  size_t nameLength;
};

// Built on the first call, since the file-scope objects that register commands may be constructed
// in any order across sources.
std::map<std::string, Entry>& Commands() {
  static std::map<std::string, Entry> commands;
  return commands;
}

std::map<std::string, Condition::Check>& Conditions() {
  static std::map<std::string, Condition::Check> conditions;
  return conditions;
}

const Entry* FindCommand(const Step& step) {
  auto found = Commands().end();
  // The longer name wins: `wait seconds 2` finds `wait seconds`, not `wait` with two arguments.
  if (step.words.size() > 1) found = Commands().find(step.words[0] + " " + step.words[1]);
  if (found == Commands().end()) found = Commands().find(step.words[0]);
  return found == Commands().end() ? nullptr : &found->second;
}

}  // namespace

const std::string& Arguments::operator[](size_t index) const {
  if (index >= size()) throw Failure("a word is missing; see docs/journeys.md");
  return _words[index];
}

float Arguments::GetNumber(size_t index) const {
  const Option<float> number = ParseFloat((*this)[index]);
  if (!number) throw Failure("\"" + (*this)[index] + "\" is no number");
  return *number;
}

size_t Arguments::Find(std::string_view word) const {
  return std::ranges::find(_words, word) - _words.begin();
}

Arguments Arguments::From(size_t index) const {
  // Clamped, because a subspan that starts past the end is undefined; too large an index gives no
  // words.
  return {*_step, _words.subspan(std::min(index, size()))};
}

void Arguments::RequireAtMost(size_t count) const {
  if (size() > count) throw Failure("\"" + _words[count] + "\" is a word too many");
}

Command::Command(std::string name, Run run, Kind kind) {
  // Counted before the name is moved away. `emplace` keeps the first entry if a name comes twice.
  const size_t nameLength = Split(name, " ").size();
  Commands().emplace(std::move(name), Entry{run, kind, nameLength});
}

Condition::Condition(std::string name, Check check) {
  Conditions().emplace(std::move(name), check);
}

bool IsKnownCommand(const Step& step) { return FindCommand(step) != nullptr; }

void RunCommand(Journey& journey, const Step& step) {
  const Entry* command = FindCommand(step);
  if (!command) throw Failure("there is no such command");
  const bool playing = command->kind == Command::Kind::Playing;
  if (playing) journey.Launch();
  command->run(journey, Arguments(step, step.words).From(command->nameLength));
  if (playing) journey.CheckScreen();
}

Verdict CheckCondition(Journey& journey, const Arguments& words) {
  const auto condition = Conditions().find(words[0]);
  if (condition != Conditions().end()) return condition->second(journey, words.From(1));
  words.RequireAtMost(1);
  const std::vector<Ref<GameObject>> found = Select(words[0]);
  if (found.empty()) return {false, words[0] + " is not shown"};
  return {true, found.front()->GetPath() + " is shown"};
}

}  // namespace meridian::drive
