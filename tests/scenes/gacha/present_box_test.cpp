/*
 * Builds present box rows from a reply and its masters, and checks the texts for the rows, the
 * history and failed receipts. A row is resolved in two steps: its present code finds the present,
 * and the present's type and item code then choose the master row. The fixture sets up presents
 * and masters once, with decoys that a lookup by the wrong key or table would hit. The failure
 * tests need neither and work on PresentReceive alone.
 */
#include <gmock/gmock.h>

#include "scenes/gacha/present_box/present_box_scene_controller.h"
#include "scenes/gacha/present_box/present_models.h"
#include "scenes/gacha/present_box/present_paging.h"
#include "tests/support/engine_test.h"
#include "ui/localize.h"

namespace meridian::presents {
namespace {

using Controller = PresentBoxSceneController;

class PresentBoxTest : public EngineTest {
 protected:
  PresentBoxTest() {
    // Rows look presents up by "present_cd", not by the outer keys "x" to "w". "p_tea" appears
    // twice, and the rows are expected to use the one that names "tea".
    presents = BuildPresentMap(Json::Parse(R"({
      "x": {"present_cd": "p_tea", "type": "item", "item_cd": "tea", "item_count": 3},
      "y": {"present_cd": "p_card", "type": "card", "item_cd": "card_9", "description": "初見"},
      "z": {"present_cd": "p_dress", "type": "avatar", "item_cd": "dress"},
      "w": {"present_cd": "p_tea", "type": "item", "item_cd": "other"}})"));
    // "card_9" is also an item code in the item master and the card_cd of another card. Only a
    // search of the cards by item_cd reaches the right name, 午夜.
    masters = PresentMasters(
        Json::Parse(R"([{"item_cd": "tea", "item_name": "花茶"}, {"item_cd": "card_9"}])"),
        Json::Parse(R"([{"card_cd": "card_9", "item_cd": "card_x", "name": "錯的"},
                        {"card_cd": "9", "item_cd": "card_9", "name": "午夜", "rarity": 4,
                         "parameter": 120}])"),
        Json::Parse(R"([{"avatar_item_cd": "a1", "item_cd": "dress", "item_name": "禮服",
                         "rarity": 2, "charm_value": 2.5}])"));
  }

  PresentRows Build(ItemType type, bool isHistory = false) {
    std::vector<JsonObject> elements;
    // "p_none" has no present and so yields no row, whichever type is asked for. "p_tea" comes
    // twice and must yield two rows, because each element is a present of its own.
    for (const char* code : {"p_tea", "p_card", "p_dress", "p_none", "p_tea"}) {
      // The ids are taken before the element is added, so they run from 1 to 5. The one added
      // while the size is 2 is the third, "p_dress", and it alone is marked as deleted.
      elements.push_back({{"present_item_cd", code},
                          {"user_present_id", std::ssize(elements) + 1},
                          {"history_type", elements.size() == 2 ? "delete" : "get"}});
    }
    return BuildRows(elements, type, presents, masters, isHistory, {});
  }

  PresentMap presents;
  PresentMasters masters;
};

TEST_F(PresentBoxTest, RowsMatchTheirMasterByTypeAndKeepTheReplysOrder) {
  const PresentRows items = Build(ItemType::item);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->UserPresentId, 1);
  EXPECT_EQ(items[1]->UserPresentId, 5);
  EXPECT_EQ(items[0]->ItemCode, "tea");
  // Rows in the box are 220 high and those in the history 200, as the avatar check at the end
  // shows.
  EXPECT_EQ(items[0]->Height, 220);
  EXPECT_EQ(PresentRowTexts::Of(*items[0]).title, "花茶 ×3");

  // A card is found through its "item_cd", never its "card_cd".
  const PresentRows cards = Build(ItemType::card);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0]->ItemName, "午夜");
  // Once found, the card goes by its card_cd, "9", and no longer by the item code that led to it.
  EXPECT_EQ(cards[0]->ItemCode, "9");
  EXPECT_EQ(cards[0]->Parameter, "魅力 120");
  EXPECT_EQ(PresentRowTexts::Of(*cards[0]).title, "午夜 ★4");
  EXPECT_THAT(PresentRowTexts::Of(*cards[0]).description, testing::EndsWith("\n初見"));

  const PresentRows avatars = Build(ItemType::avatar, true);
  ASSERT_EQ(avatars.size(), 1u);
  // A fractional charm value keeps its decimal, while the card's whole 120 is written without one.
  EXPECT_EQ(avatars[0]->Parameter, "魅力 2.5");
  EXPECT_EQ(avatars[0]->Height, 200);
}

TEST_F(PresentBoxTest, AnAvatarItemThatLeftUnreceivedIsGreyedInTheHistory) {
  // The row is copied out of the temporary list, so it can still be used after that list is gone.
  const PresentRow avatar = Build(ItemType::avatar, true).at(0);
  const PresentRowTexts gone = PresentRowTexts::Of(*avatar);
  EXPECT_TRUE(gone.isGrayedOut);
  EXPECT_THAT(gone.description, testing::HasSubstr(Localize("PRESENT_HISTORY_05")));
  const PresentRowTexts received = PresentRowTexts::Of(*Build(ItemType::item, true).at(0));
  EXPECT_FALSE(received.isGrayedOut);
  EXPECT_THAT(received.description, testing::HasSubstr(Localize("PRESENT_HISTORY_03")));
  EXPECT_TRUE(received.acceptLimit.empty());
}

TEST_F(PresentBoxTest, ReceiveFailuresAreToldAndThoseThatMayHaveChangedTheBoxReload) {
  const auto fail = [](std::vector<std::string> codes, int64_t received = 0) {
    PresentReceive receive;
    receive.Status = 1;
    receive.ErrorCds = std::move(codes);
    // The received total is split over two codes, 30 becoming 29 and 1, so the message is right
    // only if the counts are summed.
    if (received > 0) receive.ReceiveCds = {{"a", received - 1}, {"b", 1}};
    return receive;
  };
  const struct {
    PresentReceive receive;
    bool isAll;
    std::string text;
    bool isReload;
    int hash;
  } cases[] = {
      {fail({"1020"}), false, Localize("PRESENT_ERROR_01"), false, Controller::PurchaseDialogHash},
      {fail({"1020"}), true, Localize("PRESENT_ERROR_01"), false, Controller::PurchaseDialogHash},
      {fail({"1020"}, 30), true, Localize("PRESENT_MODAL_09", 30, Localize("AVATAR"), 20), true,
       Controller::PurchaseDialogHash},
      {fail({"1301"}), false, Localize("PRESENT_ERROR_02"), false,
       Controller::ComfirmReceiptDialogHash},
      {fail({"1305"}), false, Localize("PRESENT_ERROR_06"), true,
       Controller::ComfirmReceiptDialogHash},
      {fail({"1301", "1302"}), true, Localize("PRESENT_ERROR_SEVERAL"), true,
       Controller::ComfirmReceiptDialogHash},
      {fail({}), true, Localize("PRESENT_ERROR_SEVERAL"), true,
       Controller::ComfirmReceiptDialogHash},
      {fail({"9999"}), false, Localize("PRESENT_ERROR_UNKNOWN", "9999"), true,
       Controller::ComfirmReceiptDialogHash},
  };
  // The 2 selects the avatar label and 50 is the number asked for, so after 30 received the text
  // tells of 20 left. Code 1020 reloads the box only if something was received. When receiving
  // all, several codes or none share one general text. An unknown code is shown as it is and
  // reloads, as the box may have changed.
  for (const auto& failure : cases) {
    const auto message = Controller::GetReceiveErrorMessage(failure.receive, failure.isAll, 2, 50);
    EXPECT_EQ(message.text, failure.text);
    EXPECT_FALSE(message.text.empty());
    EXPECT_EQ(message.isReload, failure.isReload) << failure.text;
    EXPECT_EQ(message.hash, failure.hash) << failure.text;
    // A button text belongs to the purchase dialog alone; the receipt dialog must leave it empty.
    EXPECT_EQ(message.button.empty(), failure.hash != Controller::PurchaseDialogHash);
  }
}

TEST_F(PresentBoxTest, AReceiveReplyIsReadAsTheServerMeantIt) {
  // A fractional status is cut, not rounded: 1.9 becomes 1. The counts of all codes add up, 2 + 28
  // = 30, and a reply without error codes gives an empty list.
  const PresentReceive receive = PresentReceive::FromJson(
      JsonObject{{"status", 1.9}, {"receive_count", JsonObject{{"a", 2}, {"b", 28}}}});
  EXPECT_EQ(receive.Status, 1);
  EXPECT_EQ(receive.CountReceived(), 30);
  EXPECT_TRUE(receive.ErrorCds.empty());
  EXPECT_EQ(PresentReceive::FromJson(JsonObject{{"status", 2.0}}).Status, 2);
}

}  // namespace
}  // namespace meridian::presents
