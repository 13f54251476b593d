/*
 * Checks the data side of the avatar room without a server: how records are read from JSON, how
 * the owned and working lists answer queries, how thumbnails sort, what a save sends, and how
 * touches and photographs are scaled. Most tests build plain items through Item and compare the
 * results by id through Ids, so an expected list shows both which items were chosen and their
 * order. Only the last test runs on the engine fixture, since it writes files and builds an object
 * tree.
 */
#include <gmock/gmock.h>

#include "foundation/files.h"
#include "scenes/avatar/figure/transform_controller.h"
#include "scenes/avatar/models/avatar_config.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/avatar/models/avatar_thumbnail_sort.h"
#include "scenes/avatar/services/avatar_api_load_service.h"
#include "scenes/avatar/services/avatar_capture.h"
#include "tests/support/engine_test.h"

namespace meridian::avatar {
namespace {

using testing::ElementsAre;

// The type is the first three letters of the category and the item code joins category and id, so
// Item(1, "mav_01") has type "mav" and code "mav_01_1". Codes therefore differ between items
// unless a test overwrites them.
UserAvatarItemRef Item(int64_t id, std::string category, bool equipped = false,
                       bool isDefault = false) {
  auto item = std::make_shared<UserAvatarItem>();
  item->UserItemId = id;
  item->AvatarItemCd = category + "_" + std::to_string(id);
  item->ItemCategoryCd = category;
  item->AvatarType = category.substr(0, 3);
  item->EquipFlg = equipped;
  item->InitEquipFlg = isDefault;
  return item;
}

std::vector<int64_t> Ids(const UserAvatarList& items) {
  std::vector<int64_t> ids;
  for (const auto& item : items) ids.push_back(item->UserItemId);
  return ids;
}

// A flag counts as set only at exactly 1: the 2 in init_equip_flg and in reverse_flg reads as
// false. The gold price of 30,000,000,000 does not fit in 32 bits, so it also pins the width of
// the field.
TEST(AvatarModels, ReadRowsWithTheirDefaultsAndFlagsOnlyAtOne) {
  const AvatarItem master(Json::Parse(R"({"avatar_item_cd": "mav_06_001", "rarity": 3,
      "animation_flg": 1, "init_equip_flg": 2, "gold_price": 30000000000, "avatar_type": "mav"})")
                              .Members());
  EXPECT_EQ(master.Rarity, 3);
  EXPECT_FALSE(master.InitEquipFlg);
  EXPECT_EQ(master.GoldPrice, 30'000'000'000);

  // No coordinate is given here, so the position must fall back to 0 and the reverse flag to
  // false.
  const UserAvatarItem bare(JsonObject{{"user_item_id", 9'000'000'000}, {"animation_flg", 0}},
                            master);
  EXPECT_EQ(bare.UserItemId, 9'000'000'000);
  EXPECT_FALSE(bare.AnimationFlg);  // The owned record's flag, not the master's.
  EXPECT_EQ(bare.X, 0);
  EXPECT_FALSE(bare.ReverseFlg);
  const UserAvatarItem placed(
      Json::Parse(R"({"animation_flg": 1, "coordinate": {"x": 12.5, "y": 3, "reverse_flg": 2}})")
          .Members(),
      AvatarItem());
  EXPECT_TRUE(placed.AnimationFlg);
  EXPECT_FLOAT_EQ(placed.X, 12.5f);
  EXPECT_FLOAT_EQ(placed.Y, 3);
  EXPECT_FALSE(placed.ReverseFlg);

  // Balances past 2^24 keep every unit.
  const auto status =
      shop::UserStatus::FromJson(JsonObject{{"gold", 16'777'217}, {"point", 123'456'789'012}}, 0);
  // 16,777,217 is 2^24 + 1, the first whole number a 32-bit float cannot hold; passing through one
  // would give 16,777,216.
  EXPECT_EQ(status.gold, 16'777'217);
  EXPECT_EQ(status.point, 123'456'789'012);
}

TEST(AvatarModels, TablesOfTheConfiguration) {
  EXPECT_EQ(AvatarCategoryConfig::getCd(AvatarCategoryConfig::ItemCategory::mav_04), "mav_04");
  EXPECT_EQ(AvatarCategoryConfig::getCsvKey(AvatarCategoryConfig::ItemCategory::pav_09),
            "PARTNER_AVATAR_CATEGORY_NAME_PRIVATE");
  // A value outside the enumeration must give an empty code instead of reading past the table.
  EXPECT_EQ(AvatarCategoryConfig::getCd(static_cast<AvatarCategoryConfig::ItemCategory>(30)), "");
  EXPECT_FALSE(AvatarConfig::AvatarSortCategory_Foremost().contains(2));
  EXPECT_EQ(AvatarConfig::AvatarSortCategory_Foremost().size(), 6u);

  const auto& lists = AvatarVoiceConfig::AvatarVoiceLists();
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[0].first, "mav");
  EXPECT_THAT(std::vector(lists[0].second.begin(), lists[0].second.begin() + 4),
              ElementsAre("1122", "1123", "2122", "2123"));
  EXPECT_EQ(lists[0].second.back(), "12123");
  EXPECT_EQ(lists[1].second[22], "12124");
  EXPECT_EQ(lists[2].second.size(), 24u);

  // The position is recognised by x and y together, and a third argument of 5 does not spoil the
  // match. A y that is off by about 0.1 does.
  EXPECT_TRUE(AvatarConfig::IsPartnerAvatarRemovePosition(10000, 10000, 5));
  EXPECT_FALSE(AvatarConfig::IsPartnerAvatarRemovePosition(10000, 10000.1f, 0));
}

TEST(AvatarDataManager, AnswersFromTheOwnedAndTheWorkingList) {
  AvatarDataManager data;
  auto privateItem = Item(7, "pav_09", true);
  privateItem->CharaCd = "5";
  auto sharedDefault = Item(8, "pav_03", false, true);
  auto ownDefault = Item(9, "pav_04", false, true);
  ownDefault->CharaCd = "3";
  // Six items are equipped: 1, 2, 3, 4, 5 and 7. Items 8, 9 and 12 are defaults, and 10 and 11 are
  // neither. The order matters, because several expected lists follow it.
  const UserAvatarList owned{Item(1, "mav_01", true),
                             Item(2, "rav_02", true),
                             Item(3, "rav_02", true),
                             Item(4, "rav_01", true),
                             Item(5, "pav_01", true),
                             privateItem,
                             Item(10, "mav_04"),
                             Item(11, "mav_02"),
                             Item(12, "mav_04", false, true),
                             sharedDefault,
                             ownDefault};
  // Both lists receive the same shared pointers, which the end of this test depends on.
  data.SetUserAvatarList(owned);
  data.SetTempAvatarList(owned);

  EXPECT_EQ(data.GetPlacementNum(), 4);
  // Of the six equipped items this leaves out 4, which is returned as the background instead, and
  // 7, which is in pav_09.
  EXPECT_THAT(Ids(data.GetEquipRoomAvatar()), ElementsAre(1, 2, 3, 5));
  EXPECT_EQ(data.GetEquipBgAvatar()->UserItemId, 4);
  // The code mav_00 reaches across the mav categories: it finds 10 in mav_04 and 11 in mav_02, but
  // neither the equipped 1 nor the default 12.
  EXPECT_THAT(Ids(data.GetAvatarListByItemCategoryCd("mav_00")), ElementsAre(10, 11));
  // Categories come in order of first appearance and once each, so item 12 adds no second mav_04.
  EXPECT_THAT(data.GetHaveCategoryCdList("mav"), ElementsAre("mav_01", "mav_04", "mav_02"));
  // A default without a keeper, 8, suits everyone, while 9 is given only for its own keeper "3".
  // Item 7 belongs to "5" but is no default, so "5" gets 8 alone.
  EXPECT_THAT(Ids(data.GetDefaultPartnerAvatar("3")), ElementsAre(8, 9));
  EXPECT_THAT(Ids(data.GetDefaultPartnerAvatar("5")), ElementsAre(8));
  EXPECT_EQ(data.GetHaveCharaDedicatedAvatarCount("pav", "5"), 1);
  EXPECT_EQ(data.GetAvatarByUserItemId(99), nullptr);

  // One object in both lists until the working list is made of clones.
  data.GetAvatarByUserItemId(10)->EquipFlg = true;
  EXPECT_TRUE(data.GetAvatarByUserItemId2(10)->EquipFlg);
  // From here the working list holds its own copies, so the change to item 11 below shows through
  // one lookup and not the other.
  data.resetTempAvatarList();
  data.GetAvatarByUserItemId(11)->EquipFlg = true;
  EXPECT_FALSE(data.GetAvatarByUserItemId2(11)->EquipFlg);
}

TEST(AvatarDataManager, VoicesOfOneKeeperAndType) {
  AvatarDataManager data;
  const auto voice = [](const char* code, const char* chara, const char* type) {
    // The type is passed beside the JSON, not read from it, and the code serves both as the key of
    // the pair and as a field.
    return std::pair{std::string(code),
                     Voice(JsonObject{{"voice_cd", code}, {"chara_cd", chara}}, type)};
  };
  data.SetVoiceMst({voice("3122", "3", "mav"), voice("3124", "3", "pav"), voice("4122", "4", "mav"),
                    voice("3123", "3", "mav")});
  std::vector<std::string> codes;
  // "3124" drops out by type and "4122" by keeper; the two that remain keep the order of the
  // master list.
  for (const Voice& found : data.GetVoiceListByCharaCdAndAvatarType("3", "mav")) {
    codes.push_back(found.VoiceCd);
  }
  EXPECT_THAT(codes, ElementsAre("3122", "3123"));
  EXPECT_EQ(data.GetVoiceListByCharaCd("3").size(), 3u);
}

TEST(AvatarThumbnailSort, OrdersStablyByEachKey) {
  const auto make = [](int64_t id, const char* code, int64_t created, int charm, bool equipped) {
    auto item = Item(id, "mav_06", equipped);
    item->AvatarItemCd = code;
    item->CreatedAt = created;
    item->CharmValue = charm;
    return item;
  };
  // Items 9 and 7 tie on creation time, 9 and 1 on charm, and 3 and 2 on charm as well. Their
  // input order is what shows whether a sort is stable.
  const UserAvatarList items{make(9, "A", 5, 30, true),  make(3, "B", 7, 10, false),
                             make(7, "A", 5, 20, true),  make(1, "C", 6, 30, false),
                             make(4, "B", 1, 40, false), make(2, "A", 2, 10, false)};
  const auto sorted = [&](int key) { return Ids(*AvatarThumbnailSortService::Sort(items, key)); };
  // Keys 0 and 1 sort by creation time, newest first and then oldest first. Items 9 and 7 stay in
  // input order both ways, so key 1 is not simply key 0 reversed.
  EXPECT_THAT(sorted(0), ElementsAre(3, 1, 9, 7, 2, 4));
  EXPECT_THAT(sorted(1), ElementsAre(4, 2, 9, 7, 1, 3));
  // Key 2 puts the codes with most copies first: three of A, two of B, one of C. The places of the
  // two B items are left unchecked.
  const auto copies = sorted(2);
  EXPECT_THAT(std::vector(copies.begin(), copies.begin() + 3), ElementsAre(9, 7, 2));
  EXPECT_EQ(copies.back(), 1);
  EXPECT_THAT(sorted(3), ElementsAre(4, 9, 1, 7, 3, 2));
  EXPECT_THAT(sorted(4), ElementsAre(3, 2, 7, 9, 1, 4));
  // Key 5 puts equipped items first and orders each group by id, hence 7 before 9 although the
  // input has 9 first. Key 6 uses the id alone.
  EXPECT_THAT(sorted(5), ElementsAre(7, 9, 1, 2, 3, 4));
  EXPECT_THAT(sorted(6), ElementsAre(1, 2, 3, 4, 7, 9));
  // An unknown key gives no result at all, which differs from the empty list returned for empty
  // input with a valid key.
  EXPECT_FALSE(AvatarThumbnailSortService::Sort(items, 7));
  EXPECT_FALSE(AvatarThumbnailSortService::Sort(items, -1));
  EXPECT_TRUE(AvatarThumbnailSortService::Sort({}, 0)->empty());
}

TEST(AvatarSave, SendsWornItemsWithCoordinatesCutTowardZero) {
  auto item = Item(42, "rav_02", true);
  // Opposite signs tell truncation from rounding down: -12.9 must become -12, where a floor would
  // give -13.
  item->X = 12.9f;
  item->Y = -12.9f;
  item->Angle = -285;
  item->ReverseFlg = true;
  const JsonArray sent = AvatarApiLoadService::BuildEquipAvatars({item});
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["user_item_id"], Json(42));
  EXPECT_EQ(sent[0]["coordinate"],
            Json(JsonObject{{"x", 12}, {"y", -12}, {"z", 0}, {"angle", -285}, {"reverse_flg", 1}}));
}

TEST(AvatarRoomGesture, KeepsFiguresInsideThePanel) {
  // The touch is 108 pixels right of the middle of a 1080 pixel screen, a tenth of its width, and
  // a tenth of 750 is 75. Height is measured from the edge, not the middle: half of 1334 is 667.
  const Vec2 wide = TransformController::CalcTouchPosition({540 + 108, 960}, {1080, 1920}, 0.5625f);
  EXPECT_NEAR(wide.x, 75, 0.1);
  EXPECT_NEAR(wide.y, 667, 0.5);
  EXPECT_EQ(TransformController::ClampPosition({900, 0}, {400, 40}).x, 545);
  EXPECT_EQ(TransformController::ClampPosition({0, 2000}, {400, 40}).y, 1334);
  EXPECT_EQ(TransformController::ClampPosition({0, -50}, {400, 40}).y, 0);
}

TEST(AvatarRoomPhotograph, CropsTheMiddleOfANarrowScreen) {
  Bitmap picture{100, 100};
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      // The left half is red and the right half blue, so a pixel's colour tells which side of the
      // source it came from.
      const uint8_t red = x < 50 ? 255 : 0;
      picture.pixels.insert(picture.pixels.end(), {red, 0, uint8_t(255 - red), 255});
    }
  }
  EXPECT_EQ(AvatarRoomThumbnailCapture::CropToScreen(picture, 1, 0).pixels, picture.pixels);
  // Half as wide: the middle 50 columns, from column 25, fill the picture.
  const Bitmap cropped = AvatarRoomThumbnailCapture::CropToScreen(picture, 0.5f, 0);
  // Column 10 of the result comes from source column 25 + 5 = 30, which is red, and column 90 from
  // 25 + 45 = 70, which is blue.
  EXPECT_EQ(cropped.GetPixel(10, 50), 0xff0000ffu);
  EXPECT_EQ(cropped.GetPixel(90, 50), 0x0000ffffu);
}

class AvatarFilesTest : public EngineTest {};

TEST_F(AvatarFilesTest, OutfitPhotographsAreFilesOfTheDataFolder) {
  EXPECT_EQ(AvatarRoomThumbnailCapture::GetSavePath("12").filename(), "outfit_12.png");
  EXPECT_FALSE(AvatarRoomThumbnailCapture::Exists(12));
  EXPECT_FALSE(AvatarRoomThumbnailCapture::LoadTexture("12"));
  Bitmap pixel{1, 1, {255, 0, 0, 255}};
  ASSERT_TRUE(AvatarRoomThumbnailCapture::WriteAllBytes("temp", pixel.EncodePng()));
  // The outfit's picture is made from the temporary file, which must be written first. It is
  // copied and not moved, as the last check on the temporary path shows.
  AvatarRoomThumbnailCapture::TempToUserAvatarThumbnail(12);
  EXPECT_TRUE(AvatarRoomThumbnailCapture::Exists(12));
  EXPECT_EQ(AvatarRoomThumbnailCapture::LoadTexture("12")->GetWidth(), 1);
  EXPECT_TRUE(FileExists(AvatarRoomThumbnailCapture::GetTempSavePath()));

  const Ref<GameObject> tree = Build(R"(<Object>
      <Object name="A"><Object name="Deep"><Object name="Target" x="1"/></Object></Object>
      <Object name="B"><Object name="Target" x="2"/></Object>
      <Object name="Target" x="3"/>
    </Object>)");
  // A direct child wins over deeper ones, even though it stands last in the tree. Starting from A,
  // the search has to go down through Deep to find x = 1.
  EXPECT_EQ(FindRecursively(*tree, "Target")->GetLocalPosition().x, 3);
  EXPECT_EQ(FindRecursively(*tree->Find("A"), "Target")->GetLocalPosition().x, 1);
  EXPECT_FALSE(FindRecursively(*tree, "Nothing"));
}

}  // namespace
}  // namespace meridian::avatar
