/*
 * Runs named actions through ActionRunner and checks where they lead: the active scene, its
 * parameter, the scene history, sounds, requests sent or errors logged. The fixture replaces the
 * built scenes with empty ones, so a test adds each scene it expects to reach before it runs the
 * action; the web page scene alone is copied whole. Server replies, the player's items and the
 * clock are set by text commands ahead of the action that depends on them. The last test leaves
 * scenes aside and calls the server directly, with event content of its own.
 */
#include <gmock/gmock.h>

#include "core/actions/action_runner.h"
#include "core/ui_manager/header_controller.h"
#include "events/scenario/scenario_event_entries.h"
#include "foundation/files.h"
#include "net/client_conf.h"
#include "platform/device/browser.h"
#include "scenes/gacha/gacha_animation_controller.h"
#include "scenes/gacha/gacha_entries.h"
#include "scenes/gacha/gacha_item_list_controller.h"
#include "scenes/gacha/gacha_result_controller.h"
#include "scenes/gacha/gacha_top_controller.h"
#include "scenes/minigame/minigame_entries.h"
#include "scenes/notices/web_view/basic_webview_controller.h"
#include "scenes/notices/web_view/hb_web_view_object.h"
#include "scenes/shop/shop_entries.h"
#include "scenes/story/simple/simple_story_player_scene_controller.h"
#include "sound/mixer_sound_sub_system.h"
#include "tests/support/core_test.h"
#include "ui/localize.h"

namespace meridian {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using Page = BasicWebviewController::SceneParam;
using StoryParam = story::SimpleStoryPlayerSceneController::SceneParam;

/// Plays with empty scenes, so that it sees where an action leads and nothing of what follows.
class Actions : public CoreTest {
 protected:
  // Lays out an assets folder inside the test's own data folder: links to the built assets, but a
  // real "Scenes" folder that tests can fill.
  Actions() {
    const fs::path built = Engine::BuildDir() / "assets";
    config.assetsDir = config.dataDir / "assets";
    fs::create_directories(config.assetsDir / "Scenes");
    for (const fs::path& entry : fs::directory_iterator(built)) {
      // A link to "Scenes" would send the files that AddScene writes into the build's own assets.
      if (entry.filename() != "Scenes")
        fs::create_symlink(entry, config.assetsDir / entry.filename());
    }
    fs::copy(built / "Scenes/BasicWebviewScene.xml", config.assetsDir / "Scenes");
    // The base fixture is constructed before this body changes assetsDir, so the game is started
    // again on the new folder.
    Restart();
    InstallAppHost();
  }

  // A failed ASSERT returns from this helper only; the test itself goes on to its next check.
  void AddScene(const std::string& name) {
    ASSERT_TRUE(WriteFileAtomically(config.assetsDir / "Scenes" / (name + ".xml"), "<Scene/>"));
  }
  // The caller matters to some actions: a "playstory" with end_id 3 is refused from Scenes(), the
  // default, and has to come from PageScreen().
  void Run(const std::string& name, JsonObject param = {}, Component& caller = Scenes()) {
    ActionRunner::Run({name, std::move(param)}, caller);
    Advance(2);
  }
  /// Ends the story that an action has started.
  void FinishStory() {
    // The empty scene has no player that could end the story, so the callback in the scene's
    // parameter is called by hand.
    GetSceneParam<StoryParam>().value().doneCallback();
    Advance(2);
  }
  static std::string Scene() { return World::Get().GetActiveSceneName(); }
  static Component& PageScreen() {
    // Use this only while a web page scene is loaded: the object found is dereferenced without a
    // check.
    return *World::Get().FindObjectOfType<BasicWebviewController>();
  }
};

TEST_F(Actions, EachLeadsToItsScene) {
  // Builds a whole reply with a single row: event("e1", 1) gives an event_list whose one event has
  // the code e1 and a vote_flg of 1.
  const auto event = [](const char* code, int vote = 0) {
    const JsonObject row{{"event_cd", code}, {"vote_flg", vote}};
    return JsonObject{{"event_list", JsonArray{row}}}.Serialize();
  };
  server->Control("server always reply event/mst " + event("e1", 1));
  server->Control("server always reply collect/mst " + event("e1"));
  // Unlike "always reply", each of these answers one request, and they are used up in order:
  // entered, entered, not entered.
  server->Control(R"(server reply event/user/status {"entry_flg": 1})");
  server->Control(R"(server reply event/user/status {"entry_flg": 1})");
  server->Control(R"(server reply event/user/status {"entry_flg": 0})");
  // The order of the rows counts, as they share the queued entry replies. The second
  // "scenarioevent_friend" row meets the last one, with entry_flg 0, and so ends at the event's
  // own page instead of the friend screen.
  const std::pair<std::string, std::string> kCases[] = {
      {"panelmission", "PanelmissionScene"},
      {"combinedsale", "CombinedsaleScene"},
      {"scenariosale", "ScenariosaleScene"},
      {"new48sale", "New48saleScene"},
      {"itembox", "ItemBoxScene"},
      {"barterstamp", "BarterstampScene"},
      {"collection_movie", "CollectionMovieScene"},
      {"change_partner", "ChangePartnerScene"},
      {"event_top", "EventTopScene"},
      {"gem_shop", "GemShopScene"},
      {"scenarioevent_mypage", "EventScenarioEventMypageScene"},
      {"scenarioevent_ranking", "EventScenarioEventCharaRankingScene"},
      {"scenarioevent_bonuslist", "EventScenarioEventBonusListScene"},
      {"scenarioevent_minigame", "EventScenarioEventMinigameTopScene"},
      {"scenarioevent_friend", "EventScenarioEventFriendTopScene"},
      {"scenarioevent_friend", "EventScenarioEventMypageScene"},  // Not entered.
      {"collectevent_mypage", "EventCollectEventMypageScene"},
      {"collectevent_ranking", "EventCollectEventRankingScene"},
      {"collectevent_bonuslist", "EventCollectEventBonusListScene"},
      {"collectevent_election_itemhistory", "EventCollectEventCollectItemHistoryScene"},
      {"electevent_mypage", "ElectEventMypageScene"},
      {"electevent_ranking", "ElectEventRankingScene"},
      {"electevent_bonuslist", "ElectEventBonusListScene"},
      {"scenarioevent_top", "EventScenarioEventTopScene"},
      {"scenarioevent_change_partner", "EventScenarioEventChangePartnerScene"},
      {"scenarioevent_epilog", "EventScenarioEventEpilogShopScene"},
      {"scenarioevent_history", "EventScenarioEventParameterHistoryScene"},
      {"collectevent_history", "EventCollectEventCollectItemHistoryScene"},
  };
  for (const auto& [action, scene] : kCases) {
    AddScene(scene);
    Run(action, {{"code", "e1"}});
    EXPECT_EQ(Scene(), scene) << action;
    EXPECT_EQ(Scenes().GetLastSceneHistory().value().sceneName, scene);
  }
  // The 28 rows above cover 27 names, as "scenarioevent_friend" stands twice; the rest of the 42
  // are not run here. Adding or removing an action changes this number.
  EXPECT_EQ(ActionRunner::Actions().size(), 42);
}

/// The named actions that lead, for now, to the notice that a page cannot be opened: the screens
/// that they open are still being built. Each leaves this list with its screen.
const std::map<std::string, std::string> kPendingActions = {};

TEST_F(Actions, NoneLeadsToTheNoticeThatAPageCannotBeOpenedWhileTheSampleEventsRun) {
  // Every built template stands as an empty scene: a missing one is missing here too.
  for (const fs::path& entry : fs::directory_iterator(Engine::BuildDir() / "assets/Scenes")) {
    // This also overwrites the web page scene that the constructor copied, so in this test pages
    // open as empty scenes too.
    if (entry.extension() == ".xml") AddScene(entry.stem().string());
  }
  // Gives the code of the first row of the wanted type, or of the first row at all when no type is
  // given. Without a match the result is empty, which the asserts below catch before any action
  // runs with it.
  const auto firstCode = [&](const char* master, const char* type = nullptr) {
    const Json events = CallMaster(master)["event_list"];
    for (const Json& row : events.Elements()) {
      if (type && row["event_type"] != Json(type)) continue;
      return row["event_cd"].AsString().GetOrElse(std::string());
    }
    return std::string();
  };
  const std::string scenario = firstCode("event/mst");
  const std::string collect = firstCode("collect/mst", "touch");
  const std::string vote = firstCode("collect/mst", "vote");
  ASSERT_FALSE(scenario.empty());
  ASSERT_FALSE(collect.empty());
  ASSERT_FALSE(vote.empty());
  // Some scenario event actions lead elsewhere for a player who has not entered, so the entry is
  // made before any of them runs.
  CallUser("event/user/entry", {{"event_cd", scenario}});
  // What a banner or a page would give each action; the others take the event's code.
  const std::map<std::string, JsonObject> kParams = {
      {"any", {{"name", "MyPageScene"}}},
      {"webview", {{"url", GetWebviewSiteUrl() + "help/index.html"}, {"title", "Help"}}},
      {"browser", {{"url", "https://example.com/"}}},
      {"round", {{"code", "r1"}}},
      {"playstory", {{"code", "t1"}}},
      {"webview_show", {{"page_key", "news"}}},
      {"bgm", {{"code", "1002"}}},
      {"se", {{"code", "2102"}}},
      {"voice", {{"sheet", "VOICE_STORY"}, {"code", "12101"}}},
  };
  // The table above comes first, then the prefixes. "electevent_ranking" gets the vote's code;
  // "collectevent_election" does not share that prefix and has its own branch, with one item to
  // spend; "collectevent_mypage" and whatever is left get the touch event's code.
  const auto paramFor = [&](const std::string& action) {
    if (const auto found = kParams.find(action); found != kParams.end()) return found->second;
    if (action.starts_with("scenarioevent")) return JsonObject{{"code", scenario}};
    if (action.starts_with("electevent")) return JsonObject{{"code", vote}};
    if (action == "collectevent_election") return JsonObject{{"code", vote}, {"item_count", 1}};
    return JsonObject{{"code", collect}};
  };
  const std::string notice = Localize("SCENE_UNAVAILABLE_MESSAGE");
  const std::function<bool()> isNoticeShown = [&] {
    const Ref<GameObject> message = Shown("ForceNotice", "Message");
    return message && TextOf(message) == notice;
  };
  std::vector<std::string> leadingToNotice, pendingNoLonger;
  // Goes through the whole action table but runs one part of it: with false, all that does not
  // concern the vote; with true, the "electevent" names and "collectevent_election". Together the
  // two calls run each action once.
  const auto runEach = [&](bool ofTheVote) {
    for (const auto& [name, action] : ActionRunner::Actions()) {
      const bool isOfTheVote = name.starts_with("electevent") || name == "collectevent_election";
      if (isOfTheVote != ofTheVote) continue;
      Scenes().LoadScene("MyPageScene", false);
      Advance(1);
      ActionRunner::Run({name, paramFor(name)}, Scenes());
      const bool isShown = StepUntil(isNoticeShown, 3);
      // A mismatch counts both ways: a notice from an action that is not pending, or a pending
      // action that shows none. While the pending list is empty, only the first can happen.
      if (isShown != kPendingActions.contains(name)) {
        (isShown ? leadingToNotice : pendingNoLonger).push_back(name);
      }
      // Any notice, this one or another, would hide the next.
      if (Shown("ForceNotice", "NoticeButton")) {
        Press(Shown("ForceNotice", "NoticeButton"));
        Advance(1);
      }
    }
  };
  runEach(false);
  // The vote opens ten days after the first, and a page spends a ballot of hers.
  server->Control("server clock advance 10d1h");
  // One ballot is exactly what paramFor has "collectevent_election" spend.
  server->Control(R"(player set items {"ballot": {"count": 1}})");
  runEach(true);
  EXPECT_THAT(leadingToNotice, testing::IsEmpty());
  EXPECT_THAT(pendingNoLonger, testing::IsEmpty()) << "take them off the pending list";
}

TEST_F(Actions, OfTheOtherEntriesOnlyAGamesEffectAndResultStayOutOfTheHistory) {
  // Lambdas without captures convert to plain function pointers, so entries that take arguments
  // fit in one table with those that take none. A row that says nothing about isKept expects its
  // scene in the history.
  const struct {
    void (*enter)();
    std::string scene;
    bool isKept = true;
  } kCases[] = {
      {ItemShopEntry::ChangeScene, "ItemShopScene"},
      {FriendshipItemEntry::ChangeScene, "FriendshipItemScene"},
      {[] { GachaItemListController::ChangeScene({}, 0); }, "GachaItemListScene"},
      {[] { GachaAnimationController::ChangeScene({}); }, "GachaAnimationScene"},
      {[] { GachaResultController::ChangeScene({}); }, "GachaResultScene"},
      {BarterstampHistoryEntry::ChangeScene, "BarterstampHistoryScene"},
      {[] { PresentBoxHistoryEntry::ChangeScene({}); }, "PresentBoxHistoryScene"},
      {MinigameTopEntry::ChangeScene, "MinigameTopScene"},
      {[] { MinigameEffectEntry::ChangeScene({}); }, "MinigameEffectScene", false},
      {[] { MinigameResultEntry::ChangeScene({}); }, "MinigameResultScene", false},
      {MiniGameHistoryEntry::ChangeScene, "MiniGameHistoryScene"},
      {BonusMinigameTopEntry::ChangeScene, "BonusMinigameTopScene"},
      {[] { BonusMinigameEffectEntry::ChangeScene({}); }, "BonusMinigameEffectScene", false},
      {[] { BonusMinigameResultEntry::ChangeScene({}); }, "BonusMinigameResultScene", false},
      {[] { DeckOrganizeEntry::ChangeScene(); }, "DeckOrganizeScene"},
      {ScenarioEventTopEntry::ChangeScene, "EventScenarioEventTopScene"},
      {ScenarioEventParameterHistoryEntry::ChangeScene, "EventScenarioEventParameterHistoryScene"},
  };
  for (const auto& [enter, scene, isKept] : kCases) {
    AddScene(scene);
    enter();
    Advance(1);
    EXPECT_EQ(Scene(), scene);
    // The scene is looked up by name, so one that is not kept must be missing from the history
    // even while it is the active scene.
    EXPECT_EQ(Scenes().GetSceneHistory(scene).has_value(), isKept) << scene;
  }
}

TEST_F(Actions, AFailureIsLoggedAndChangesNothing) {
  AddScene("SimpleStoryPlayerScene");
  const std::string before = Scene();
  ExpectError("no such action");
  ExpectError("The action [Gacha] failed");
  // Names are matched by case: "gacha" is an action, as the page message test shows, but "Gacha"
  // is not.
  Run("Gacha");
  ExpectError("not run by a web view screen");
  ExpectError("[playstory]");
  Run("playstory", {{"end_id", 3}});
  ExpectError("have not been loaded");
  ExpectError("[collectevent_election_itemhistory]");
  Run("collectevent_election_itemhistory");
  // No error is expected for this one. That the address was not opened shows only in the browser's
  // empty list below.
  Run("browser", {{"url", "file:///etc/passwd"}});

  EXPECT_EQ(Scene(), before);
  EXPECT_TRUE(Service<Browser>().GetOpened().empty());
}

TEST_F(Actions, AnUnknownEventLeavesTheScreenUsable) {
  // With the scene in place, it is the unknown code and not a missing template that keeps the
  // player out.
  AddScene("EventCollectEventMypageScene");
  Run("collectevent_mypage", {{"code", "gone"}});
  EXPECT_NE(Scene(), "EventCollectEventMypageScene");
  Press(Shown("ForceNotice", "NoticeButton"));
  // The way back waits for the server's reply, which may be slow to come on a busy machine.
  EXPECT_TRUE(StepUntil([] { return !EventSystem::IsLocked(); }));
}

TEST_F(Actions, APageMessageIsDecodedAndMayHideItsView) {
  AddScene("GachaScene");
  const auto view = Build("<HBWebViewObject/>")->GetComponent<HBWebViewObject>();
  view->Init({});
  // One view goes through all rows, so each starts from the visibility that the last one left.
  // "[1]" is no action and leaves the view shown, a visible of 2 hides it, and the 1 in the last
  // row brings it back. That row mixes encoded and plain quotes: its code "g+%27" must come out as
  // "g '", with the %27 not taken for the quote that closes the string.
  const std::pair<std::string, bool> kCases[] = {
      {"{'name':'se','params':{'code':'2001'},'visible':1}", true},
      {"[1]", true},
      {"{'name':'se','params':{'code':'2001'},'visible':2}", false},
      {"%7B%22name%22:'gacha','params':{'tab':2,'code':'g+%27'},'visible':1%7D", true},
  };
  for (const auto& [message, isVisible] : kCases) {
    ActionRunner::RunWithWebview(message, *view, *view);
    EXPECT_EQ(view->GetVisibility(), isVisible) << message;
  }
  Advance(2);
  const auto param = GetSceneParam<GachaTopController::SceneParam>().value();
  EXPECT_EQ(param.tabIndex, 2);
  EXPECT_EQ(param.gachaCd, "g '");
}

TEST_F(Actions, TheRoundPageEscapesItsCodeAndLeadsBackByItsId) {
  // Each back_id stands for a scene: 2 for the player's page, 7 for the event top and 3 for the
  // title.
  const std::pair<int, std::string> kCases[] = {
      {2, "MyPageScene"}, {7, "EventTopScene"}, {3, "TitleScene"}};
  for (const auto& [id, scene] : kCases) {
    AddScene(scene);
    Run("round", {{"code", "../a?b"}, {"back_id", id}});
    // The slash and the question mark must be escaped so that the code stays a single path
    // segment: "../a?b" becomes "..%2Fa%3Fb", in either letter case.
    EXPECT_THAT(GetSceneParam<Page>()->url, testing::ContainsRegex("appgl/\\.\\.%2[fF]a%3[fF]b/"));
    EXPECT_THAT(GetSceneParam<Page>()->javascript, HasSubstr("'_friend_search_code'"));
    // The page itself is not in the history, so the back button has to find its way by the id.
    EXPECT_FALSE(Scenes().GetSceneHistory("BasicWebviewScene"));
    Ui().Header()->OnClickBackButton();
    Advance(2);
    EXPECT_EQ(Scene(), scene);
  }
  EXPECT_FALSE(Scenes().GetSceneHistory("TitleScene"));
}

TEST_F(Actions, AStoryEndsWhereItsRequestSays) {
  for (const char* scene : {"SimpleStoryPlayerScene", "MyPageScene"}) AddScene(scene);
  const std::string help = GetWebviewSiteUrl() + "help/index.html";
  // A page has to be open first: PageScreen() needs one, and the first story below returns to it.
  Run("webview", {{"url", help}, {"title", "Help"}});

  // An end_id of 3 leads back to the page that asked for the story, so the help address must be
  // there again afterwards.
  Run("playstory", {{"code", "t1"}, {"end_id", 3}}, PageScreen());
  EXPECT_EQ(GetSceneParam<StoryParam>()->storyTicketCode, "t1");
  FinishStory();
  EXPECT_EQ(GetSceneParam<Page>()->url, help);

  // An end_id of 4 leads to the redirect instead. The leading "/site/" is replaced by the site's
  // address, and as the redirect names no title, the page keeps "Help" from the one before.
  const JsonObject redirect{{"redirect_name", "webview"},
                            {"redirect_params", JsonObject{{"url", "/site/credit/index.html"}}}};
  Run("playstory", {{"end_id", 4}, {"redirect", redirect}}, PageScreen());
  FinishStory();
  EXPECT_EQ(GetSceneParam<Page>()->url, GetWebviewSiteUrl() + "credit/index.html");
  EXPECT_EQ(GetSceneParam<Page>()->title, "Help");

  // A path that does not begin at the root could name another host.
  ExpectError("not a path");
  ExpectError("[playstory]");
  // Put straight after a host name, this text would turn that name into user info and make
  // other.example the host.
  const JsonObject away{{"redirect_name", "webview"},
                        {"redirect_params", JsonObject{{"url", "@other.example/x"}}}};
  Run("playstory", {{"end_id", 4}, {"redirect", away}}, PageScreen());
  EXPECT_EQ(Scene(), "BasicWebviewScene");

  // Without an end_id the story ends at the player's page, and the request need not come from a
  // web page.
  Run("playstory");
  FinishStory();
  EXPECT_EQ(Scene(), "MyPageScene");
}

TEST_F(Actions, MusicLoopsAndAVoiceLoadsItsPackageFirst) {
  Run("bgm", {{"code", "1002"}});
  Run("se", {{"code", "2102"}});
  // Long enough for the sound effect to run out, so music that still plays after it must be
  // looping.
  Advance(90);
  EXPECT_TRUE(GetSound().IsPlaying(SoundChannelKind::Bgm));
  EXPECT_FALSE(GetSound().IsPlaying(SoundChannelKind::Se));

  // Shows that the voice is missing beforehand; otherwise its playing below would not prove that
  // the action loaded the package.
  ASSERT_FALSE(GetSound().IsSoundAvailable("VOICE_STORY/12101"));
  ActionRunner::Run({"voice", {{"sheet", "VOICE_STORY"}, {"code", "12101"}}}, Scenes());
  EXPECT_TRUE(StepUntil([] { return GetSound().IsPlaying(SoundChannelKind::Voice); }));
}

TEST_F(Actions, VotesAreSentWithoutWaitingForTheAnswer) {
  // The answer is held back, so the request must show as sent, with input unlocked, while no reply
  // has come.
  server->Control("server hold collect/item/use");
  Run("collectevent_election", {{"code", "e1"}, {"item_count", 3}});
  EXPECT_THAT(GetSentActions(), Contains("collect/item/use"));
  EXPECT_FALSE(EventSystem::IsLocked());
}

TEST_F(Actions, APagesVoteSpendsTheBallotsWithoutANotice) {
  server->Control("player voter");
  server->Control("server clock advance 10d");
  ActionRunner::Run({"collectevent_election", {{"code", "keeper_election"}, {"item_count", 3}}},
                    Scenes());
  Advance(120);
  // The message's text is looked up only if the check fails, so it need not exist when all is
  // well.
  EXPECT_FALSE(Shown("ForceNotice", "NoticeButton")) << TextOf(Shown("ForceNotice", "Message"));
  EXPECT_EQ(
      CallUser("collect/user/status", {{"event_cd", "keeper_election"}})["total_collect_count"], 3);
}

using EventServer = ServerTest;

TEST_F(EventServer, AnswersOnlyForARunningEventAndItemsThatAreOwned) {
  WriteContent("data/events/scenario.json",
               R"({"event_list": [{"event_cd": "s", "ended_at": "${today+2d}"}]})");
  WriteContent("data/events/collect.json",
               R"({"event_list": [{"event_cd": "c", "item_cd": "i", "ended_at": "${today+2d}"}]})");
  // The same question is asked before and after the entry, so the change from 0 to 1 is the
  // entry's doing. The code "c" is then refused because it is listed as a collect event, not as a
  // scenario event.
  EXPECT_EQ(CallUser("event/user/status", {{"event_cd", "s"}})["entry_flg"], Json(0));
  CallUser("event/user/entry", {{"event_cd", "s"}});
  EXPECT_EQ(CallUser("event/user/status", {{"event_cd", "s"}})["entry_flg"], Json(1));
  EXPECT_EQ(GetRefusal("event/user/status", {{"event_cd", "c"}}), "3001");

  server->Control(R"(player set items {"i": {"count": 3}})");
  // The rows share the three items set above. The scenario event and the negative count are
  // refused and spend nothing, the first use of 2 is accepted and leaves 1, and the second use of
  // 2 is then more than is owned. An empty string means that there was no refusal.
  const std::tuple<const char*, int, const char*> kUses[] = {
      {"s", 1, "3101"}, {"c", -1, "0101"}, {"c", 2, ""}, {"c", 2, "1203"}};
  for (const auto& [event, count, refusal] : kUses) {
    EXPECT_EQ(GetRefusal("collect/item/use", {{"event_cd", event}, {"item_count", count}}),
              refusal);
  }
}

}  // namespace
}  // namespace meridian
