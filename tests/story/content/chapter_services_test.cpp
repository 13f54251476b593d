#include "story/content/chapters/chapter_services.h"

#include <gtest/gtest.h>

#include "scenes/mission/mission.h"

namespace meridian::story {
namespace {

StoryChapter Chapter(int number, const std::string& route = "") {
  StoryChapter chapter;
  chapter.story_num = number;
  chapter.main_chapter_cd = std::to_string(number) + route;
  chapter.route_type = route;
  chapter.need = {{2, 30}, {2, 100}};
  chapter.sub.chapter_cd = "side";
  return chapter;
}

/// Each row as its code, progression and flags: Enabled, Cleared, current (*).
std::string Rows(const UserStoryList& state, bool isCollection = false) {
  const auto missions = models::Mission::CreateList(
      Json::Parse(R"({"avatar": 3, "route": [7, {"mission_cd": "choose"}]})").Members());
  std::string text;
  for (const auto& row : CreateUserChapterStatusListService::CreateList(
           {Chapter(1), Chapter(2), Chapter(3, "a"), Chapter(3, "b")}, state, {}, missions,
           isCollection)) {
    text += row.ChapterCode() + ":" + std::to_string(row.Progression) + (row.IsEnabled ? "E" : "") +
            (row.IsCleared ? "C" : "") + (row.IsCurrent ? "* " : " ");
  }
  return text;
}

TEST(ChapterServicesTest, RowsFollowTheReader) {
  UserStoryList state;
  state.chapter_cd = "2";
  state.ticket_no = 3;
  EXPECT_EQ(Rows(state), "1:6EC 2:3E* 3a:0 3b:0 ");
  state.mission_cd = "choose";
  state.ticket_no = 99;
  EXPECT_EQ(Rows(state), "1:6EC 2:6E* 3a:1E 3b:1E ");

  state.mission_cd = "";
  state.route = "b";
  state.chapter_cd = "3b";
  state.ticket_no = 2;
  EXPECT_EQ(Rows(state), "1:6EC 2:6EC 3b:2E* ");
  EXPECT_EQ(Rows(state, true), "1:6EC 2:6EC 3a:0 3b:2E* ");

  state.clear_count = 1;
  state.clear_chara_list = {{"", "a"}, {"other", "b"}};
  EXPECT_EQ(Rows(state, true), "1:6EC 2:6EC 3a:6EC 3b:2E* ");
  state.chapter_cd = state.route = "";
  EXPECT_EQ(Rows(state, true), "1:6E* 2:6E 3a:6EC 3b:0 ");
}

TEST(ChapterServicesTest, APointOfViewOpensWithClearsAndProgress) {
  StoryChapter chapter = Chapter(1);
  chapter.pov = {.visible = 1, .need_count = 3, .open_ticket_num = 2};
  const struct {
    int clears;
    int ticketNo;
    ChapterStanding standing;
    PovStatus expected;
  } cases[] = {
      {1, 1, {.isCleared = true}, PovStatus::Locked},
      {2, 1, {.isCleared = true}, PovStatus::CanBuy},
      {2, 3, {.isEnabled = true}, PovStatus::Locked},
      {3, 2, {.isEnabled = true}, PovStatus::Inactive},
      {3, 3, {.isEnabled = true}, PovStatus::CanBuy},
      {3, 1, {.isMainModeOrFirstRoundCollection = false}, PovStatus::CanBuy},
  };
  UserStoryList state;
  for (const auto& [clears, ticketNo, standing, expected] : cases) {
    state.clear_count = clears;
    state.ticket_no = ticketNo;
    EXPECT_EQ(GetPovStatusService::GetPovStatus(chapter, state, standing), expected) << clears;
  }
  state.buy_chapter_cd_list = {"side"};
  EXPECT_EQ(GetPovStatusService::GetPovStatus(chapter, state, {}),
            PovStatus::ReadableByPastPurchasement);
}

TEST(ChapterServicesTest, AMissedLetterIsLockedAndAReceivedOneStaysReadable) {
  using GetLetterStatusService::GetLetterStatus;
  StoryChapter chapter = Chapter(1);
  EXPECT_EQ(GetLetterStatus(chapter, {}, {}, {}), LetterStatus::None);
  chapter.letter = {1, 10, "letter"};
  const LetterCollection owned{{{"letter", {}}}};
  EXPECT_EQ(GetLetterStatus(chapter, {}, {}, {.isEnabled = true}), LetterStatus::Inactive);
  EXPECT_EQ(GetLetterStatus(chapter, {}, {}, {.isCleared = true}), LetterStatus::Locked);
  EXPECT_EQ(GetLetterStatus(chapter, {}, owned, {.isEnabled = true}), LetterStatus::Readable);
  EXPECT_EQ(GetLetterStatus(chapter, {}, owned, {}), LetterStatus::ReadableByPastReceived);
}

TEST(ChapterServicesTest, TheGemPriceIsMultipliedForKeysButNotForTickets) {
  using namespace VerifyStoryCostService;
  StoryChapter chapter = Chapter(1);
  EXPECT_EQ(VerifyForNormalStory(chapter.need, 2, 9, 99), Result::FreeTicket);
  EXPECT_EQ(VerifyForNormalStory(chapter.need, 1, 2, 99), Result::Ticket);
  EXPECT_EQ(VerifyForNormalStory(chapter.need, 1, 1, 30), Result::Point);
  EXPECT_EQ(VerifyForNormalStory(chapter.need, 1, 1, 29), Result::NotEnough);

  chapter.pov.visible = 1;
  UserStoryList state;
  state.point = 199;
  EXPECT_EQ(VerifyForPovStory(chapter, state), Result::NotEnoughPointForPov);
  state.point = 200;
  EXPECT_EQ(VerifyForPovStory(chapter, state), Result::PointSubstitutionForKey);
  state.key = 2;
  EXPECT_EQ(VerifyForPovStory(chapter, state), Result::Key);
  state.buy_chapter_cd_list = {"side"};
  EXPECT_EQ(VerifyForPovStory(chapter, state), Result::ReplayPov);
}

}  // namespace
}  // namespace meridian::story
