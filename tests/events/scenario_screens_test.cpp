/*
 * Checks the data that event screens are built from, without drawing a screen: route pages and
 * their rewards, story progress, the my page's lock, voice timing and bonuses, the bonus list,
 * history signs, votes and character placement. Small builders turn short JSON texts into events,
 * player statuses and lists of cleared endings, which go straight into the functions under test.
 * One event with three routes serves several tests, and a fixture holds another for the bonus
 * list. Some results hand back plain pointers to bonuses rather than copies, so the events stay
 * alive while the tests read them.
 */
#include <gtest/gtest.h>

#include "events/common/bonus/sample_avatar_slideshow.h"
#include "events/common/views/history_row.h"
#include "events/scenario/bonus/scenario_event_bonus_list_models.h"
#include "events/scenario/history/parameter_history_models.h"
#include "events/scenario/mypage/route_chara_layout.h"
#include "events/scenario/mypage/scenario_event_mypage_models.h"
#include "events/scenario/partner/scenario_event_change_partner_models.h"
#include "events/vote/vote_param.h"
#include "foundation/text/format.h"
#include "foundation/text/game_formats.h"
#include "tests/support/parse_json.h"

namespace meridian::scenario_event {
namespace {

JsonArray ParseArray(std::string_view text) { return Json::Parse(text).Elements(); }

/// The story list of a player who has read these endings, each a route and its ending.
StoryList Cleared(std::vector<std::pair<std::string, std::string>> endings,
                  std::string flags = "") {
  // Collects one object for each ending, with a comma before all but the first. With no endings
  // the text stays empty and the list parses as [].
  std::string list;
  for (const auto& [route, ending] : endings) {
    list += std::string(list.empty() ? "" : ",") + R"({"event_route_cd": ")" + route +
            R"(", "route": ")" + ending + "\"}";
  }
  // The flags are pasted in front of clear_chara_list inside the same object, so a caller that
  // passes any must end them with a comma.
  return StoryList(ParseObject("{" + flags + R"("clear_chara_list": [)" + list + "]}"));
}

UserStatus Status(std::string json) { return UserStatus(ParseObject(json)); }

// Returns a shared pointer because BuildRoutePages takes the event in that form; the other
// functions here get a plain reference to it.
std::shared_ptr<const ScenarioEvent> Event(std::string_view json) {
  return std::make_shared<const ScenarioEvent>(ParseObject(json));
}

// Three routes: "r1" has every ending and reward, "r2" two endings and one reward, "r3" none.
const auto kEvent = Event(R"({
  "title": "Tide", "epilog_flg": 1,
  "event_chara": [
    {"event_chara_cd": "c3", "event_route_cd": "r3", "chara_order_no": 3},
    {"event_chara_cd": "c1b", "event_route_cd": "r1", "chara_order_no": 4},
    {"event_chara_cd": "c2", "event_route_cd": "r2", "chara_order_no": 2},
    {"event_chara_cd": "c1", "event_route_cd": "r1", "chara_order_no": 1}],
  "route_name_list": {"r1": "Harbour"},
  "end_name_list": [
    {"event_route_cd": "r1", "route_type": "a", "end_name": "Dawn"},
    {"event_route_cd": "r1", "route_type": "a", "end_name": "Second"},
    {"event_route_cd": "r1", "route_type": "b", "end_name": "Dusk"},
    {"event_route_cd": "r1", "route_type": "c", "end_name": "Night"},
    {"event_route_cd": "r2", "route_type": "a", "end_name": "Rain"},
    {"event_route_cd": "r2", "route_type": "b", "end_name": "Snow"}],
  "bonus_list": [
    {"event_bonus_cd": "s1", "bonus_type": "seb", "event_chara_cd": "c1b",
     "letter_list": [{"letter_cd": "l1"}]},
    {"event_bonus_cd": "p1", "bonus_type": "peb", "event_chara_cd": "c1",
     "present_list": [{"present_cd": "x"}]},
    {"event_bonus_cd": "p1b", "bonus_type": "peb", "event_chara_cd": "c1",
     "present_list": [{"present_cd": "y"}]},
    {"event_bonus_cd": "k1", "bonus_type": "sceb", "event_chara_cd": "c1",
     "special_story_list": [{"special_story_cd": "ss"}]},
    {"event_bonus_cd": "e2", "bonus_type": "seb", "event_chara_cd": "c2"},
    {"event_bonus_cd": "p2", "bonus_type": "peb", "event_chara_cd": "c2",
     "present_list": [{"present_cd": "z"}]}]})");

TEST(PartnerChoice, ShowsEachRouteOnceWhereItsFirstCharacterStands) {
  // On r1 the character numbered 1 stands for the route and c1b, numbered 4, gets no page of its
  // own. Pages follow chara_order_no and not the master, which lists c3 first.
  const auto pages = BuildRoutePages(kEvent);
  std::vector<std::string> shown;
  for (const auto& page : pages) shown.push_back(page.eventChara.event_chara_cd);
  EXPECT_EQ(shown, (std::vector<std::string>{"c1", "c2", "c3"}));
  // The page shows c1, yet it still finds the route of c1b, the other character on r1. An unknown
  // code gives an empty text.
  EXPECT_EQ(pages[0].GetEventRouteCd("c1b"), "r1");
  EXPECT_EQ(pages[0].GetEventRouteCd("nobody"), "");
}

TEST(PartnerChoice, FillsTheRewardSlotsThatGiveSomethingAndClosesUpOnlyWhenAllDo) {
  const auto pages = BuildRoutePages(kEvent);
  const RouteDetail full = MakeRouteDetail(pages[0], {});
  // This bonus belongs to c1b while the page shows c1, so rewards are gathered for the whole route
  // and not just for the character shown.
  EXPECT_EQ(full.rewards[0]->event_bonus_cd, "s1");
  // Two peb bonuses give a present here, p1 and p1b, and the slot takes the first in the master.
  EXPECT_EQ(full.rewards[1]->event_bonus_cd, "p1");
  EXPECT_EQ(full.rewards[2]->event_bonus_cd, "k1");
  EXPECT_TRUE(full.compressed);
  EXPECT_EQ(full.endNames, (std::array<std::string, 3>{"Dawn", "Dusk", "Night"}));

  // An empty first reward hides its slot rather than taking a later one.
  const RouteDetail partial = MakeRouteDetail(pages[1], {});
  EXPECT_FALSE(partial.rewards[0]);
  // Each slot belongs to one bonus type, in the order seb, peb, sceb, so p2 stays in the middle
  // and does not move up into the empty first slot.
  EXPECT_EQ(partial.rewards[1]->event_bonus_cd, "p2");
  EXPECT_FALSE(partial.rewards[2]);
  EXPECT_FALSE(partial.compressed);
  // The array keeps three places for endings a, b and c. Route r2 names no ending c, so its place
  // holds an empty text.
  EXPECT_EQ(partial.endNames[2], "");

  const RouteDetail none = MakeRouteDetail(pages[2], {});
  // A route without bonuses gives three null pointers, so a slot must be checked before it is
  // read.
  EXPECT_EQ(none.rewards, (std::array<const Bonus*, 3>{}));
}

TEST(PartnerChoice, ShowsTheEpilogueOnceAnyEndingIsReadAndOpensItOnItsRoute) {
  const auto pages = BuildRoutePages(kEvent);
  const auto withoutEpilogues = Event(R"({"event_chara": [{"event_route_cd": "r1"}]})");
  // Copied out of the temporary list, because the table below holds its pages by reference and
  // needs an object that lives on.
  const auto plainPage = BuildRoutePages(withoutEpilogues)[0];
  // Any read ending shows the epilogue on every page of this event, but it opens only for an
  // ending of the page's own route: r2's ending a shows it on the page of r1 and leaves it
  // disabled. An event without epilog_flg does not show it even when the route's own ending has
  // been read.
  const struct {
    const ScenarioEventChangePartnerGridViewModel& page;
    StoryList cleared;
    bool shown, enabled;
  } cases[] = {{pages[0], Cleared({}), false, false},
               {pages[0], Cleared({{"r2", "a"}}), true, false},
               {pages[0], Cleared({{"r1", "b"}}), true, true},
               {plainPage, Cleared({{"r1", "a"}}), false, false}};
  for (const auto& [page, cleared, shown, enabled] : cases) {
    SCOPED_TRACE(testing::Message()
                 << page.eventChara.event_route_cd << " " << cleared.clear_chara_list.size());
    const RouteDetail detail = MakeRouteDetail(page, cleared.clear_chara_list);
    EXPECT_EQ(detail.epilogueShown, shown);
    EXPECT_EQ(detail.epilogueEnabled, enabled);
  }
}

TEST(StoryProgress, LightsMarksOnlyOnTheCurrentRouteAndLocksTheSecretEndingUntilBothAreRead) {
  // An empty story number and "0" light one mark as "1" does; "2" and "3" light as many as they
  // say. The lock on r1 opens when both a and b of that route are read, so having read c alone, or
  // b on another route, does not open it. Route r2 names no secret ending and has nothing to lock.
  const struct {
    std::string route, status;
    StoryList cleared;
    int marks;
    bool hasSecret, locked;
  } cases[] = {
      {"r1", "", Cleared({}), 1, true, true},
      {"r1", "0", Cleared({}), 1, true, true},
      {"r1", "2", Cleared({{"r1", "a"}}), 2, true, true},
      {"r1", "3", Cleared({{"r1", "c"}}), 3, true, true},
      {"r1", "3", Cleared({{"r1", "a"}, {"r1", "b"}}), 3, true, false},
      {"r1", "1", Cleared({{"r1", "a"}, {"r2", "b"}}), 1, true, true},
      {"r2", "3", Cleared({}), 0, false, false},
  };
  for (const auto& [route, status, cleared, marks, hasSecret, locked] : cases) {
    SCOPED_TRACE(route + " " + status);
    // The player is on r1 in every row, so the r2 row asks about a route other than the player's
    // and must light no marks even at story 3.
    const StoryProgressRow row = MakeStoryProgressRow(
        *kEvent, route, Status(R"({"event_route_cd": "r1", "story_status": ")" + status + "\"}"),
        cleared);
    EXPECT_EQ(row.isCurrent, route == "r1");
    EXPECT_EQ(row.litMarks, marks);
    EXPECT_EQ(row.HasSecretEnding(), hasSecret);
    EXPECT_EQ(row.secretLocked, locked);
  }
  // The flags stand in the order a, b, c and not in the order of reading: c then a gives true,
  // false, true. The status has no story number here.
  const auto both = MakeStoryProgressRow(*kEvent, "r1", Status(R"({"event_route_cd": "r1"})"),
                                         Cleared({{"r1", "c"}, {"r1", "a"}}));
  EXPECT_EQ(both.cleared, (std::array<bool, 3>{true, false, true}));
}

TEST(MypageRouteStatus, OpensTheSecretEndingOnceAndLeavesRoutesWithoutOneAlone) {
  using Lock = MypageRouteStatus::Lock;
  // Only "r1" and "r3" have a secret chapter; "r2" lists no secret ending. "r3" lists one without
  // a name: the my page still locks it, while the story progress, which goes by the name, shows
  // no secret ending.
  const auto event = Event(R"({
    "end_name_list": [{"event_route_cd": "r1", "route_type": "c", "end_name": "Night"},
                      {"event_route_cd": "r2", "route_type": "a", "end_name": "Rain"},
                      {"event_route_cd": "r3", "route_type": "c", "end_name": ""}],
    "story_list": [{"event_route_cd": "r1", "chapter_list": [{"route_type": "c"}]},
                   {"event_route_cd": "r2", "chapter_list": [{"route_type": "c"}]},
                   {"event_route_cd": "r3", "chapter_list": [{"route_type": "c"}]}]})");
  const StoryList both =
      Cleared({{"r1", "a"}, {"r1", "b"}, {"r2", "a"}, {"r2", "b"}, {"r3", "a"}, {"r3", "b"}});
  // Gives r1 and r2 one ending each and r3 none, so no route has both.
  const StoryList apart = Cleared({{"r1", "a"}, {"r2", "b"}});
  // A set flag hides the lock on r1 whether one ending or both are read. Without the flag, both
  // endings give Opens and fewer give Shown. Route r2 has a c chapter but no c entry among the
  // ending names, so its lock is left untouched.
  const struct {
    std::string route;
    const StoryList& cleared;
    bool flagSet;
    Lock lock;
    bool progressHasSecret;
  } cases[] = {{"r1", apart, false, Lock::Shown, true},     {"r1", both, false, Lock::Opens, true},
               {"r1", both, true, Lock::Hidden, true},      {"r1", apart, true, Lock::Hidden, true},
               {"r2", both, false, Lock::Untouched, false}, {"r3", both, false, Lock::Opens, false},
               {"r3", apart, false, Lock::Shown, false}};
  for (const auto& [route, cleared, flagSet, lock, progressHasSecret] : cases) {
    SCOPED_TRACE(testing::Message() << route << flagSet << cleared.clear_chara_list.size());
    const UserStatus player = Status(R"({"event_route_cd": ")" + route + "\"}");
    EXPECT_EQ(MakeMypageRouteStatus(*event, player, cleared, flagSet).lock, lock);
    EXPECT_EQ(MakeStoryProgressRow(*event, route, player, cleared).HasSecretEnding(),
              progressHasSecret);
  }
  // The clear list is empty here, so clear_a1_flg alone must mark ending a as cleared. Story "0"
  // lights one mark, and the names are those of the player's route, r2.
  const auto status =
      MakeMypageRouteStatus(*kEvent, Status(R"({"event_route_cd": "r2", "story_status": "0"})"),
                            Cleared({}, R"("clear_a1_flg": 1, )"), false);
  EXPECT_EQ(status.litMarks, 1);
  EXPECT_EQ(status.cleared, (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(status.endNames, (std::array<std::string, 3>{"Rain", "Snow", ""}));
}

TEST(MypageVoice, ChoosesItsGroupByTheRouteAndTheChapter) {
  // For user_status 0 and 4 the end lines are chosen without regard to the story number. For 1 to
  // 3 the story number picks the chapter, with "0" read as 1, and a number that fits no chapter,
  // empty or "9", gives a null pointer.
  const struct {
    int userStatus;
    std::string story;
    const char* timing;
  } cases[] = {{0, "2", "end"},   {4, "3", "end"},   {1, "0", "chp_1"}, {1, "1", "chp_1"},
               {2, "2", "chp_2"}, {3, "3", "chp_3"}, {1, "", nullptr},  {1, "9", nullptr}};
  for (const auto& [userStatus, story, timing] : cases) {
    SCOPED_TRACE(testing::Message() << userStatus << " " << story);
    const char* chosen =
        MypageVoiceTiming(Status(R"({"user_status": )" + std::to_string(userStatus) +
                                 R"(, "story_status": ")" + story + "\"}"));
    // Null becomes an empty text on both sides, because a std::string must not be built from a
    // null pointer and comparing the raw pointers would compare addresses, not words.
    EXPECT_EQ(chosen ? std::string(chosen) : "", timing ? std::string(timing) : "");
  }
}

TEST(MypageBonuses, AnnouncesEntryThenFirstEntryForEachCodeThenTheVisitBonuses) {
  const auto event = Event(R"({"bonus_list": [
    {"event_bonus_cd": "y", "bonus_type": "feb", "bonus_name": "y first"},
    {"event_bonus_cd": "x", "bonus_type": "eb", "bonus_name": "x entry"},
    {"event_bonus_cd": "y", "bonus_type": "eb", "bonus_name": "y entry"},
    {"event_bonus_cd": "v", "bonus_type": "p1k", "bonus_name": "v visit"},
    {"event_bonus_cd": "v", "bonus_type": "p2k", "bonus_name": "v again"}]})");
  std::vector<std::string> names;
  // The master lists the first-entry bonus of y before its entry bonus, yet the entry bonus is
  // announced first. The code "gone" matches no bonus and is skipped in both lists, and v, which
  // stands twice, is announced once with its first entry.
  for (const Bonus* bonus : BonusesToAnnounce(*event, {"x", "y", "gone"}, {"v", "gone"})) {
    names.push_back(bonus->bonus_name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"x entry", "y entry", "y first", "v visit"}));
}

// Members are built in the order in which they are declared, so the event has to stand above the
// model that is made from it. The master order of the bonuses differs from their order_no, which
// lets a test tell sorting from plain copying.
class BonusList : public testing::Test {
 protected:
  const std::shared_ptr<const ScenarioEvent> event = Event(R"({"title": "Tide", "bonus_list": [
    {"event_bonus_cd": "late", "bonus_type": "aeb", "order_no": 9,
     "present_list": [{"type": "item"}, {"type": "card"}], "letter_list": [{"letter_cd": "l1"}]},
    {"event_bonus_cd": "rank", "bonus_type": "lrb", "order_no": 5, "from": 1, "to": 1000,
     "detail_word": "%START%-%END%", "present_list": [{}, {}],
     "special_story_list": [{"special_story_cd": "s9"}]},
    {"event_bonus_cd": "hidden", "bonus_type": "seb", "order_no": 0},
    {"event_bonus_cd": "early", "bonus_type": "eab", "order_no": 2,
     "present_list": [{}, {}], "letter_list": [{"letter_cd": "l1"}],
     "special_story_list": [{"special_story_cd": "s1"}]},
    {"event_bonus_cd": "vote", "bonus_type": "vrb", "order_no": 1}]})");
  const BonusListModel model{*event,
                             ParseArray(R"([{"avatar_item_cd": "a1", "charm_value": 30}, 5])"),
                             ParseArray(R"([{"card_cd": "k1", "parameter": 700}])"),
                             ParseObject(R"({"event_route_cd": "r1"})")};
};

TEST_F(BonusList, ListsByNumberLeavesZeroOutAndGivesRankingsTheirPage) {
  // The bonus numbered 0 is left out. The types vrb and lrb go to the ranking page and the others
  // to the clear page, each sorted by order_no: 2 before 9 for clear, 1 before 5 for ranking.
  const BonusListPages pages = BuildBonusListPages(*event, {}, model);
  std::vector<std::string> clear, ranking;
  for (const auto& row : pages.clear) clear.push_back(row.bonusListData->event_bonus_cd);
  for (const auto& row : pages.ranking) ranking.push_back(row.bonusListData->event_bonus_cd);
  EXPECT_EQ(clear, (std::vector<std::string>{"early", "late"}));
  EXPECT_EQ(ranking, (std::vector<std::string>{"vote", "rank"}));
  // The sorting must leave the event alone: its first bonus is still the one with the highest
  // number.
  EXPECT_EQ(event->bonus_list[0].event_bonus_cd, "late");

  // Every reward has its row, special stories included; rankings list no stories.
  EXPECT_FLOAT_EQ(pages.clear[1].Height, 172 * 3 + 150);
  // The "late" bonus has two presents and a letter, so three rows give 172 * 3 + 150 = 666. The
  // "early" one adds a story for a fourth row and a further 60, which gives 898.
  EXPECT_FLOAT_EQ(pages.clear[0].Height, 172 * 4 + 150 + 60);
  // Stories come after the presents and letters, so the last row is the story.
  EXPECT_EQ(pages.clear[0].ClearItem.back().BonusType, BonusListItem::Type::Story);
  EXPECT_FLOAT_EQ(pages.ranking[1].Height, 486);
  // The placeholders in detail_word take the bonus's from and to, 1 and 1000, and the larger
  // number gets a thousands separator.
  EXPECT_EQ(pages.ranking[1].Description(), "1-1,000");
}

TEST_F(BonusList, CountsDownAnEarlyBonusByItsFirstRecord) {
  // The limit is in seconds: 7260 gives 2 hours and 1 minute, while 59 gives 0 and 0 because a
  // part of a minute is dropped. Without a route, egb asks for one to be chosen but eab counts
  // down anyway. In the fourth row the first record has been received, so the bonus is finished
  // although the second has time left; having no record counts as finished too.
  const struct {
    std::string type, route, records;
    std::string key;
    int hours, minutes;
  } cases[] = {
      {"egb", "", R"([{"special_item_cd": "b", "limit_time": 7260}])",
       "SCENARIO_EVENT_BONUS_LIST_NOT_SELECT_ROUTE", 0, 0},
      {"eab", "", R"([{"special_item_cd": "b", "limit_time": 7260}])",
       "SCENARIO_EVENT_BONUS_LIST_RANKING_TIME_FORMAT", 2, 1},
      {"esb", "r1", R"([{"special_item_cd": "b", "limit_time": 59}])",
       "SCENARIO_EVENT_BONUS_LIST_RANKING_TIME_FORMAT", 0, 0},
      {"esb", "r1", R"([{"special_item_cd": "b", "get_flg": 1, "limit_time": 50},
                       {"special_item_cd": "b", "limit_time": 50}])",
       "SCENARIO_EVENT_BONUS_LIST_BONUS_FINISHED", 0, 0},
      {"easb", "r1", "[]", "SCENARIO_EVENT_BONUS_LIST_BONUS_FINISHED", 0, 0},
  };
  for (const auto& [type, route, records, key, hours, minutes] : cases) {
    SCOPED_TRACE(type + " " + route + " " + records);
    const Bonus bonus(ParseObject(R"({"event_bonus_cd": "b", "bonus_type": ")" + type + "\"}"));
    std::vector<SpecialItem> items;
    for (const Json& record : ParseArray(records)) items.emplace_back(record.Members());
    const BonusListModel user(*event, {}, {},
                              ParseObject(R"({"event_route_cd": ")" + route + "\"}"));
    const auto countdown = ScenarioEventBonusListClearBonus(bonus, items, user).GetCountdown();
    // This has to stop the test when it fails, since the lines below read through the optional.
    ASSERT_TRUE(countdown);
    EXPECT_EQ(countdown->key, key);
    const formats::TimeLeft left = formats::HoursLeft(countdown->seconds);
    EXPECT_EQ(left.hours, FormatNumber(hours, "D2"));
    EXPECT_EQ(left.minutes, FormatNumber(minutes, "D2"));
  }
  const Bonus plain(ParseObject(R"({"bonus_type": "aeb"})"));
  // The type aeb has no time limit, so it gives no countdown at all, which differs from one that
  // is finished.
  EXPECT_FALSE(ScenarioEventBonusListClearBonus(plain, {}, model).GetCountdown());
}

TEST_F(BonusList, NamesRewardsFromTheMastersAndNothingWhereARecordIsMissing) {
  EXPECT_EQ(model.CharmValue("a1"), Option<int>(30));
  // A code without a record gives an empty option and not 0, so a caller can tell a missing record
  // from a real value of 0.
  EXPECT_FALSE(model.CharmValue("a2"));
  EXPECT_EQ(model.CardParameter("k1"), Option<int>(700));
  // The avatar list in the fixture also holds a bare 5, which is not a record and adds no avatar.
  EXPECT_EQ(model.master.Avatars.size(), 1);
}

TEST(BonusListSlides, EndOnTheFirstPictureAgain) {
  using events::SampleAvatarSlides;
  EXPECT_EQ(SampleAvatarSlides(3), (std::vector<int>{1, 2, 3, 1}));
  // A count of 0 gives the first picture once, without a closing repeat.
  EXPECT_EQ(SampleAvatarSlides(0), (std::vector<int>{1}));
  // The braces make an empty option, which is not the same as 0: with no count there are no
  // slides.
  EXPECT_EQ(SampleAvatarSlides({}), std::vector<int>{});
  // A file that counts nothing still shows the first picture; only a missing one shows none.
  using events::SampleAvatarCount;
  EXPECT_EQ(SampleAvatarCount(std::string(R"({"image_count": 3})")), Option<int>(3));
  for (const char* meta : {"", "not json", "[1, 2]", "{}"}) {
    EXPECT_EQ(SampleAvatarCount(std::string(meta)), Option<int>(0)) << meta;
  }
  EXPECT_FALSE(SampleAvatarCount(std::nullopt));
}

TEST(ParameterHistory, SignsTheChangeByWhetherTheValueFell) {
  // The amount comes without a sign, which is worked out from the two values: 1200 to 1000 is a
  // fall, so 200 shows as -200. An unchanged value counts as not fallen, and the amount itself is
  // shown rather than the difference, so 1000 to 1000 with 5 gives +5. An amount of 0 shows
  // nothing even when the value rose.
  const struct {
    int from, to, param;
    std::string shown;
  } cases[] = {
      {1200, 1000, 200, "-200"}, {1000, 1000, 5, "+5"}, {0, 1500, 1500, "+1,500"}, {10, 20, 0, ""}};
  for (const auto& [from, to, param, shown] : cases) {
    SCOPED_TRACE(shown);
    EXPECT_EQ(events::FormatHistoryChange(events::HistoryChange(from, to, param)), shown);
  }
  const auto vote = Event(R"({"vote_flg": 1, "vote_chara_list": [
    {"vote_chara_cd": "v1", "chara_cd": "7"}, {"vote_chara_cd": "v1", "chara_cd": "8"}]})");
  // The code v1 stands twice and the first entry wins.
  EXPECT_EQ(VoteCharaCharaCd(*vote, "v1"), "7");
  EXPECT_EQ(VoteCharaCharaCd(*vote, "v2"), "");
  // This event has no vote list, which gives the same empty text as an unknown code.
  EXPECT_EQ(VoteCharaCharaCd(*kEvent, "v1"), "");
}

TEST(Vote, OffersWhatIsLeftAndOnlyTheEventsKeepers) {
  const std::vector<events::VoteChara> keepers = {
      events::VoteChara(ParseObject(R"({"vote_chara_cd": "v_5", "chara_cd": "5"})")),
      events::VoteChara(ParseObject(R"({"vote_chara_cd": "v_10", "chara_cd": "10"})"))};
  // Of 10, 7 are already used, so 3 can still be given.
  ElectEventVoteParam vote(10, 7);
  EXPECT_EQ(vote.VoteMax, 3);
  EXPECT_EQ(vote.TotalVoteNum, 7);
  // Votes are left, but nobody has been picked yet.
  EXPECT_FALSE(vote.CanDecide());
  vote.Pick(keepers, "10");
  EXPECT_EQ(vote.VoteCharaCd, "v_10");
  // Asking for more than is left gives what is left: 9 becomes 3.
  vote.SetVoteNum(9);
  EXPECT_EQ(vote.VoteNum, 3);
  EXPECT_TRUE(vote.CanDecide());
  // Character 4 is not one of the keepers. Picking it clears the earlier choice instead of keeping
  // it, so the vote cannot be decided by mistake for character 10.
  vote.Pick(keepers, "4");
  EXPECT_EQ(vote.CharaCd, "");
  EXPECT_EQ(vote.VoteCharaCd, "");
  EXPECT_FALSE(vote.CanDecide());

  // Here the keeper is a known one, and it is the lack of votes that prevents a decision.
  ElectEventVoteParam spent(10, 10);
  spent.Pick(keepers, "5");
  EXPECT_EQ(spent.VoteMax, 0);
  EXPECT_FALSE(spent.CanDecide());
  // More used than allowed is held at 0 and does not become -2.
  EXPECT_EQ(ElectEventVoteParam(3, 5).VoteMax, 0);
}

TEST(RouteCharas, StandSideBySideForTwoAndKeepTheirSizeOnWideScreens) {
  // The two stand mirrored around the middle, the first on the left and the second on the right.
  const auto two = PlaceRouteCharas(RouteCharaLayout::VS, 2, 0.5f);
  EXPECT_FLOAT_EQ(two[0].offset.x, -115);
  EXPECT_FLOAT_EQ(two[1].offset.x, 115);
  EXPECT_FLOAT_EQ(two[1].offset.y, 30);
  EXPECT_FLOAT_EQ(two[0].scale, 0.4f);
  const auto one = PlaceRouteCharas(RouteCharaLayout::Single, 1, 1);
  EXPECT_FLOAT_EQ(one[0].offset.x, 184);
  EXPECT_FLOAT_EQ(one[0].scale, 0.86f);
  // No characters give an empty list, even in the layout made for two.
  EXPECT_TRUE(PlaceRouteCharas(RouteCharaLayout::VS, 0, 1).empty());

  // The expected values follow the screen's width over its height, measured against 750 by 1334. A
  // narrower screen shrinks the characters: 1080 / 2340 is 0.4615, and divided by 0.5622 that is
  // about 0.821. The wider 1536 by 2048 would come to about 1.33 and is held at 1.
  EXPECT_NEAR(RouteCharaFitScale({750, 1334}), 1, 1e-5);
  EXPECT_FLOAT_EQ(RouteCharaFitScale({1536, 2048}), 1);
  EXPECT_NEAR(RouteCharaFitScale({1080, 2340}), 0.821f, 1e-3);
}

}  // namespace
}  // namespace meridian::scenario_event
