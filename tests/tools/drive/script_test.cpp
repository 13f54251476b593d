/*
 * Checks the journey script parser from both ends: single lines through ParseStep, and whole
 * streams through ParseScript for the place a failure reports.
 */
#include "tools/drive/script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace meridian::drive {
namespace {

TEST(JourneyScriptTest, SplitsLinesIntoWords) {
  // A # inside quotes or braces belongs to its word, and an empty quoted word still counts as one.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"  tap List/Row[0]  # why", {"tap", "List/Row[0]"}},
      {"# only a comment", {}},
      {R"(type "a #1\n\"b\"" "")", {"type", "a #1\n\"b\"", ""}},
      {R"(tap label:"Go on")", {"tap", "label:Go on"}},
      {R"(expect request a/b {"k": "#"} # why)", {"expect", "request", "a/b", R"({"k": "#"})"}},
  };
  for (const auto& [line, words] : cases) EXPECT_EQ(ParseStep(line, "here").words, words);
}

TEST(JourneyScriptTest, FaultsNameTheirLine) {
  for (const char* text : {"tree\ntype \"open", "\ninclude absent.journey"}) {
    std::istringstream lines(text);
    try {
      ParseScript(lines, "a.journey");
      ADD_FAILURE() << text;
    } catch (const Failure& failure) {
      EXPECT_TRUE(std::string_view(failure.what()).starts_with("a.journey:2: ")) << failure.what();
    }
  }
}

}  // namespace
}  // namespace meridian::drive
