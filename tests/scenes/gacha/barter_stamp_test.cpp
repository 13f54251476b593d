/*
 * Checks the stamp exchange from reply to dialog: which exchanges are listed, how many can be
 * offered, and how limits and history are worded. The listing joins two replies, the master with
 * its exchanges and prizes and the status with the user's stamps and remaining counts. The status
 * reply's timestamp serves as the present time. Texts are compared through Localize, so the tests
 * pin the key and its numbers rather than the wording.
 */
#include <gmock/gmock.h>

#include "scenes/gacha/barter/barterstamp_dialogs.h"
#include "scenes/gacha/barter/barterstamp_models.h"
#include "tests/support/engine_test.h"
#include "ui/localize.h"

namespace meridian::barter {
namespace {

using PresentType = AbstractBarterstampModel::PresentType;
using BarterStampTest = EngineTest;

// Wraps the entries in the envelope that Response reads. The array is taken by value, so its
// elements can be moved out without touching the caller's.
Response Reply(JsonArray data, int64_t timestamp = 0) {
  JsonArray entries;
  for (Json& entry : data) entries.push_back(std::move(entry));
  return Response(JsonObject{{"header", JsonObject{{"status", "200"}, {"timestamp", timestamp}}},
                             {"response", entries}});
}

// A start or end of 0 means no bound on that side. At time 100, a start of 100 is already open, an
// end of 100 is already closed and an end of 101 is still open.
JsonObject Entry(const char* code, const char* type, int order, int64_t start, int64_t end,
                 const char* item = "tea") {
  return {{"exchange_cd", code}, {"type", type},    {"item_cd", item},       {"order_no", order},
          {"started_at", start}, {"ended_at", end}, {"special_story_cd", ""}};
}

TEST_F(BarterStampTest, ListsTheOpenExchangesThatHaveAStatusAndAPrize) {
  const JsonArray entries{
      Entry("late", "item", 2, 0, 0),     Entry("first", "item", 1, 100, 0),
      Entry("ended", "item", 0, 0, 100),  Entry("unknown", "item", 0, 0, 0, "none"),
      Entry("nostatus", "item", 0, 0, 0), Entry("second", "item", 1, 0, 101),
      Entry("story", "story", 0, 0, 0),   Entry("card", "card", 0, 0, 0, "card_9")};
  const auto status = [](const char* code, int possible, int count) {
    return JsonObject{
        {"exchange_cd", code}, {"is_possible_flg", possible}, {"possible_barter_count", count}};
  };
  // "nostatus" is missing here on purpose: an exchange without a status entry must not be listed,
  // even with a known prize and no time limits.
  const JsonArray states{status("late", 1, -1),   status("first", 0, 5),  status("ended", 1, 1),
                         status("unknown", 1, 1), status("second", 1, 2), status("story", 1, 1),
                         status("card", 1, 1)};
  const Response master = Reply(
      {JsonObject{{"action", "barterstamp/mst"}, {"data", JsonObject{{"present_info", entries}}}},
       JsonObject{{"action", "item/mst"},
                  {"data", JsonArray{JsonObject{{"item_cd", "tea"}, {"item_name", "花茶"}}}}},
       JsonObject{
           {"action", "card/mst"},
           {"data",
            JsonArray{JsonObject{
                {"item_cd", "card_9"}, {"name", "午夜"}, {"rarity", 4}, {"parameter", 300}}}}}});
  const Response statusReply =
      Reply({JsonObject{{"action", "barterstamp/status"},
                        {"data", JsonObject{{"item_count", 25}, {"list", states}}}}},
            100);
  const BarterstampLists lists = BuildExchangeLists(master, statusReply);
  EXPECT_EQ(lists.ItemCount, 25);
  std::vector<std::string> codes;
  for (const auto& model : lists.ItemList) codes.push_back(model.ExchangeCd);
  // The list follows order_no, and the two exchanges that share order 1 come out as they stood in
  // the reply. "ended" fails on time, "unknown" on its prize and "nostatus" on its status.
  EXPECT_THAT(codes, testing::ElementsAre("first", "second", "late"));
  // The status gave a count of 5 but a possible flag of 0, and the flag wins, so nothing is left
  // to exchange.
  EXPECT_EQ(lists.ItemList[0].PossibleBarterCount, 0);
  // A count of -1 stands for no limit and is not a number of exchanges.
  EXPECT_TRUE(lists.ItemList[2].IsPossibleUnlimited());
  // The story exchange is open and has a status, but the master reply holds no story rows, so it
  // has no prize to show.
  EXPECT_TRUE(lists.StoryList.empty());
  ASSERT_EQ(lists.CardList.size(), 1u);
  EXPECT_EQ(lists.CardList[0].Name, "午夜");
}

TEST_F(BarterStampTest, TheDialogOffersWhatTheStampsAndTheLimitAllow) {
  const auto row = [](PresentType type, int price, int left) {
    BarterstampModel model;
    model.Type = type;
    model.ExchangeCount = price;
    model.PossibleBarterCount = left;
    return model;
  };
  const struct {
    BarterstampModel model;
    int stamps;
    int maximum;
  } cases[] = {{row(PresentType::Item, 10, -1), 25, 2},  {row(PresentType::Item, 10, -1), 1000, 30},
               {row(PresentType::Item, 10, 3), 1000, 3}, {row(PresentType::Card, 10, -1), 50, 1},
               {row(PresentType::Item, 10, -1), 5, 0},   {row(PresentType::Item, 0, -1), 5, 0}};
  // The offer is the smallest of several bounds. 25 stamps at price 10 give 2; 1000 give 100, cut
  // to 30, or to 3 when 3 are left. A card is offered once although 50 stamps would pay for five.
  // Too few stamps give 0, and so does a price of 0, which must not reach the division.
  for (const auto& offer : cases) {
    EXPECT_EQ(BarterstampExchangeController::GetOfferedMaximum(offer.model, offer.stamps),
              offer.maximum)
        << offer.stamps;
  }
}

TEST_F(BarterStampTest, LimitsAndTheHistoryAreWrittenWithTheirNumbers) {
  BarterstampModel daily;
  daily.LimitType = "daily";
  daily.PossibleBarterCount = 2;
  daily.LimitCount = 3;
  EXPECT_EQ(daily.GetNumberLimitString(),
            Localize("BARTERSTAMP_EXCHANGE_NUMBER_LIMIT_DAILY", 2, 3));
  // A limit type without a text of its own gives an empty string, not a raw key.
  daily.LimitType = "yearly";
  EXPECT_EQ(daily.GetNumberLimitString(), "");

  // Exchanges are passed first and the history second, and the two are joined by exchange_cd.
  const auto history =
      BuildHistory(Json::Parse(R"([{"exchange_cd": "c", "type": "card", "card_cd": "9"}])"),
                   Json::Parse(R"([{"exchange_cd": "c", "history_from": 120, "history_to": 100},
                      {"exchange_cd": "gone"}])"));
  ASSERT_EQ(history.size(), 2u);
  // The third number is the change, to minus from: 100 - 120 = -20.
  EXPECT_EQ(history[0].historyResultText,
            Localize("BARTERSTAMP_HISTORY_RESULT_VALUE", 120, 100, -20));
  EXPECT_EQ(history[0].type, PresentType::Card);
  EXPECT_EQ(history[0].cardCd, "9");
  // A history entry whose exchange is no longer known keeps its row, and its type falls back to
  // Story.
  EXPECT_EQ(history[1].type, PresentType::Story);
}

}  // namespace
}  // namespace meridian::barter
