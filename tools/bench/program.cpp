/*
 * Runs another program as a child and follows what it prints. The constructor starts it with
 * standard output and error joined in one pipe; AwaitLine can then be called repeatedly, and
 * AwaitEnd reads the rest and checks the exit status. Everything read is also kept in `_printed`,
 * for the error messages. A child that was not awaited to its end is killed by the destructor.
 */
#include "tools/bench/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace meridian::bench {
namespace {

/// This process's variables, with the changes made.
std::vector<std::string> Change(const Environment& changes) {
  // Inherited entries named in the changes are left out first, so none appears twice and a change
  // without a value removes its variable. With A=0, B=2 and C=3, setting A to 1 and B to nothing
  // gives C=3, A=1.
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view entry(*variable);
    const std::string_view name = entry.substr(0, entry.find('='));
    if (std::ranges::find(changes, name, &Environment::value_type::first) == changes.end()) {
      variables.emplace_back(entry);
    }
  }
  for (const auto& [name, value] : changes) {
    if (value) variables.push_back(name + '=' + *value);
  }
  return variables;
}

}  // namespace

Program::Program(const std::string& name, std::vector<std::string> arguments,
                 const Environment& changes)
    : _name(name) {
  // A name without a leading slash means a program in the same folder as this executable, whatever
  // the working directory.
  std::string path =
      name.starts_with('/')
          ? name
          : std::filesystem::canonical("/proc/self/exe").replace_filename(name).string();
  // The pointer arrays borrow from `path`, `arguments` and `variables`, which must stay unchanged
  // until the spawn.
  std::vector<char*> words{path.data()};
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);
  std::vector<std::string> variables = Change(changes);
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);

  int ends[2];
  // Close-on-exec keeps both original ends out of the child; the copies made by dup2 lose the flag
  // and stay open.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  const int error =
      posix_spawn(&_id, path.c_str(), &actions, nullptr, words.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a writing end, reading would never come to an end of file.
  close(ends[1]);
  if (error != 0) {
    // The destructor does not run when a constructor throws.
    close(ends[0]);
    throw std::runtime_error("cannot start " + path);
  }
  _output = fdopen(ends[0], "r");
}

Program::~Program() {
  // Zero means AwaitEnd has already collected the child; kill with 0 would signal this process's
  // own group.
  if (_id != 0) {
    kill(_id, SIGKILL);
    waitpid(_id, nullptr, 0);
  }
  std::fclose(_output);
}

std::string Program::AwaitLine(std::string_view part) {
  // A blank line still holds its newline, so an empty string can only mean the end of the output.
  for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) {
    if (line.find(part) != line.npos) return line;
  }
  throw std::runtime_error(_name + " ended early:\n" + _printed);
}

void Program::AwaitEnd() {
  while (!ReadLine().empty()) continue;
  int status = 0;
  // The id is cleared first, so the destructor leaves the child alone even if the next line
  // throws.
  waitpid(std::exchange(_id, 0), &status, 0);
  if (status != 0) throw std::runtime_error(_name + " failed:\n" + _printed);
}

std::string Program::ReadLine() {
  // Holds 1,023 characters and the terminator; a longer line comes back in pieces.
  std::array<char, 1024> line{};
  if (!std::fgets(line.data(), line.size(), _output)) return {};
  _printed += line.data();
  return line.data();
}

}  // namespace meridian::bench
