/*
 * Checks the chapter list of the story screen, the dialogs that confirm a price, and the saved
 * place in a story. The list tests load the real prefab but hand the chapters to the view
 * directly. The dialog test opens one dialog after another on the same host, so each must be gone
 * before the next. The last test shows that a lookup can change the stored state.
 */
#include "core/user/user_config.h"
#include "platform/controls/button.h"
#include "platform/controls/scroll_view.h"
#include "platform/graphics/image.h"
#include "scenes/story/chapters/confirm_dialog_controller.h"
#include "scenes/story/chapters/find_suspended_ticket_service.h"
#include "scenes/story/chapters/story_list_controller_base.h"
#include "scenes/story/chapters/views/chapter_view_controller.h"
#include "story/content/dialogs/confirm_dialog_base.h"
#include "tests/support/core_test.h"

namespace meridian::story {
namespace {

// The dialog test relies on these prices: 2 tickets, or 3 keys at 100 points each, which makes 300
// points.
UserChapterStatus Chapter(int number) {
  UserChapterStatus status;
  status.Master.story_num = number;
  status.Master.main_chapter_cd = std::to_string(number);
  status.Master.need = {.ticket = {2, 30}, .key = {3, 100}};
  status.IsEnabled = true;
  return status;
}

class ChapterListTest : public CoreTest {
 protected:
  /// Without its controller, so nothing is requested.
  Ref<ChapterViewController> ShowList(const std::vector<UserChapterStatus>& chapters) {
    const auto root = Instantiate<StoryListControllerBase>("Prefabs/Story/ChapterSelect");
    const auto list = root->Object().GetComponentInChildren<ChapterViewController>();
    // This has to come before the first frame, or the controller would have begun its work by
    // then.
    root->SetEnabled(false);
    Step(2);
    list->AddChapters(chapters);
    Step(2);
    return list;
  }
};

TEST_F(ChapterListTest, ARecycledRowKeepsNoMarkOfTheChapterBefore) {
  UserChapterStatus withMission = Chapter(1);
  withMission.Master.mission = {1, "parameter", "m"};
  withMission.IsMissionActive = true;
  withMission.Progression = 99;
  const auto list = ShowList({withMission});
  EXPECT_TRUE(Shown("Occurred"));

  UserChapterStatus plain = Chapter(2);
  plain.Progression = -1;
  // The new chapters take the place of the old ones, so marks set for the mission chapter would
  // show up here if they were not cleared.
  list->AddChapters({plain});
  EXPECT_FALSE(Shown("Occurred"));
  EXPECT_FALSE(Shown("MissionIcon"));
}

TEST_F(ChapterListTest, OnlyWhatWasGainedEarlierLiesOverTheCover) {
  UserChapterStatus status = Chapter(1);
  status.IsEnabled = false;
  status.Letter = LetterStatus::Inactive;
  status.Pov = PovStatus::ReadableByPastPurchasement;
  ShowList({status});

  const auto cover = Shown("Cover");
  // As the last child, the cover is drawn after its siblings and lies on top of them. The letter
  // still to come stays beneath it, while the button already earned sits inside the cover, dimmed
  // but open to taps.
  EXPECT_EQ(cover->GetSiblingIndex(), cover->GetParent()->GetChildCount() - 1);
  EXPECT_FALSE(Shown("LetterToCome")->IsChildOf(*cover));
  const auto pov = Shown("PovButton");
  EXPECT_TRUE(pov->IsChildOf(*cover));
  EXPECT_TRUE(pov->GetComponent<Button>()->CanInteract());
  EXPECT_FLOAT_EQ(pov->GetComponent<Image>()->GetColor().r, 0.75f);
}

TEST_F(ChapterListTest, CenteringBringsARowToTheMiddleAsFarAsTheListScrolls) {
  std::vector<UserChapterStatus> chapters;
  for (int number = 1; number <= 21; ++number) chapters.push_back(Chapter(number));
  const auto list = ShowList(chapters);

  // A position of 1 is the top of the list and 0 the bottom. Of 21 rows, index 10 has ten on
  // either side and comes to 0.5. The last row cannot reach the middle, and indexes outside the
  // list stop at its ends.
  for (const auto& [index, position] : {std::pair{10, 0.5f}, {20, 0.f}, {-1, 1.f}, {50, 0.f}}) {
    list->StartRoutine(list->Centering(index, 0.25f));
    // Longer than the 0.25 of the movement, so the list is at rest when it is measured.
    Advance(0.4f);
    EXPECT_NEAR(list->CachedScrollRect()->GetVerticalNormalizedPosition(), position, 0.001f);
  }
}

TEST_F(ChapterListTest, EachDialogNamesItsPriceAndGivesItsOwnResults) {
  using Cost = VerifyStoryCostService::Result;
  using enum ConfirmDialogResult;
  // Paying with points and lacking the points both name 3 * 100 = 300, but the second leads to the
  // purchase instead of to the story.
  const struct {
    Cost cost;
    std::string usage;
    ConfirmDialogResult ok;
  } cases[] = {
      {Cost::FreeTicket, "消耗 2 張", Play},
      {Cost::Key, "消耗 3 個", PlayByKey},
      {Cost::PointSubstitutionForKey, "消耗 300 個", PlayByPoint},
      {Cost::NotEnoughPointForPov, "需要 300 個", Purchase},
  };
  const auto host = Build(R"(<Object style="confirm-dialogs"/>)");
  for (const auto& each : cases) {
    std::vector<ConfirmDialogResult> results;
    host->GetComponent<ConfirmDialogController>()->Open(
        Chapter(1), {.ticketQt = 123456}, {}, each.cost, {},
        {host, [&](ConfirmDialogResult result) { results.push_back(result); }}, host);
    Advance(0.3f);
    EXPECT_EQ(TextOf(Shown("CostUsage")), each.usage);
    // The display stops at 99,999 although 123456 tickets are held.
    EXPECT_EQ(TextOf(Shown("Tickets", "Amount")), "99,999");
    EXPECT_FALSE(Shown("LetterOffer"));

    Press(Shown("OkButton"));
    Advance(0.3f);
    // Comparing the whole list also catches a callback that runs twice.
    EXPECT_EQ(results, std::vector{each.ok});
    EXPECT_FALSE(host->GetComponentInChildren<ConfirmDialogBase>(true));
  }
}

TEST_F(ChapterListTest, AskingForAnotherTicketDeletesTheSavedPlace) {
  UserConfig::SetLastStoryTicketCode("t1");
  UserConfig::SetLastStorySceneCode("s4");
  // The order matters: the place is found for its own ticket first, then asking for "t2" deletes
  // it, so the last lookup for "t1" finds nothing.
  EXPECT_EQ(FindSuspendedTicketService::Find("t1"), Some<std::string>("s4"));
  EXPECT_FALSE(FindSuspendedTicketService::Find("t2"));
  EXPECT_FALSE(FindSuspendedTicketService::Find("t1"));
}

}  // namespace
}  // namespace meridian::story
