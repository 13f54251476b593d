#include "tests/support/on_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace meridian {
namespace {

/// As the checks give their own display.
constexpr const char* kScreen = "800x1400x24";
constexpr int kStartMilliseconds = 20000;

std::string DescribeError(int error) { return std::strerror(error); }

std::string DescribeEnd(int status) {
  if (WIFEXITED(status)) return "ended with " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("was killed by ") + strsignal(WTERMSIG(status));
  return "stopped";
}

/// What is left to read, until the other end is closed.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) != 0;) {
    if (got > 0) {
      text.append(buffer, got);
    } else if (errno != EINTR) {
      break;
    }
  }
  return text;
}

/// A pipe whose reading end stays in this process.
struct Pipe {
  Pipe() {
    int ends[2];
    if (pipe(ends) != 0) return;
    reading = ends[0];
    writing = ends[1];
    fcntl(reading, F_SETFD, FD_CLOEXEC);
  }
  ~Pipe() {
    CloseWriting();
    if (reading >= 0) close(reading);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  void CloseWriting() {
    if (writing >= 0) close(writing);
    writing = -1;
  }

  int reading = -1;
  int writing = -1;
};

/// Starts `arguments` with its output and errors in `output`; answers its id, or 0 with `error`.
pid_t Spawn(const std::vector<std::string>& arguments, int output, char* const* environment,
            int& error) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, output, 1);
  posix_spawn_file_actions_adddup2(&actions, output, 2);
  std::vector<char*> words;
  for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.data()));
  words.push_back(nullptr);
  pid_t id = 0;
  error = posix_spawnp(&id, words[0], &actions, nullptr, words.data(), environment);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? id : 0;
}

/// An X server of its own, with no screen but in memory, ended with this.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  /// As DISPLAY names it; empty when it could not start.
  std::string name;
  /// Why it could not.
  std::string failure;

 private:
  pid_t _id = 0;
  /// What the server says, which it may go on saying as long as it runs.
  FILE* _log = std::tmpfile();
};

VirtualDisplay::VirtualDisplay() {
  // The server writes its display's number into the pipe.
  Pipe number;
  if (number.reading < 0 || !_log) {
    failure = "no pipe or file for the virtual display: " + DescribeError(errno);
    return;
  }
  int error = 0;
  _id = Spawn({"Xvfb", "-displayfd", std::to_string(number.writing), "-screen", "0", kScreen,
               "-nolisten", "tcp"},
              fileno(_log), environ, error);
  number.CloseWriting();
  if (!_id) {
    failure = "Xvfb cannot be run (" + DescribeError(error) + "); the package xvfb has it";
    return;
  }
  pollfd ready{.fd = number.reading, .events = POLLIN};
  if (poll(&ready, 1, kStartMilliseconds) > 0) {
    // It ends the number with a line's end.
    for (char digit = 0; read(number.reading, &digit, 1) == 1 && digit != '\n';) {
      if (digit >= '0' && digit <= '9') name += digit;
    }
  }
  if (!name.empty()) return;
  kill(_id, SIGTERM);
  int status = 0;
  waitpid(_id, &status, 0);
  _id = 0;
  lseek(fileno(_log), 0, SEEK_SET);
  failure = "Xvfb named no display within " + std::to_string(kStartMilliseconds / 1000) +
            " s, and " + DescribeEnd(status) + ":\n" + ReadAll(fileno(_log));
}

VirtualDisplay::~VirtualDisplay() {
  if (_id) {
    kill(_id, SIGTERM);
    waitpid(_id, nullptr, 0);
  }
  if (_log) std::fclose(_log);
}

}  // namespace

bool CanUseDisplayHere() {
  return std::getenv("DISPLAY") && testing::UnitTest::GetInstance()->test_to_run_count() == 1;
}

testing::AssertionResult RunOnDisplayElsewhere() {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string(test.test_suite_name()) + "." + test.name();
  std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  std::optional<VirtualDisplay> own;
  if (display.empty()) {
    own.emplace();
    if (own->name.empty()) {
      return testing::AssertionFailure()
             << "There is no X display, and none could be started: " << own->failure;
    }
    display = ":" + own->name;
  }

  std::vector<std::string> variables{"DISPLAY=" + display};
  for (char** variable = environ; *variable; ++variable) {
    if (!std::string_view(*variable).starts_with("DISPLAY=")) variables.emplace_back(*variable);
  }
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);

  std::error_code unknown;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
  Pipe output;
  int error = 0;
  const pid_t id = Spawn({program.string(), "--gtest_filter=" + filter, "--gtest_color=no"},
                         output.writing, environment.data(), error);
  output.CloseWriting();
  if (!id) {
    return testing::AssertionFailure()
           << "The test could not run itself again on " << display << ": " << DescribeError(error);
  }
  const std::string printed = ReadAll(output.reading);
  int status = 0;
  waitpid(id, &status, 0);
  // A filter that matched nothing, or a skip, would end well too.
  const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                      printed.find("[  PASSED  ] 1 test.") != std::string::npos &&
                      printed.find("[  SKIPPED ]") == std::string::npos;
  if (passed) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "In a process of its own on " << display << ", the test "
                                     << DescribeEnd(status) << ":\n"
                                     << printed;
}

}  // namespace meridian
