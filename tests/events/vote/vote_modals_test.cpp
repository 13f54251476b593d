/*
 * Feeds FromFile an absent file, broken JSON, JSON of the wrong shape and partly filled JSON, and
 * checks that a text it cannot find comes back empty instead of failing the load.
 */
#include <gtest/gtest.h>

#include "events/vote/vote_modals.h"

namespace meridian {
namespace {

TEST(VoteModalTexts, AMissingOrOddFileLeavesEveryTextEmpty) {
  struct Case {
    std::optional<std::string> file;
    const char* title;
    const char* called;
  };
  for (const Case& c : {
           Case{std::nullopt, "", ""},
           Case{"not json", "", ""},
           Case{R"([1, 2])", "", ""},
           Case{R"({"vote_modal": 3})", "", ""},
           Case{R"({"vote_modal": {"vote_title": "T"}})", "T", ""},
           Case{R"({"vote_modal": {"vote_title": "T", "vote_called": "投給", "x": 1}})", "T",
                "投給"},
       }) {
    const VoteModalTexts texts = VoteModalTexts::FromFile(c.file);
    EXPECT_EQ(texts.vote_title, c.title) << c.file.value_or("(none)");
    EXPECT_EQ(texts.vote_called, c.called) << c.file.value_or("(none)");
    // No case supplies this text, so it must stay empty even where its neighbours are filled.
    EXPECT_EQ(texts.category_title, "");
  }
}

}  // namespace
}  // namespace meridian
