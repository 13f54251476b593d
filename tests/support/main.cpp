/*
 * Runs the tests and fails each one whose logged errors do not match those it announced. Log lines
 * are collected under a mutex as they arrive, and are judged and cleared when a test ends.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "foundation/log.h"
#include "tests/support/expected_errors.h"

namespace meridian {
namespace {

struct Line {
  LogLevel level;
  std::string text;

  bool Has(const std::string& part) const { return text.find(part) != std::string::npos; }
};

std::mutex linesMutex;
std::vector<Line> lines;
std::vector<std::string> expectedErrors;

/// Fails a test whose logged errors differ from those that it announced.
class LogJudge : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    const std::lock_guard lock(linesMutex);
    // Other levels are dropped only here, so CountLogLines still sees them while the test runs.
    std::erase_if(lines, [](const Line& line) { return line.level != LogLevel::Error; });
    for (const Line& line : lines) {
      const auto matches = [&](const std::string& text) { return line.Has(text); };
      // One announcement covers any number of matching errors.
      if (std::ranges::none_of(expectedErrors, matches)) ADD_FAILURE() << "Logged: " << line.text;
    }
    for (const std::string& text : expectedErrors) {
      const auto matches = [&](const Line& line) { return line.Has(text); };
      if (std::ranges::none_of(lines, matches)) ADD_FAILURE() << "Never logged: " << text;
    }
    lines.clear();
    expectedErrors.clear();
  }
};

}  // namespace

void ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }

int CountLogLines(const std::string& text) {
  const std::lock_guard lock(linesMutex);
  return static_cast<int>(
      std::ranges::count_if(lines, [&](const Line& line) { return line.Has(text); }));
}

}  // namespace meridian

int main(int argc, char** argv) {
  using namespace meridian;
  // Set before any engine starts, so that SDL finds them and needs no display or sound device.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);  // Looking for a desktop's bus leaks.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::InitGoogleTest(&argc, argv);
  // The listener list takes ownership, hence the release. GoogleTest sends end events in reverse
  // order, so the judge adds its failures before the default printer reports the result.
  testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<LogJudge>().release());
  SetLogListener([](LogLevel level, std::string_view text) {
    const std::lock_guard lock(linesMutex);
    lines.push_back({level, std::string(text)});
    return false;
  });
  return RUN_ALL_TESTS();
}
