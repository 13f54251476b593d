#include "tools/bench/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace meridian::bench {

Program::Program(const std::string& name, std::vector<std::string> arguments) : _name(name) {
  std::string path =
      name.starts_with('/')
          ? name
          : std::filesystem::canonical("/proc/self/exe").replace_filename(name).string();
  std::vector<char*> words{path.data()};
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  const int error = posix_spawn(&_id, path.c_str(), &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (error != 0) {
    close(ends[0]);
    throw std::runtime_error("cannot start " + path);
  }
  _output = fdopen(ends[0], "r");
}

Program::~Program() {
  if (_id != 0) {
    kill(_id, SIGKILL);
    waitpid(_id, nullptr, 0);
  }
  std::fclose(_output);
}

std::string Program::AwaitLine(std::string_view part) {
  for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) {
    if (line.find(part) != line.npos) return line;
  }
  throw std::runtime_error(_name + " ended early:\n" + _printed);
}

void Program::AwaitEnd() {
  while (!ReadLine().empty()) continue;
  int status = 0;
  waitpid(std::exchange(_id, 0), &status, 0);
  if (status != 0) throw std::runtime_error(_name + " failed:\n" + _printed);
}

std::string Program::ReadLine() {
  std::array<char, 1024> line{};
  if (!std::fgets(line.data(), line.size(), _output)) return {};
  _printed += line.data();
  return line.data();
}

}  // namespace meridian::bench
