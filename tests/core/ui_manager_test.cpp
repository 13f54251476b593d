/*
 * Checks what the interface lays over the scenes: the fading cover, the header and footer, the
 * notices, the modeless messages and the badges, along with the choice of loading tips and the
 * comparison of versions. Callbacks made by the fixture append a word to one shared list, which
 * shows both what ran and in which order. A typical test asks for something, lets frames or
 * seconds pass, presses a button found by its name and then reads the list and the objects shown.
 */
#include <gmock/gmock.h>

#include "core/app_version.h"
#include "core/core_manager.h"
#include "core/meridian_app_manager.h"
#include "core/ui_manager/loading_tips.h"
#include "core/ui_manager/menu_popup.h"
#include "core/ui_manager/modeless.h"
#include "core/user/user_badge.h"
#include "core/user/user_config.h"
#include "core/user/user_identifier.h"
#include "net/request.h"
#include "platform/device/browser.h"
#include "platform/graphics/image.h"
#include "platform/scene/world.h"
#include "tests/support/core_test.h"
#include "ui/localize.h"

namespace meridian {
namespace {

using testing::ElementsAre;

class Interface : public CoreTest {
 protected:
  // The callback keeps its own copy of the text, so a caller may pass a temporary.
  Callback<> Note(std::string what) {
    return {Owner::App(), [this, what] { notes.push_back(what); }};
  }

  std::vector<std::string> notes;
};

// The arguments are taken by value because the coroutine goes on after the call that started it,
// when references to the caller's temporaries would dangle. A request that ends without success
// leaves the callback unrun.
Routine Ask(std::string action, Callback<> answered) {
  if (co_await RequestUser(Owner::App(), {action})) answered();
}

TEST_F(Interface, AReversedFadeRunsBothCallbacksOnceTheScreenIsClear) {
  Ui().FadeOut(Note("out"));
  Step(5);
  // This turns the fade back before the cover is whole. The callback that waited for the cover is
  // not dropped: it runs once the screen is clear, ahead of the other.
  Ui().FadeIn(Note("in"));
  Step(2);
  EXPECT_TRUE(notes.empty());
  Advance(0.5f);
  EXPECT_THAT(notes, ElementsAre("out", "in"));
  EXPECT_FALSE(Shown("Cover"));

  // No fade is under way, so the callback runs within the call, before another frame.
  Ui().ShowLoadingDisplay(Note("at once"));
  EXPECT_EQ(notes.back(), "at once");
}

// A screen that waited for the cover and asked at once for the reveal was told that the screen
// was clear while the cover stayed, taking every tap.
TEST_F(Interface, AFadeTheOtherWayAskedForByAFinishedFadesCallbackFollowsIt) {
  Ui().FadeOut({Owner::App(), [this] {
                  notes.push_back("covered");
                  // The cover is already whole, so this callback runs within the call. The fade in
                  // after it needs frames, so its note comes last.
                  Ui().FadeOut(Note("as it stands"));
                  Ui().FadeIn(Note("clear"));
                }});
  ASSERT_TRUE(StepUntil([this] { return !notes.empty(); }));
  EXPECT_THAT(notes, ElementsAre("covered", "as it stands"));
  EXPECT_TRUE(Shown("Cover"));
  ASSERT_TRUE(StepUntil([this] { return notes.size() == 3; }));
  EXPECT_FALSE(Shown("Cover"));

  // The screen is clear, so the reveal ends within the call.
  notes.clear();
  Ui().FadeIn({Owner::App(), [this] { Ui().FadeOut(Note("covered")); }});
  EXPECT_TRUE(notes.empty());
  ASSERT_TRUE(StepUntil([this] { return !notes.empty(); }));
  EXPECT_EQ(Shown("Cover")->GetComponent<Image>()->GetColor().a, 1);
}

TEST_F(Interface, WhatWaitsForTheCoverGoesOnAfterAFrameThatDrewItWhole) {
  Ui().FadeOut(Note("out"));
  const Ref<Image> cover = Shown("Cover")->GetComponent<Image>();
  float drawn = 0;
  // The opacity is read before each step, so at the end it is the value from before the step that
  // ran the callback. A callback run in the very step that completed the cover would leave it
  // below 1. The limit of 120 frames makes a lost callback fail the test instead of hanging it.
  for (int frame = 0; frame < 120 && notes.empty(); ++frame) {
    drawn = cover->GetColor().a;
    Step();
  }
  EXPECT_THAT(notes, ElementsAre("out"));
  EXPECT_EQ(drawn, 1) << "the frame in which the callback ran drew the whole cover";
}

TEST_F(Interface, TheCameraStaysWhileEitherBarDoes) {
  Await(Ui().CreateHeaderFooter());
  // The bars share one camera, so deleting the header must leave it for the footer, and only the
  // second deletion takes it away.
  Await(Ui().DeleteHeader());
  EXPECT_TRUE(!Ui().Header() && Ui().Footer() && Shown("HeaderFooterCamera"));
  Await(Ui().DeleteFooter());
  EXPECT_FALSE(Shown("HeaderFooterCamera"));
}

TEST_F(Interface, OnePressRetriesEveryExchangeAndLeavesTheLockAsItWas) {
  ExpectError("WWWClient");
  // In the second pass the lock is set while the notice is already up. Closing the notice must not
  // release that lock, and in the first pass it must not leave one behind.
  for (const bool locked : {false, true}) {
    notes.clear();
    Ui().InputOK();
    // Both dropped exchanges wait for the same notice, and one press sends them again. Their
    // answers may come in either order.
    for (const char* action : {"user/badge", "user/status"}) {
      server->Control(std::string("server drop ") + action);
      StartRoutine(Owner::App(), Ask(action, Note(action)));
    }
    Advance(0.5f);
    if (locked) Ui().InputNG();
    Press(Shown("NoticeButton"));
    Advance(0.5f);
    EXPECT_THAT(notes, testing::UnorderedElementsAre("user/badge", "user/status"));
    EXPECT_EQ(EventSystem::IsLocked(), locked);
  }
}

TEST_F(Interface, ANoticeRaisedWhileTheLastIsFadingStays) {
  Ui().ShowSceneUnavailableNotice("Nowhere");
  Advance(0.5f);
  Press(Shown("NoticeButton"));
  // No time passes after the press, so the old notice is still fading, and the end of that fade
  // must not close the new one. The empty title selects the localized default.
  Ui().ShowMaintenanceNotice("", "Back at six");
  Advance(1);
  EXPECT_EQ(TextOf(Shown("ForceNotice", "Title")), Localize("FORCE_NOTICE_MAINTENANCE_TITLE"));
  EXPECT_EQ(TextOf(Shown("ForceNotice", "Message")), "Back at six");
}

TEST_F(Interface, AMissingSceneDoesNotTakeTheNoticeOfMaintenanceAwayYetIsHeardOf) {
  std::vector<std::string> unavailable;
  const Subscription heard = Ui().OnSceneUnavailable.AddListener(
      Owner::App(), [&](const std::string& page) { unavailable.push_back(page); });
  Ui().ShowMaintenanceNotice("", "Back at six");
  // The maintenance notice must keep its place on the screen, so the failed load is reported
  // through the event alone.
  Scenes().LoadScene("Nowhere", true);
  EXPECT_EQ(TextOf(Shown("ForceNotice", "Message")), "Back at six");
  EXPECT_THAT(unavailable, testing::ElementsAre("Nowhere"));
  // The listener refers to a local variable and must not outlive it.
  heard.Dispose();
}

TEST_F(Interface, OnTheDownloadScreenEitherNoticeAlsoAnswersForTheOneItReplaced) {
  // Renaming the active scene is enough for the interface to treat it as the download screen.
  World::Get().GetActiveScene()->name = "DownLoadingScene";
  ExpectError("WWWClient");
  // In either order one notice remains for two parties that wait, the dropped request and the held
  // download. A single press must get the request answered and release the hold.
  for (const bool retryIsLast : {false, true}) {
    notes.clear();
    if (retryIsLast) Ui().ShowResourceUpdateNotice();
    server->Control("server drop user/badge");
    StartRoutine(Owner::App(), Ask("user/badge", Note("answered")));
    Advance(0.5f);
    if (!retryIsLast) Ui().ShowResourceUpdateNotice();
    Press(Shown("NoticeButton"));
    Advance(0.5f);
    EXPECT_THAT(notes, ElementsAre("answered"));
    EXPECT_FALSE(Service<NoticeFlags>().isDownloadHeld);
  }
}

TEST_F(Interface, TheVersionNoticeCanBeAnsweredAgainAfterTheSupportPage) {
  // A device that has played an account has its id: without one, the code would mean a lost id.
  UserIdentifier::GetUUID();
  UserConfig::SetFriendSearchCode("123");
  // The slash must reach the address as %2f, or the name would read as two parts of the path.
  UserConfig::SetNickname("a/b");
  MeridianAppManager::OnHttpHeaderRecieve(
      {{"Binary-Url", "http://store/"}, {"Binary-Version", "9.0.0"}, {"Mainte-Mode", "TRUE"}});
  Press(Shown("TwoButtons", "Left"));
  Advance(0.5f);
  EXPECT_THAT(Service<Browser>().GetOpened(),
              ElementsAre(testing::EndsWith("/index/zel/123/a%2fb/1200/")));
  // A lock left on here would keep the player from answering the notice after coming back from the
  // browser.
  EXPECT_FALSE(EventSystem::IsLocked());
}

TEST_F(Interface, ModelessNoticesTakeTurnsAndClosingSkipsToTheEnd) {
  for (const std::string name : {"a", "b"}) {
    Ui().ShowModeless({.Title = name,
                       .OnShowStart = Note(name + " start"),
                       .OnHideStart = Note(name + " leaves"),
                       .OnHideEnd = Note(name + " gone")});
  }
  // After a second, a is on show and b still waits its turn. Closing a skips the start of its
  // hiding, so "a leaves" never comes, while b runs its whole course within the seven seconds.
  Advance(1);
  Press(Shown("ModelessClose"));
  Advance(7);
  EXPECT_THAT(notes, ElementsAre("a start", "a gone", "b start", "b leaves", "b gone"));
  EXPECT_FALSE(Shown("ModelessCamera"));
}

TEST_F(Interface, NoticesLeaveWithTheirScreenAndTheNewScreenShowsItsOwn) {
  for (const std::string name : {"a", "b"}) {
    Ui().ShowModeless({.Title = name,
                       .OnShowStart = Note(name + " start"),
                       .OnHideStart = Note(name + " leaves"),
                       .OnHideEnd = Note(name + " gone")});
  }
  Advance(1);
  // The change of screen ends both notices. For b the end callback runs although it never started,
  // so code that waits for the end is not left hanging.
  World::Get().LoadScene("ThemeSheetScene");
  Advance(1);
  // The one waiting was raised on the home as well, and goes with it.
  EXPECT_THAT(notes, ElementsAre("a start", "a gone", "b gone"));
  EXPECT_FALSE(Shown("ModelessCamera"));
  Ui().ShowModeless({.Title = "c", .OnShowStart = Note("c start")});
  Advance(1);
  EXPECT_EQ(TextOf(Shown("ModelessTitle")), "c");
  // A load that is not of a new screen keeps it.
  World::Get().LoadSceneAdditive("ThemeSheetScene");
  Advance(1);
  EXPECT_THAT(notes, ElementsAre("a start", "a gone", "b gone", "c start"));
  EXPECT_EQ(TextOf(Shown("ModelessTitle")), "c");
}

TEST_F(Interface, BadgesFollowTheServerAndCompensationIsAskedForOnce) {
  // A morning, so that the day cannot end while the test counts the welcome presents.
  server->Control("server clock set 2031-04-01T08:00");
  UserBadge& badges = CoreManager::Instance().UserBadge();
  // Leaves out the welcome presents and the sample's players who apply to be friends.
  server->Control("player set badges {}");
  server->Control("player set friends_seeded 1");
  Await(Ui().CreateHeaderFooter());
  Await(badges.Pull());
  EXPECT_FALSE(Shown("MenuBadge"));

  server->Control(R"(player set badges {"present": 102, "event": 1})");
  // Opening the menu asks for the badges again, which brings in the counts set just above.
  Press(Shown("MenuButton"));
  Advance(0.5f);
  // The event's 1 is not added, or the total would be 103; it lights a mark of its own. The label
  // shows counts above 99 as 99+.
  EXPECT_EQ(badges.Total.GetValue(), 102);
  EXPECT_TRUE(Shown("MenuBadge") && Shown("EventMark") && !Shown("ShopNewMark"));
  EXPECT_EQ(TextOf(Shown("PresentButton", "Label")), "99+");
  // The badges were asked for twice, but the compensation once, ahead of the first.
  EXPECT_THAT(GetSentActions(), ElementsAre("user/compensate", "user/badge", "user/badge"));
}

TEST(LoadingTips, KeepsThoseValidAtTheGivenTime) {
  const auto tip = [](const char* code, int start, int end) {
    return JsonObject{{"loading_tips_cd", code}, {"start", start}, {"end", end}};
  };
  // The time given is 1000. A zero sets no limit, so a stays, and both bounds are inclusive, so c
  // stays too. b starts one too late and d ended one too early.
  const LoadingTipsMst mst(
      {tip("a", 0, 0), tip("b", 1001, 0), tip("c", 1000, 1000), tip("d", 0, 999)}, 1000);
  ASSERT_EQ(mst.TipsList.size(), 2u);
  EXPECT_EQ(mst.TipsList[1].loadingTipsCd, "c");
}

TEST(AppVersion, ComparesNumberByNumber) {
  EXPECT_EQ(IsOlderVersion("1.9.0", "1.10.0"), true);
  EXPECT_EQ(IsOlderVersion("2.0.0", "1.10.0"), false);
  EXPECT_EQ(IsOlderVersion("1.2.3", "1.2.3.9"), false);
  EXPECT_EQ(IsOlderVersion("1.2.3", "1.3"), std::nullopt);
}

}  // namespace
}  // namespace meridian
