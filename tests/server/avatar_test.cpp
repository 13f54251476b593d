/*
 * Exercises the server's wardrobe: what a new player owns and wears, how a save changes it, what a
 * sale pays, how much a room holds and how outfits are stored. The tests work in rounds: read the
 * owned list, turn its worn records into the form a save accepts, alter that array, send it, and
 * read the list or the user's status again. Records are addressed by the user's own item id, so a
 * test first looks the id up by item code. A list already read does not follow later saves and has
 * to be fetched anew.
 */
#include <gmock/gmock.h>

#include <map>

#include "tests/support/server_test.h"

namespace meridian {
namespace {

class AvatarServerTest : public ServerTest {
 protected:
  std::vector<JsonObject> Owned() {
    return CallUser("avatar/list").Members().GetAsArray<JsonObject>("have_avatar_list");
  }

  // Gives the first record with the code, so with two copies of an item the later one is not
  // reached. An empty object stands for an item that is not owned, which the sale test uses to
  // show that a piece is gone.
  JsonObject Find(const std::vector<JsonObject>& owned, const std::string& code) {
    for (const JsonObject& record : owned) {
      if (record.GetAsString("avatar_item_cd") == code) return record;
    }
    return {};
  }

  // Cuts worn records down to id and place, the two fields a save is sent here. Tests start from
  // this array because a save describes the whole set that is worn, not just a change to it.
  static JsonArray Worn(const std::vector<JsonObject>& owned) {
    JsonArray worn;
    for (const JsonObject& record : owned) {
      if (record.GetAsLong("equip_flg") != 1) continue;
      worn.push_back(JsonObject{{"user_item_id", record.GetAsLong("user_item_id")},
                                {"coordinate", record.GetAsDictionary("coordinate")}});
    }
    return worn;
  }

  // Fills in her own figure, "1000", and the type "mav". Tests about a keeper or a room overwrite
  // those fields with Set before sending.
  JsonObject Save(JsonArray worn, Json full, Json half) {
    return {{"chara_cd", "1000"},
            {"thumbnail_image", std::move(full)},
            {"thumbnail_image_s", std::move(half)},
            {"change_avatar_type", "mav"},
            {"equip_avatars", std::move(worn)}};
  }
};

TEST_F(AvatarServerTest, APlayerStartsWithTheWardrobeAndWearsHerDefaults) {
  const auto owned = Owned();
  EXPECT_GE(owned.size(), 70u);
  // Of the two mav_06 pieces, 000 is the default and worn, while 001 is owned but off. The next
  // test relies on that when it puts 001 on.
  EXPECT_EQ(Find(owned, "mav_01_001").GetAsLong("equip_flg"), 1);
  EXPECT_EQ(Find(owned, "mav_06_000").GetAsLong("equip_flg"), 1);
  EXPECT_EQ(Find(owned, "mav_06_001").GetAsLong("equip_flg"), 0);
  EXPECT_EQ(Find(owned, "mav_06_005").GetAsLong("animation_flg"), 1);
  // The same list again: no piece is given twice.
  EXPECT_EQ(Owned().size(), owned.size());
}

TEST_F(AvatarServerTest, ASaveWearsWhatItSendsAndKeepsPhotographsThatItLeavesOut) {
  auto owned = Owned();
  JsonArray worn = Worn(owned);
  const int64_t top = Find(owned, "mav_06_001").GetAsLong("user_item_id");
  worn.push_back(
      JsonObject{{"user_item_id", top}, {"coordinate", JsonObject{{"x", 12}, {"reverse_flg", 1}}}});
  ASSERT_FALSE(CallUser("avatar/save", Save(worn, "AAAA", "BB")).IsNull());
  // The earlier list still shows the piece as not worn, so it must be read again before checking,
  // and before Worn builds the next save from it.
  owned = Owned();
  EXPECT_EQ(Find(owned, "mav_06_001").GetAsLong("equip_flg"), 1);
  EXPECT_EQ(Find(owned, "mav_06_001").GetAsDictionary("coordinate").GetAsLong("x"), 12);

  // Neither save brings a new photograph, so the status must still show the two stored by the
  // first save.
  for (const Json& empty : {Json(""), Json(nullptr)}) {
    ASSERT_FALSE(CallUser("avatar/save", Save(Worn(owned), empty, empty)).IsNull());
    const JsonObject status = CallUser("user/status").Members();
    EXPECT_EQ(status.GetAsString("avatar_thumbnail_image"), "AAAA");
    EXPECT_EQ(status.GetAsString("avatar_thumbnail_image_s"), "BB");
    EXPECT_GT(status.GetAsLong("avatar_point"), 0);
  }

  // An id the player does not own is refused, and so is a save that names the figure but sends no
  // list of pieces.
  EXPECT_NE(GetRefusal("avatar/save", Save({JsonObject{{"user_item_id", 999999}}}, "", "")), "");
  EXPECT_NE(GetRefusal("avatar/save", {{"chara_cd", "1000"}}), "");
}

TEST_F(AvatarServerTest, AKeepersOwnItemsAreWornOnlyByHim) {
  auto owned = Owned();
  // Before a keeper is chosen, no keeper's own default is worn; the shared ones are.
  EXPECT_EQ(Find(owned, "pav_01_002").GetAsLong("equip_flg"), 0);
  EXPECT_EQ(Find(owned, "pav_06_000").GetAsLong("equip_flg"), 1);

  // The array comes in by value, so the caller's copy is not changed. The owned list is captured
  // by reference, so calls after the reload below look ids up in the newer list.
  auto withIds = [&](JsonArray worn, std::initializer_list<const char*> codes) {
    for (const char* code : codes) {
      worn.push_back(JsonObject{{"user_item_id", Find(owned, code).GetAsLong("user_item_id")},
                                {"coordinate", JsonObject{{"x", -175}, {"y", 600}}}});
    }
    return worn;
  };
  JsonObject second = Save(withIds(Worn(owned), {"pav_01_002", "pav_09_002"}), "", "");
  // The figure is now keeper 2, and the save adds two pieces whose codes end in 002 to what is
  // already worn.
  second.Set("chara_cd", "2");
  second.Set("change_avatar_type", "pav");
  ASSERT_FALSE(CallUser("avatar/save", second).IsNull());
  EXPECT_EQ(CallUser("user/status").Members().GetAsString("avatar_chara_cd"), "2");
  owned = Owned();
  EXPECT_EQ(Find(owned, "pav_09_002").GetAsLong("equip_flg"), 1);
  EXPECT_EQ(Find(owned, "pav_01_002").GetAsDictionary("coordinate").GetAsLong("x"), -175);

  // Starts from the accepted save and changes just the keeper and the pieces, so a refusal can
  // come from nothing else.
  JsonObject other = second;
  // Keeper 3 is sent what keeper 2 now wears, keeper 1 is sent pav_04_002 alone, and 99 is refused
  // even with nothing to wear.
  for (const auto& [keeper, codes] :
       std::vector<std::pair<const char*, JsonArray>>{{"3", withIds(Worn(owned), {})},
                                                      {"1", withIds({}, {"pav_04_002"})},
                                                      {"99", withIds({}, {})}}) {
    other.Set("chara_cd", keeper);
    other.Set("equip_avatars", codes);
    EXPECT_NE(GetRefusal("avatar/save", other), "") << keeper;
  }
  // The last accepted keeper must remain after three refusals, so a refused save may not store the
  // keeper before it checks the pieces.
  EXPECT_EQ(CallUser("user/status").Members().GetAsString("avatar_chara_cd"), "2");
}

TEST_F(AvatarServerTest, ItemsThatAreNoDefaultsSellForTheirCharmInGold) {
  const auto owned = Owned();
  const int64_t skirt = Find(owned, "mav_07_002").GetAsLong("user_item_id");
  const int64_t shoes = Find(owned, "mav_09_003").GetAsLong("user_item_id");
  const int64_t body = Find(owned, "mav_01_001").GetAsLong("user_item_id");
  const int64_t gold = CallUser("user/status").Members().GetAsLong("gold");
  const int64_t charm = CallUser("user/status").Members().GetAsLong("avatar_point");
  // The skirt could be sold but the body is a default, and one such item refuses the whole sale.
  EXPECT_NE(GetRefusal("avatar/delete",
                       {{"user_item_ids", JsonArray{JsonObject{{"user_item_id", skirt}},
                                                    JsonObject{{"user_item_id", body}}}}}),
            "");
  // Gold is unchanged, so the skirt was not paid for on its own. It is still there to be sold in
  // the next call.
  EXPECT_EQ(CallUser("user/status").Members().GetAsLong("gold"), gold);
  EXPECT_EQ(GetRefusal("avatar/delete",
                       {{"user_item_ids", JsonArray{JsonObject{{"user_item_id", skirt}},
                                                    JsonObject{{"user_item_id", shoes}}}}}),
            "");
  EXPECT_TRUE(Find(Owned(), "mav_07_002").empty());
  EXPECT_EQ(Owned().size(), owned.size() - 2);
  // Rarity 2 and 3: 50 and 70 charm, which her charm loses though neither was worn.
  EXPECT_EQ(CallUser("user/status").Members().GetAsLong("gold"), gold + 50 + 70);
  EXPECT_EQ(CallUser("user/status").Members().GetAsLong("avatar_point"), charm - 50 - 70);
  // A sale of nothing is accepted, not refused.
  EXPECT_EQ(GetRefusal("avatar/delete", {{"user_item_ids", JsonArray()}}), "");
}

TEST_F(AvatarServerTest, ARoomHoldsFortyThingsWithBothFiguresAndAnyBackground) {
  const auto owned = Owned();
  // Her figure, his figure and the background are worn from the start; he stands beside her.
  const JsonObject partner = Find(owned, "pav_01_001");
  EXPECT_EQ(partner.GetAsDictionary("coordinate").GetAsLong("x"), -175);
  EXPECT_EQ(partner.GetAsDictionary("coordinate").GetAsLong("y"), 600);
  JsonArray worn = Worn(owned);
  // The partner is sent far off at 10000, 10000, a place the save has to accept and keep.
  JsonObject body = JsonObject{{"user_item_id", partner.GetAsLong("user_item_id")},
                               {"coordinate", JsonObject{{"x", 10000}, {"y", 10000}, {"z", 50}}}};
  // He is worn from the start, so the array now holds him twice. The later entry decides his
  // place, as the check for 10000 after the save shows.
  worn.push_back(body);
  int placed = 2;  // The two figures.
  for (const JsonObject& record : owned) {
    const std::string code = record.GetAsString("avatar_item_cd");
    // Codes under rav_01 are backgrounds and take no place in the count of 40, so they are skipped
    // here.
    if (!code.starts_with("rav_") || code.starts_with("rav_01") || placed == 40) continue;
    worn.push_back(JsonObject{{"user_item_id", record.GetAsLong("user_item_id")},
                              {"coordinate", JsonObject{{"x", placed}, {"y", 667}, {"z", 50}}}});
    ++placed;
  }
  // 2 figures + 32 things = 34. The later steps up to 41 depend on this start, so the test stops
  // here if the sample room changes.
  ASSERT_EQ(placed, 34) << "the sample room has 32 things";
  JsonObject save = Save(worn, "", "");
  save.Set("chara_cd", "1");
  save.Set("change_avatar_type", "rav");
  EXPECT_EQ(GetRefusal("avatar/save", save), "");
  // The parked partner stays worn where he waits.
  EXPECT_EQ(Find(Owned(), "pav_01_001").GetAsDictionary("coordinate").GetAsLong("x"), 10000);

  // A thing sent twice stands in the room once, so it counts once.
  JsonArray repeated = worn;
  // Counted one by one, ten more copies would make 44 and be refused. Counted by id, the room
  // still holds 34.
  for (int extra = 0; extra < 10; ++extra) repeated.push_back(worn[worn.size() - 1]);
  save.Set("equip_avatars", repeated);
  EXPECT_EQ(GetRefusal("avatar/save", save), "");

  // With a second of each thing there are more to place: up to 40 are taken, a 41st is refused.
  std::map<std::string, int64_t> counts;
  // Counts the copies of each code, since the wallet below is written by code with a count, not by
  // single item.
  for (const JsonObject& record : owned) ++counts[record.GetAsString("avatar_item_cd")];
  JsonObject wallet;
  for (const auto& [code, count] : counts) {
    const bool isThing = code.starts_with("rav_") && !code.starts_with("rav_01");
    // Things get one copy more; clothes, figures and backgrounds keep their count, so what is worn
    // stays owned.
    wallet.Set(code, JsonObject{{"count", count + (isThing ? 1 : 0)}, {"opened_at", 0}});
  }
  server->Control("player set avatars " + Json(wallet).Serialize());
  for (const JsonObject& record : Owned()) {
    const std::string code = record.GetAsString("avatar_item_cd");
    // Skips copies that are already in the array. Sending one of those again would not raise the
    // server's count, and the local count would run ahead of it.
    const bool isNew = std::ranges::none_of(worn, [&](const Json& sent) {
      return sent["user_item_id"] == record.GetAsLong("user_item_id");
    });
    if (!code.starts_with("rav_") || code.starts_with("rav_01") || !isNew || placed == 41) {
      continue;
    }
    worn.push_back(JsonObject{{"user_item_id", record.GetAsLong("user_item_id")},
                              {"coordinate", JsonObject{{"x", placed}, {"y", 667}, {"z", 50}}}});
    // Raised before the save, so it equals the number of things sent: 35 to 40 are accepted, 41
    // gets "0101", and the loop then adds no more.
    ++placed;
    save.Set("equip_avatars", worn);
    EXPECT_EQ(GetRefusal("avatar/save", save), placed <= 40 ? "" : "0101") << placed;
  }
  // Shows that there were enough second copies to reach the refusal; with fewer, the loop would
  // end early without testing it.
  EXPECT_EQ(placed, 41);
}

TEST_F(AvatarServerTest, AnOutfitKeepsTheStoredRoomUntilItIsDeleted) {
  JsonObject list = CallUser("outfit/list").Members();
  EXPECT_EQ(list.GetAsLong("outfit_max"), 12);
  EXPECT_TRUE(list.GetAsArray<JsonObject>("outfit_list").empty());

  const auto owned = Owned();
  const int64_t chair = Find(owned, "rav_03_003").GetAsLong("user_item_id");
  JsonArray worn = Worn(owned);
  worn.push_back(
      JsonObject{{"user_item_id", chair},
                 {"coordinate", JsonObject{{"x", 120}, {"y", 300}, {"reverse_flg", 1}}}});
  JsonObject save = Save(worn, "", "");
  save.Set("change_avatar_type", "rav");
  ASSERT_EQ(GetRefusal("avatar/save", save), "");
  // Saving an outfit sends no pieces: the server copies what is stored, so the room has to be
  // saved first. Two saves of the same room still make two outfits with their own ids.
  const int64_t first = CallUser("outfit/save").Members().GetAsLong("user_avatar_outfit_id");
  const int64_t second = CallUser("outfit/save").Members().GetAsLong("user_avatar_outfit_id");
  EXPECT_NE(first, second);

  list = CallUser("outfit/list").Members();
  EXPECT_EQ(list.GetAsLong("saved_count"), 2);
  // The outfit saved first stands at the front of the list.
  const JsonObject outfit = list.GetAsArray<JsonObject>("outfit_list").front();
  EXPECT_EQ(outfit.GetAsLong("user_avatar_outfit_id"), first);
  EXPECT_EQ(outfit.GetAsString("selected_chara"), "1000");
  const auto records = outfit.GetAsArray<JsonObject>("equip_avatar_list");
  EXPECT_EQ(records.size(), worn.size());
  const auto kept = std::ranges::find(
      records, chair, [](const JsonObject& record) { return record.GetAsLong("user_item_id"); });
  ASSERT_NE(kept, records.end());
  EXPECT_EQ(kept->GetAsString("avatar_item_cd"), "rav_03_003");
  EXPECT_EQ(kept->GetAsDictionary("coordinate").GetAsLong("reverse_flg"), 1);

  // Its records go back through the save as they came.
  save.Set("equip_avatars", JsonArray(records.begin(), records.end()));
  EXPECT_EQ(GetRefusal("avatar/save", save), "");

  // A piece given up since leaves the outfit, which can still be put on.
  const int64_t cup = Find(owned, "rav_05_003").GetAsLong("user_item_id");
  worn.push_back(JsonObject{{"user_item_id", cup}, {"coordinate", JsonObject{{"x", 5}}}});
  save.Set("equip_avatars", worn);
  ASSERT_EQ(GetRefusal("avatar/save", save), "");
  // The cup is worn and part of this third outfit before it is sold, so the sale has to reach into
  // a stored outfit.
  const int64_t withCup = CallUser("outfit/save").Members().GetAsLong("user_avatar_outfit_id");
  ASSERT_EQ(GetRefusal("avatar/delete",
                       {{"user_item_ids", JsonArray{JsonObject{{"user_item_id", cup}}}}}),
            "");
  int found = 0;
  for (const JsonObject& kept :
       CallUser("outfit/list").Members().GetAsArray<JsonObject>("outfit_list")) {
    if (kept.GetAsLong("user_avatar_outfit_id") != withCup) continue;
    ++found;
    const auto left = kept.GetAsArray<JsonObject>("equip_avatar_list");
    // Just the cup is missing. The remaining records must form a save the server accepts, though
    // the outfit was stored with a piece the player no longer has.
    EXPECT_EQ(left.size(), worn.size() - 1);
    save.Set("equip_avatars", JsonArray(left.begin(), left.end()));
    EXPECT_EQ(GetRefusal("avatar/save", save), "");
  }
  // Without this count the loop would pass even if the outfit had vanished together with the cup.
  EXPECT_EQ(found, 1);
  EXPECT_EQ(GetRefusal("outfit/delete", {{"user_avatar_outfit_id", withCup}}), "");

  EXPECT_EQ(GetRefusal("outfit/delete", {{"user_avatar_outfit_id", first}}), "");
  // Deleting the same outfit again is refused, and the second one is then the single outfit left.
  EXPECT_NE(GetRefusal("outfit/delete", {{"user_avatar_outfit_id", first}}), "");
  EXPECT_EQ(CallUser("outfit/list").Members().GetAsLong("saved_count"), 1);
  // One outfit is left, and eleven more make 12, the maximum the list reported. The next save is
  // refused.
  for (int saved = 1; saved < 12; ++saved) CallUser("outfit/save");
  EXPECT_NE(GetRefusal("outfit/save", {}), "");
}

}  // namespace
}  // namespace meridian
