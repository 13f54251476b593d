/*
 * Checks how a keeper's votes decide his look and his lines on the my page. Both read the same
 * kind of pattern list, where "from" is the number of votes a pattern asks, but they treat too few
 * votes differently: the look falls back to the lowest pattern, the lines stay empty.
 */
#include <gtest/gtest.h>

#include "events/elect/mypage/elect_event_mypage_controller.h"
#include "tests/support/parse_json.h"

namespace meridian::elect_event {
namespace {

// Patterns out of their order, as a master may send them.
const ElectEvent kVote(ParseObject(R"({"event_cd": "v", "mypage_list": [
  {"vote_chara_cd": "5", "pattern_list": [
    {"from": 10, "bg_img_hash": "b"}, {"from": 0, "bg_img_hash": "a"},
    {"from": 30, "bg_img_hash": "c"}]},
  {"vote_chara_cd": "6", "pattern_list": [{"from": 3, "bg_img_hash": "late"}]},
  {"vote_chara_cd": "5", "pattern_list": [{"from": 0, "bg_img_hash": "second"}]}]})"));

TEST(VoteMypage, TheKeeperShowsTheLastLookThatHisVotesReach) {
  struct Case {
    const char* keeper;
    int votes;
    const char* picture;  // Empty for none.
    int level;
  };
  // With 9 votes keeper 5 is still on the look from 0, and the tenth brings the next. Keeper 7 is
  // not in the list, so the pattern is null and must be tested before its picture is read.
  for (const Case& c :
       {Case{"5", 0, "a", 0}, Case{"5", 9, "a", 0}, Case{"5", 10, "b", 1}, Case{"5", 99, "c", 2},
        Case{"6", 2, "late", 0}, Case{"6", 3, "late", 0}, Case{"7", 50, "", -1}}) {
    const ShownPattern shown = ChoosePattern(kVote, c.keeper, c.votes);
    EXPECT_EQ(shown.level, c.level) << c.keeper << " with " << c.votes;
    EXPECT_EQ(shown.pattern ? shown.pattern->bg_img_hash : "", c.picture)
        << c.keeper << " with " << c.votes;
  }
}

TEST(VoteMypage, HisLinesAreThoseOfTheLooksReachedLowestFirstAndNoneBelowEvery) {
  const ElectEvent vote(ParseObject(R"({"event_cd": "v", "mypage_list": [
    {"vote_chara_cd": "5", "pattern_list": [
      {"from": 10, "message_text": "b"}, {"from": 3, "message_text": "a"},
      {"from": 30, "message_text": "c"}, {"from": 10, "message_text": "b2"}]}]})"));
  const auto lines = [&](int votes) {
    std::vector<std::string> texts;
    for (const VoiceInfo& voice : vote.GetMypageVoiceInfoList("5", votes)) {
      texts.push_back(voice.voice_text);
    }
    return texts;
  };
  using Lines = std::vector<std::string>;
  // The lines add up rather than replace each other: 29 votes reach the looks at 3 and 10, and the
  // thirtieth vote adds "c".
  EXPECT_EQ(lines(2), Lines{});
  EXPECT_EQ(lines(3), Lines{"a"});
  EXPECT_EQ(lines(29), (Lines{"a", "b", "b2"}));
  EXPECT_EQ(lines(30), (Lines{"a", "b", "b2", "c"}));
  EXPECT_EQ(vote.GetMypageVoiceInfoList("9", 50).size(), 0u);
}

}  // namespace
}  // namespace meridian::elect_event
