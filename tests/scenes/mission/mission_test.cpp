/*
 * Feeds JSON texts to the mission list's reader check, which accepts an object of lists and
 * refuses the whole reply for one unreadable row.
 */
#include "scenes/mission/mission.h"

#include <gtest/gtest.h>

namespace meridian::models {
namespace {

TEST(MissionTest, AListIsReadableOnlyWhenEveryRowIs) {
  // An empty object or an empty list is readable; an empty mission_cd is not.
  const struct {
    const char* data;
    bool isReadable;
  } cases[] = {
      {R"({})", true},
      {R"({"route": [{"mission_cd": "12_2", "conditions": {}}], "avatar": []})", true},
      {R"("neither an object nor a list")", false},
      {R"({"route": 3})", false},
      {R"({"route": [{"mission_cd": "12_2"}, 7]})", false},
      {R"({"route": [{"mission_cd": [7], "conditions": {"a_parameter": "seven"}}]})", false},
      {R"({"parameter": [{"mission_cd": ""}]})", false},
  };
  for (const auto& [data, isReadable] : cases) {
    EXPECT_EQ(Mission::CanReadList(Json::Parse(data)), isReadable) << data;
  }
}

}  // namespace
}  // namespace meridian::models
