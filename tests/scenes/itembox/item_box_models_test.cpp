/*
 * Checks the rules of the item box on models built from JSON, without a scene. A master item and a
 * player's status together make a held item, which works out on construction whether it can be
 * used, which reasons it shows and how tall its row is. The lists are then joined from the
 * server's rows and the master, and filtered, sorted and paged. The amount of one use and the
 * values previewed for it come from the same status.
 */
#include "scenes/itembox/item_box_models.h"

#include "scenes/shop/purchase/item_use.h"
#include "tests/support/engine_test.h"
#include "tests/support/expected_errors.h"
#include "ui/localize.h"

namespace meridian::itembox {
namespace {

using ItemBoxModelsTest = EngineTest;

// The present for each status made here; periods are set around it.
constexpr int64_t kNow = 1000;

// The category doubles as the item's code. A start and an end of 0 set no period, so by default
// the item is not held back by time.
Item MakeItem(const char* category, float effect = 10, int64_t limit = 10, int64_t start = 0,
              int64_t end = 0) {
  return Item(JsonObject{{"item_cd", category},
                         {"category_cd", category},
                         {"item_effect", effect},
                         {"use_limit", limit},
                         {"use_start", start},
                         {"use_end", end}});
}

// Fills in a story_status of 2 where a case names none; a case that wants a story item held back
// sets 1 itself.
ItemBoxStatus MakeStatus(JsonObject values, JsonObject events = {}) {
  values.Set("story_status",
             values.Get("story_status").IsNull() ? Json(2) : values.Get("story_status"));
  return ItemBoxStatus::FromJson(values, kNow, events);
}

// The item judges itself against the status while it is being built, so a changed status needs a
// new item.
UserItem Held(const Item& item, const ItemBoxStatus& status, int64_t count = 5) {
  return UserItem(JsonObject{{"item_cd", item.ItemCd}, {"item_count", count}}, item, status);
}

TEST_F(ItemBoxModelsTest, TheFirstRuleThatForbidsAUseGivesTheOnlyReason) {
  struct Case {
    const char* category;
    JsonObject status;
    const char* reason;  // Empty: usable.
  };
  // Stamina of 99 still leaves the item usable and 100 does not. For nml_007 one love value at its
  // cap is enough to forbid the use, though the other has room left. Without any event in the
  // status nml_008 is closed, while nml_009 does not depend on one.
  const std::vector<Case> cases{
      {"nml_002", {{"stamina_point", 99}}, ""},
      {"nml_002", {{"stamina_point", 100}}, "ATTENTION_STAMINA_POINT_MAX"},
      {"nml_007", {{"love_p_a", 40}, {"love_p_b", 100}}, "ATTENTION_MAX_LOVE_RATING"},
      // Story items wait for the story before the love caps are looked at.
      {"nml_005", {{"love_p_a", 100}, {"story_status", 1}}, "ATTENTION_STORY_NOT_IN_PROGRESS"},
      {"nml_001", {{"story_status", 1}}, "ATTENTION_STORY_NOT_IN_PROGRESS"},
      {"nml_008", {}, "ATTENTION_EVENT_CLOSED"},
      {"nml_009", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    const UserItem item = Held(MakeItem(c.category), MakeStatus(c.status));
    EXPECT_EQ(item.IsDisabled, *c.reason != '\0');
    if (*c.reason) {
      // Comparing the whole list also proves that a second rule which would forbid the use adds no
      // line of its own.
      EXPECT_EQ(item.Attentions, std::vector<std::string>{Localize(c.reason)});
      // The row grows with its notes: 205 without any, 250 with one and 275 with two.
      EXPECT_EQ(item.Height, 250);
    } else {
      EXPECT_TRUE(item.Attentions.empty());
      EXPECT_EQ(item.Height, 205);
    }
  }
}

TEST_F(ItemBoxModelsTest, AnEndingItemTellsItsEndAndAtItsEndIsListedButDisabled) {
  const ItemBoxStatus status = MakeStatus({{"stamina_point", 100}});
  // The end lies an hour ahead, so the item is within its period and the note of the end comes on
  // top of the stamina reason.
  const UserItem running = Held(MakeItem("nml_002", 10, 10, 0, kNow + 3600), status);
  ASSERT_EQ(running.Attentions.size(), 2u);  // The end first, then the reason.
  EXPECT_EQ(running.Attentions[1], Localize("ATTENTION_STAMINA_POINT_MAX"));
  EXPECT_EQ(running.Height, 275);

  // The end falls exactly on the present. The period check still lets the item be listed, but the
  // item itself is disabled and gives the period as its only reason.
  const Item ending = MakeItem("nml_003", 10, 10, 0, kNow);
  EXPECT_TRUE(WithinThePeriodCheck(ending, kNow));
  EXPECT_EQ(Held(ending, status).Attentions,
            std::vector<std::string>{Localize("ATTENTION_USAGE_START_DATE")});
}

TEST_F(ItemBoxModelsTest, TheListSkipsUnlistedAndUnknownRowsAndShowsTheLastFirst) {
  // The master holds "b" twice with different categories. The first row is kept, as the category
  // checked below shows, and the second is only logged.
  const auto mst = KeyItems({JsonObject{{"item_cd", "a"}, {"category_cd", "nml_002"}},
                             JsonObject{{"item_cd", "b"}, {"category_cd", "nml_003"}},
                             JsonObject{{"item_cd", "b"}, {"category_cd", "nml_010"}},
                             JsonObject{{"item_cd", "room"}, {"category_cd", "cex_001"}},
                             JsonObject{{"item_cd", "later"}, {"use_start", kNow + 1}}});
  EXPECT_EQ(CountLogLines("gives b twice"), 1);
  // Of these rows, "room" has a category that the box does not list, "lost" is not in the master
  // and "later" starts a second after the present. That leaves "a" and "b".
  const JsonObject rows{
      {"item_list", JsonArray{JsonObject{{"item_cd", "a"}}, JsonObject{{"item_cd", "room"}},
                              JsonObject{{"item_cd", "lost"}}, JsonObject{{"item_cd", "later"}},
                              JsonObject{{"item_cd", "b"}}, JsonObject{{"item_cd", "a"}}}}};
  const auto items = ListItems(rows, mst, MakeStatus({}));
  ASSERT_EQ(items.size(), 2u);
  // Shown last first, "b" stands before "a" only because the first row of "a" counts; had its last
  // row counted, "a" would lead.
  EXPECT_EQ(items[0].ItemCd, "b");
  EXPECT_EQ(items[0].CategoryCd, "nml_003");
  EXPECT_EQ(items[1].ItemCd, "a");
  // Only the row unknown to the master is reported as such.
  EXPECT_EQ(CountLogLines("no item lost"), 1);
  EXPECT_EQ(CountLogLines("item/list gives a twice"), 1);
}

TEST_F(ItemBoxModelsTest, FiltersSortTheCategoriesIntoTheirGroups) {
  PagedList<UserItem> list;
  std::vector<UserItem> items;
  for (const char* category : {"nml_001", "nml_002", "nml_009", "nml_011", "nml_008", "nml_016"}) {
    items.push_back(Held(MakeItem(category), MakeStatus({})));
  }
  list.SetItems(items);
  // Sets a new filter on the same list each time, so a result also shows that the filter before it
  // has removed nothing for good.
  const auto shown = [&](const char* filter) {
    list.SetFilter(MakeItemFilter(filter));
    std::vector<std::string> codes;
    for (const UserItem& item : list.GetShown()) codes.push_back(item.CategoryCd);
    return codes;
  };
  EXPECT_EQ(shown("gacha"), (std::vector<std::string>{"nml_009"}));
  // Within a group the items keep the order in which they were given. The nml_002 item belongs to
  // none of the three groups asked for and appears only under "all".
  EXPECT_EQ(shown("other"), (std::vector<std::string>{"nml_011", "nml_008", "nml_016"}));
  EXPECT_EQ(shown("story"), (std::vector<std::string>{"nml_001"}));
  EXPECT_EQ(shown("all").size(), 6u);
}

// The bound is the smallest of the count held, the limit of one use and, for love items, the room
// below 100 divided by the effect and rounded down.
TEST_F(ItemBoxModelsTest, OneUseIsBoundedByTheRoomBelowTheLoveCaps) {
  struct Case {
    const char* category;
    float effect;
    int64_t limit;
    int64_t held;
    JsonObject status;
    int64_t bound;
  };
  // With an effect of 10, a love value of 75 leaves room for 2.5 uses, so 2, and 95 leaves room
  // for none. An item that raises both values goes by the fuller one: 50 would allow 5, but 80
  // allows 2. Stamina of 95 sets no such bound, so the 3 held decide there.
  const std::vector<Case> cases{
      {"nml_005", 10, 10, 5, {{"love_p_a", 75}}, 2},
      {"nml_005", 10, 10, 5, {{"love_p_a", 95}}, 0},
      {"nml_007", 10, 10, 5, {{"love_p_a", 50}, {"love_p_b", 80}}, 2},
      {"nml_002", 10, 5, 3, {{"stamina_point", 95}}, 3},
      {"nml_002", 10, 1, 3, {}, 1},
      // No effect sets no bound, rather than dividing by nothing.
      {"nml_006", 0, 4, 9, {{"love_p_b", 60}}, 4},
  };
  for (const Case& c : cases) {
    const ItemBoxStatus status = MakeStatus(c.status);
    EXPECT_EQ(ConsumeBound(Held(MakeItem(c.category, c.effect, c.limit), status, c.held), status),
              c.bound)
        << c.category << " " << c.effect;
  }
}

TEST_F(ItemBoxModelsTest, TheFinishShowsTheValueBeforeTheUseNotOneDerivedFromTheCap) {
  const auto before = shop::UserStatus::FromJson({{"stamina_point", 95}}, kNow);
  // The reply carries only the field that changed and is laid over the earlier status. The change
  // is then read by comparing the two, so it runs from the 95 that was really there.
  const auto after = shop::UpdateUserStatusByItemUse(before, {{"stamina_point", 100}});
  EXPECT_EQ(shop::ChangedFields({"staminaPoint"}, before, after),
            (std::vector<shop::ValueChange>{{Localize("STAMINA_POINT"), 95, 100}}));
}

TEST_F(ItemBoxModelsTest, TheStatusReadsTheSlotsAndTheLastEnteredEvent) {
  // An entry_at of -1 means that the event was not entered, so the last record is passed over and
  // the parameter is 7, not 9.
  const JsonObject events{
      {"scenario", JsonArray{JsonObject{{"event_parameter", 5}},
                             JsonObject{{"event_parameter", 7}, {"entry_at", 10}},
                             JsonObject{{"event_parameter", 9}, {"entry_at", -1}}}}};
  const auto status = ItemBoxStatus::FromJson(
      {{"card_list", JsonObject{{"center", "101"}, {"right", ""}}}}, kNow, events);
  // The slots run left, center, right. A missing slot and one with an empty code come out the
  // same.
  EXPECT_EQ(status.CardCdList, (std::array<std::string, 3>{"", "101", ""}));
  EXPECT_EQ(status.values.scenarioEventParameter, 7);
  EXPECT_TRUE(status.values.IsEntryScenarioEvent());

  // A reload of the slots alone keeps the event's values, so an event item previews from them.
  const auto reloaded = ItemBoxStatus::FromJson({{"card_list", JsonObject{{"left", "701"}}}}, kNow)
                            .WithEventValuesOf(status);
  EXPECT_EQ(reloaded.CardCdList[0], "701");
  EXPECT_EQ(reloaded.values.scenarioEventParameter, 7);
  EXPECT_FALSE(Held(MakeItem("nml_008"), reloaded).IsDisabled);
}

// With two events entered, a use of one's item starts from that event's parameter, not from the
// last entered event's.
TEST_F(ItemBoxModelsTest, AnEventsItemPreviewsFromTheParameterOfItsOwnEvent) {
  const JsonObject events{
      {"scenario", JsonArray{JsonObject{{"event_cd", "stars"}, {"event_parameter", 60}},
                             JsonObject{{"event_cd", "harbour"}, {"event_parameter", 3}}}}};
  const ItemBoxStatus status = MakeStatus({}, events);
  const auto item = [](const char* event) {
    return Item(JsonObject{{"item_cd", "ticket"}, {"category_cd", "nml_008"}, {"event_cd", event}});
  };
  EXPECT_EQ(status.ValuesFor(Held(item("stars"), status)).scenarioEventParameter, 60);
  // An item that names no event takes the parameter of the last one entered, here 3.
  EXPECT_EQ(status.ValuesFor(Held(item(""), status)).scenarioEventParameter, 3);
}

// An event that has ended is no longer among those that the status lists: its items wait, as
// the server refuses their use, and raise no other event's parameter meanwhile.
TEST_F(ItemBoxModelsTest, AnItemOfAnEventThatHasEndedIsDisabledWhileAnotherRuns) {
  const JsonObject events{
      {"scenario", JsonArray{JsonObject{{"event_cd", "harbour"}, {"event_parameter", 3}}}}};
  const ItemBoxStatus status = MakeStatus({}, events);
  const auto held = [&](const char* event) {
    return Held(
        Item(JsonObject{{"item_cd", "ticket"}, {"category_cd", "nml_008"}, {"event_cd", event}}),
        status);
  };
  // "stars" is missing from the status, and the running event does not stand in for it.
  const UserItem ended = held("stars");
  EXPECT_TRUE(ended.IsDisabled);
  EXPECT_EQ(ended.Attentions, std::vector<std::string>{Localize("ATTENTION_EVENT_CLOSED")});
  EXPECT_FALSE(held("harbour").IsDisabled);
  // An item tied to no particular event needs only some event to be running.
  EXPECT_FALSE(held("").IsDisabled);
}

TEST_F(ItemBoxModelsTest, CardsSortStablyFromTheWholeListAndFilterAfterwards) {
  const auto mst = KeyCards({JsonObject{{"card_cd", "a"}, {"rarity", 3}, {"chara_cd", "1"}},
                             JsonObject{{"card_cd", "b"}, {"rarity", 4}, {"chara_cd", "2"}},
                             JsonObject{{"card_cd", "c"}, {"rarity", 3}, {"chara_cd", "1"}}});
  // A count of 0 means the card is no longer held: it is skipped without a log line, even though
  // the master does not know it either. "lost" has a count and no master row, which is reported.
  const JsonObject rows{{"cards", JsonArray{JsonObject{{"card_cd", "a"}, {"count", 1}},
                                            JsonObject{{"card_cd", "gone"}, {"count", 0}},
                                            JsonObject{{"card_cd", "lost"}, {"count", 1}},
                                            JsonObject{{"card_cd", "b"}, {"count", 1}},
                                            JsonObject{{"card_cd", "c"}, {"count", 2}}}}};
  PagedList<UserCard> list;
  list.SetItems(ListCards(rows, mst));
  EXPECT_EQ(CountLogLines("no card lost"), 1);
  EXPECT_EQ(CountLogLines("gone"), 0);
  const auto codes = [&] {
    std::string text;
    for (const UserCard& card : list.GetShown()) text += card.CardCd;
    return text;
  };
  // "a" and "c" are equally rare and keep their order behind "b".
  list.SetOrder(CardSorts()[2]);  // Rarity, highest first.
  EXPECT_EQ(codes(), "bac");
  // Lowest first is a sort of its own and not the reverse of the one before: turning "bac" round
  // would give "cab" and swap the equal cards.
  list.SetOrder(CardSorts()[3]);
  EXPECT_EQ(codes(), "acb");
  list.SetFilter(MakeCardFilter("1"));
  EXPECT_EQ(codes(), "ac");
  // Taken from all items and not from those shown, so keeper 2 is offered although the filter
  // hides that card. Two cards share keeper 1, who is listed once, and "0" closes the list.
  EXPECT_EQ(ListCardCharas(list.GetItems()), (std::vector<std::string>{"1", "2", "0"}));
}

TEST_F(ItemBoxModelsTest, TwentyCardsMakeOnePageAndTwentyOneTwo) {
  std::vector<UserCard> cards(20, UserCard(JsonObject(), document::Card()));
  // The page size is given outright. Exactly 20 cards must not open an empty second page; the card
  // added below does.
  PagedList<UserCard> list(ItemBoxConfig::ListMaxCountPerPage);
  list.SetItems(cards);
  EXPECT_EQ(list.CountPages(), 1);
  cards.push_back(cards.front());
  list.SetItems(cards);
  EXPECT_EQ(list.CountPages(), 2);
}

}  // namespace
}  // namespace meridian::itembox
