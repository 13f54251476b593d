/*
 * Checks the messages events raise outside their own screens: fever announcements, ribbons and
 * appeal popups on the main part, gain cards, refusal notices and date texts. The fever checks
 * take the time as an argument and depend on a log of what was shown, so the order of check and
 * save matters. The card tests script the server, load both event managers, launch a card and then
 * tap it. What the tap leads to is read from the managers' active events, the current scene or the
 * scene's parameters.
 */
#include <gmock/gmock.h>

#include "events/collect/collect_event_manager.h"
#include "events/common/formatter.h"
#include "events/common/requests/error_handler.h"
#include "events/elect/elect_event_manager.h"
#include "events/notices/fever_check.h"
#include "events/notices/main_part_scene_component.h"
#include "events/notices/modeless_launcher.h"
#include "foundation/text/date_time.h"
#include "net/client_conf.h"
#include "net/request.h"
#include "scenes/notices/web_view/basic_webview_controller.h"
#include "scenes/notices/web_view/webview_scripts.h"
#include "tests/support/core_test.h"
#include "tests/support/expected_errors.h"
#include "ui/localize.h"

namespace meridian {
namespace {

using MessageType = CollectItemAppielPopupMessageMaker::MessageType;
using EventNoticesTest = CoreTest;

constexpr int64_t kSixHours = 21600;

// Builds one event with one fever that carries the code and the end time under two sets of member
// names, so the same object can feed both the collect and the scenario fever checks. It has no
// start time and is treated as already running at the small times used below.
JsonObject MakeEventWithFever(const std::string& code, int electionFlag = 0) {
  constexpr int64_t kEnd = 100000;
  const JsonObject fever{{"fever_cd", code},
                         {"event_fever_cd", code},
                         {"type", "both"},
                         {"ended_at", kEnd},
                         {"fever_ended_at", kEnd}};
  return {{"event_cd", code},
          {"ended_at", kEnd},
          {"election_flg", electionFlag},
          {"fever_list", JsonArray{fever}}};
}

const JsonObject kTwoEvents{
    {"event_list", JsonArray{MakeEventWithFever("a"), MakeEventWithFever("b")}}};

TEST_F(EventNoticesTest, AFeverIsAnnouncedAgainAfterSixHoursAndANewOneAtOnce) {
  using namespace collect_event::CheckFeverService;
  const JsonObject oneEvent{{"event_list", JsonArray{MakeEventWithFever("a")}}};
  // Logged at 100, the fever stays silent through 21699 and returns at 21700, since the interval
  // counts as over when exactly six hours have passed.
  SaveShowModalLog(*Check(100, oneEvent), 100);
  EXPECT_FALSE(Check(100 + kSixHours - 1, oneEvent));
  EXPECT_TRUE(Check(100 + kSixHours, oneEvent));
  // The log is kept per fever: "a" was shown recently and is passed over, while "b" is announced
  // without waiting.
  EXPECT_EQ(Check(101, kTwoEvents)->event_cd, "b");
  // One second after the shared end at 100000 neither fever is left, whatever the log says.
  EXPECT_FALSE(Check(100001, kTwoEvents));
}

TEST_F(EventNoticesTest, AScenarioFeverIsOnlyForPlayersWhoEntered) {
  using namespace scenario_event::CheckFeverService;
  // An entry time of -1 means not entered, whereas an event listed without an entry time counts as
  // entered. That is why "b" is chosen although "a" comes first.
  const JsonObject status =
      Json::Parse(R"({"scenario": [{"event_cd": "a", "entry_at": -1}, {"event_cd": "b"}]})")
          .Members();
  EXPECT_FALSE(Check(100, {}, kTwoEvents));
  const auto fever = Check(100, status, kTwoEvents);
  EXPECT_EQ(fever->event_cd, "b");
  SaveShowModalLog(*fever, 100);
  // "b" is now in the log and "a" was not entered, so nothing remains to announce.
  EXPECT_FALSE(Check(101, status, kTwoEvents));
}

class MainPartTest : public CoreTest {
 protected:
  // The kind is spliced into the component's tag, so "Elect" builds the vote variant, which is
  // still found through the collect component's type. "#Story" and the like refer to objects by
  // id, and "#." to the part's own object.
  static Ref<CollectEventMainPartSceneComponent> MakePart(const std::string& kind) {
    return Build("<Object><" + kind + R"(EventMainPartSceneComponent
          _storyFeverAppeilObjects="#Story" _minigameFeverAppeilObjects="#Minigame"
          _collectEventCollectItemAppielPopupPrefab="Prefabs/CollectItemAppielPopup"
          _collectEventCollectItemAppielPopupPrefabTransform="#."/>
        <Object id="Story"/><Object id="Minigame"/></Object>)")
        ->GetComponent<CollectEventMainPartSceneComponent>();
  }
};

TEST_F(MainPartTest, AnElectionShowsStoryRibbonsOnlyWhereTheScreenAllowsThem) {
  const auto part = MakePart("Collect");
  const auto election = std::make_shared<CollectMst::CollectEvent>(MakeEventWithFever("a", 1));
  // Loading without an event hides both ribbons, so the next calls start from a known state.
  part->LoadMasterData(nullptr, 5, true);
  EXPECT_FALSE(Shown("Story") || Shown("Minigame"));
  // The fever is of type "both", so the two ribbons would normally appear together. In an election
  // the last argument decides whether the story one may show; the minigame ribbon is unaffected.
  part->LoadMasterData(election, 5, false);
  EXPECT_TRUE(!Shown("Story") && Shown("Minigame"));
  part->LoadMasterData(election, 5, true);
  EXPECT_TRUE(Shown("Story"));
}

TEST_F(MainPartTest, TheAppealPopupNeedsAMessageAndCanBeClosed) {
  const JsonObject status =
      Json::Parse(R"({"collect": [{"minigame_gain": {"message_text": "gain"}}]})").Members();
  const auto part = MakePart("Collect");
  // No popup is made when the status lacks a message for the requested type, when the status is
  // empty, or when the part is of the vote kind, even with a status that would do otherwise.
  // Callers must test the result.
  EXPECT_FALSE(part->MakeCollectItemAppielPpoup(MessageType::CompleteTicket, status));
  EXPECT_FALSE(part->MakeCollectItemAppielPpoup(MessageType::MinigameTop, {}));
  EXPECT_FALSE(MakePart("Elect")->MakeCollectItemAppielPpoup(MessageType::MinigameTop, status));

  // Making the popup does not display it, so the message is absent until Show is called.
  const auto popup = part->MakeCollectItemAppielPpoup(MessageType::MinigameTop, status);
  EXPECT_FALSE(Shown("AppealMessage"));
  popup->Show();
  EXPECT_EQ(TextOf(Shown("AppealMessage")), "gain");
  Press(Shown("AppealClose"));
  EXPECT_FALSE(Shown("AppealMessage"));
}

TEST_F(MainPartTest, AMissionsAppealTakesItsPlaceUntilClosed) {
  const auto part = Build(R"(<Object><CollectEventMainPartSceneComponent
        _collectEventCollectItemAppielPopupPrefab="Prefabs/CollectItemAppielPopup"
        _collectEventCollectItemAppielPopupPrefabTransform="#Place"/>
      <Object id="Place" active="false"/></Object>)")
                        ->GetComponent<CollectEventMainPartSceneComponent>();
  // With no message to show, the routine still finishes and leaves the place inactive, so callers
  // can await it without checking first.
  Await(ShowCollectItemAppeal(part, MessageType::MissionAvatar, {}, 5));
  EXPECT_FALSE(Shown("Place"));

  const JsonObject status = Json::Parse(R"({"collect": [{"mission": {"message_text": "m"},
      "minigame": {"message_text": "g"}}]})")
                                .Members();
  // The status holds both a mission and a minigame message, and the mission type must pick its
  // own. The wait ends while the popup is still open, which lets the test press its close button
  // afterwards.
  Await(ShowCollectItemAppeal(part, MessageType::MissionParameter, status, 5));
  EXPECT_EQ(TextOf(Shown("AppealMessage")), "m");
  Press(Shown("AppealClose"));
  // The place was inactive in the layout and is activated for the popup, so closing has to switch
  // it off again.
  EXPECT_FALSE(Shown("Place"));
}

class GainCardTest : public CoreTest {
 protected:
  /// Announces a gain with `launch` while an event of `eventType` runs.
  void Announce(Routine (*launch)(Owner, Response), const std::string& eventType,
                int electionFlag = 0) {
    // The reply repeats for every load because the event lists are fetched again in some tests.
    // The far-off end keeps the event running.
    server->Control(R"(server always reply collect/mst {"event_list": [
        {"event_cd": "e", "ended_at": 9999999999, "event_type": ")" +
                    eventType + R"(", "election_flg": )" + std::to_string(electionFlag) + "}]}");
    server->Control(R"(server reply collect/item/info
        {"event_cd": "e", "item_cd": "rose", "acquisition_list": [{"acquisition_text": "a"}]})");
    // The managers are loaded first, as the launcher depends on a running event. Only then is the
    // item information requested and its response handed to the launcher.
    Await(ElectEventManager::SetupCollectEventManagerAndElectEventManager());
    Await(launch(Owner::App(), *Await(RequestUser(Owner::App(), {"collect/item/info"}))));
    // Gives the card time to appear before a test taps it.
    Step(60);
  }

  /// Which managers a tap on the card switches to the event: that of collect events, of votes.
  std::pair<bool, bool> TapCard() {
    Press(Shown("ModelessCard"));
    return {!!collect.ActiveEvent(), !!elect.ActiveEvent()};
  }

  /// The same while both lists load again: nothing changes until they are there, and then the
  /// scene of the event opens.
  std::pair<bool, bool> TapCardWhileTheListsReload(const std::string& scene) {
    // Both loads are started but not awaited, so the tap meets empty lists.
    collect.SetUp();
    elect.SetUp();
    const auto before = World::Get().GetActiveSceneName();
    EXPECT_EQ(TapCard(), std::pair(false, false));
    // Input stays locked while the tap waits for the lists, and the scene must not change early.
    // Stepping then continues until the event's scene opens.
    EXPECT_TRUE(EventSystem::IsLocked());
    EXPECT_EQ(World::Get().GetActiveSceneName(), before);
    EXPECT_TRUE(StepUntil([&] { return World::Get().GetActiveSceneName() == scene; }));
    return {!!collect.ActiveEvent(), !!elect.ActiveEvent()};
  }

  CollectEventManager& collect = CollectEventManager::Instance();
  ElectEventManager& elect = ElectEventManager::Instance();
};

TEST_F(GainCardTest, LeadsIntoTheCollectEvent) {
  // With the collect launcher the event type decides the target: "touch" leads to the collect
  // event, and "vote" in the next test leads to the vote.
  Announce(CollectEventModelessLauncher::Launch, "touch");
  EXPECT_EQ(TapCard(), std::pair(true, false));
}

TEST_F(GainCardTest, LeadsIntoAVoteWhileOneRuns) {
  Announce(CollectEventModelessLauncher::Launch, "vote");
  EXPECT_EQ(TapCard(), std::pair(false, true));
}

TEST_F(GainCardTest, ForVoteTicketsAlwaysLeadsIntoTheVote) {
  // The event type is "touch" on purpose, to show that this launcher goes to the vote regardless
  // of it.
  Announce(ElectEventModelessLauncher::Launch, "touch");
  EXPECT_EQ(TextOf(Shown("ModelessTitle")), "獲得了投票用的「不凋的玫瑰」！");
  EXPECT_EQ(TapCard(), std::pair(false, true));
}

// The card outlives the screen that showed it; the home loads the list of events again on arrival.
TEST_F(GainCardTest, TappedWhileTheListsOfEventsReloadOpensTheCollectEventOnceTheyAreThere) {
  Announce(CollectEventModelessLauncher::Launch, "touch");
  EXPECT_EQ(TapCardWhileTheListsReload("EventCollectEventMypageScene"), std::pair(true, false));
}

TEST_F(GainCardTest, TappedWhileTheListsOfEventsReloadOpensTheVoteOnceTheyAreThere) {
  Announce(CollectEventModelessLauncher::Launch, "vote");
  EXPECT_EQ(TapCardWhileTheListsReload("ElectEventMypageScene"), std::pair(false, true));
}

TEST_F(GainCardTest, DuringAnElectionLeadsToItsPageOrWithoutItsBannerNowhere) {
  using Page = BasicWebviewController::SceneParam;
  const struct {
    const char* banners;  // the data of "banner/list"
    const char* url;      // under the site; empty when the tap does nothing
    const char* key;
    const char* value;
  } kCases[] = {
      {R"({"banner_list": {}})", "", "", ""},
      {R"({"banner_list": {"event_top": [{"scene": {"params": {"storage": {"_key": "_other"}}}}]}})",
       "", "", ""},
      {R"({"banner_list": {"event_top": [{"scene": {"params": {"title": "t", "url": "{0}v/{1}?{0}", )"
       R"("storage": {"_key": "_election", "_value": "it's\n');alert(1);//"}}}}]}})",
       "v/{1}?", "_election", "it's\n');alert(1);//"},
  };
  for (const auto& each : kCases) {
    // Replies marked as always would otherwise carry over from the previous case, so they are
    // removed before the new banner list is scripted.
    server->Control("server clear");
    server->Control(std::string("server always reply banner/list ") + each.banners);
    // The election flag of 1 makes the card look for a banner whose storage key is "_election". An
    // empty list, or a banner with another key, gives the tap nowhere to go.
    Announce(CollectEventModelessLauncher::Launch, "touch", 1);
    const auto before = World::Get().GetActiveSceneName();
    Press(Shown("ModelessCard"));
    Step(60);
    if (*each.url == 0) {
      // A tap without a target must release the input lock and leave the scene and the active
      // event alone, or the player would be stuck.
      EXPECT_FALSE(EventSystem::IsLocked()) << each.banners;
      EXPECT_EQ(World::Get().GetActiveSceneName(), before) << each.banners;
      EXPECT_FALSE(collect.ActiveEvent()) << each.banners;
      // A card left on screen could be mistaken for the card of the next case.
      Step(360);  // until the card has gone
      EXPECT_FALSE(Shown("ModelessCard"));
      continue;
    }
    const auto page = GetSceneParam<Page>();
    ASSERT_TRUE(page);
    const std::string site = GetWebviewSiteUrl();
    // Each {0} in the banner's address is replaced by the site, at the front and in the query
    // alike, while {1} is passed through as written.
    EXPECT_EQ(page->url, site + "v/{1}?" + site);
    EXPECT_EQ(page->title, "t");
    // The stored value contains quotes and a line break. Both must be escaped for it to remain one
    // string literal in the script: it's becomes it\'s, and the text after the second quote stays
    // data instead of ending the literal.
    EXPECT_EQ(page->javascript, MakeStorageScript(each.key, each.value));
    EXPECT_THAT(page->javascript, testing::HasSubstr(R"('it\'s\n\');alert(1);//')"));
  }
}

using Refusal = std::pair<std::string, std::string>;
// Each parameter pairs a server status with the text key of the notice expected for it, so a
// further status needs only another pair.
class ElectionRefusalTest : public CoreTest, public testing::WithParamInterface<Refusal> {};

TEST_P(ElectionRefusalTest, ShowsItsOwnNotice) {
  const auto& [status, messageKey] = GetParam();
  ExpectError("API Call Error");
  server->Control("server fail collect/item/use " + status);
  // The request goes through the ticket handler, which shows the notice itself. The caller only
  // sees an empty result.
  EXPECT_FALSE(Await(RequestUser(Owner::App(), {"collect/item/use"},
                                 events::ErrorHandler::CollectEventElectionUseTicketHandler())));
  EXPECT_EQ(TextOf(Shown("ForceNotice", "Message")), Localize(messageKey));
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, ElectionRefusalTest,
    testing::Values(Refusal{"3109", "COLLECT_EVENT_RESET_MARATHON_ERR_NOTICE_MESSAGE"},
                    Refusal{"3110", "COLLECT_EVENT_HLID_ERR_NOTICE_MESSAGE"},
                    Refusal{"3111", "COLLECT_EVENT_NETWORK_ERR_NOTICE_MESSAGE"}));

TEST_F(EventNoticesTest, DatesAreWrittenInLocalTime) {
  // The time is built from local parts, so the expected texts hold in whatever zone the test runs.
  // The short form leaves month and day unpadded and adds the weekday, a Monday here, while the
  // history form pads everything: 3/1 against 03.01.
  const int64_t time = DateTime::Local(2021, 3, 1, 9, 5).UnixSeconds();
  EXPECT_EQ(events::Formatter::FormatSimpleDatetime(time), "3/1(週一)09:05");
  EXPECT_EQ(events::Formatter::FormatCollectItemHistoryDateTime(time), "2021.03.01 09:05");
}

}  // namespace
}  // namespace meridian
