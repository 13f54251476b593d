/*
 * Turns the server's JSON replies into the lottery's models and answers lookups on them. The
 * masters come first, since a gacha copies its prizes out of them and holds a shared pointer to
 * them for later lookups. A prize is resolved in two steps: its present code finds a present row,
 * whose type and item code then find a card or an avatar item. Repeated codes among masters,
 * prizes, pickups and rarity rates are dropped on reading, and the first in reading order stands.
 */
#include "scenes/gacha/lottery/gacha_models.h"

#include <algorithm>
#include <set>

#include "foundation/log.h"
#include "net/response.h"
#include "scenes/shop/purchase/user_status.h"
#include "ui/localize.h"

namespace meridian {
namespace gacha {
namespace {

/// Keeps the first row of each code.
template <class T>
std::vector<T> ReadUnique(const std::vector<JsonObject>& rows, std::string_view master,
                          T (*read)(const JsonObject&), std::string T::* code) {
  std::vector<T> models;
  std::set<std::string> codes;
  for (const JsonObject& row : rows) {
    T model = read(row);
    // The insert is both the test and the record: it fails when the code is already in the set. It
    // copies the code, so the model can still be moved into the list below.
    if (!codes.insert(model.*code).second) {
      LogWarning("{} gives {} twice; the second row is skipped", master, model.*code);
      continue;
    }
    models.push_back(std::move(model));
  }
  return models;
}

// Searches from the front, and item codes are not checked for duplicates on reading, so the first
// match wins. The pointer leads into the vector and holds only as long as that vector lives
// unchanged.
template <class T>
const T* FindByItemCode(const std::vector<T>& models, const std::string& itemCode) {
  const auto found = std::ranges::find(models, itemCode, &T::ItemCode);
  return found == models.end() ? nullptr : &*found;
}

}  // namespace

Present Present::FromJson(const JsonObject& row) {
  return {row.GetAsString("present_cd"), row.GetAsString("item_cd"), row.GetAsString("type"),
          row.GetAsString("description")};
}

Avatar Avatar::FromJson(const JsonObject& row) {
  return {row.GetAsString("avatar_item_cd"), row.GetAsString("item_cd"),
          row.GetAsString("item_name"),      row.GetAsString("get_situation"),
          row.GetAsLong("rarity"),           row.GetAsLong("charm_value")};
}

std::shared_ptr<const Masters> Masters::FromReply(const Response& master) {
  return Read(master.GetObject("present/mst"), master.GetRows("card/mst"),
              master.GetRows("avatar/mst"));
}

std::shared_ptr<const Masters> Masters::Read(const JsonObject& presents,
                                             const std::vector<JsonObject>& cards,
                                             const std::vector<JsonObject>& avatars) {
  auto masters = std::make_shared<Masters>();
  for (const auto& [key, row] : presents) {
    // The object's own key is ignored; the row is filed under its "present_cd", which is what a
    // gacha's prize list refers to.
    Present present = Present::FromJson(row.Members());
    if (present.Code.empty()) continue;
    // A failed emplace leaves the earlier row in place, which is how the first of two equal codes
    // stands.
    if (!masters->Presents.emplace(present.Code, present).second) {
      LogWarning("present/mst gives {} twice; the second row is skipped", present.Code);
    }
  }
  // The type is named because it cannot be deduced from a lambda; once it is fixed, the lambda
  // converts to the function pointer that the reader takes.
  masters->Cards = ReadUnique<document::Card>(
      cards, "card/mst", [](const JsonObject& row) { return document::Card(row); },
      &document::Card::CardCode);
  masters->Avatars = ReadUnique(avatars, "avatar/mst", &Avatar::FromJson, &Avatar::Code);
  return masters;
}

const Present* Masters::FindPresent(const std::string& code) const {
  const auto found = Presents.find(code);
  return found == Presents.end() ? nullptr : &found->second;
}

const document::Card* Masters::FindCard(const std::string& itemCode) const {
  return FindByItemCode(Cards, itemCode);
}

const Avatar* Masters::FindAvatar(const std::string& itemCode) const {
  return FindByItemCode(Avatars, itemCode);
}

// Looks up the present, then the card or avatar item by the present's item code. A card has no
// situation text and an avatar item no character code, so these stay empty. A caller must test the
// result before using it.
Option<PrizeInfo> DescribePrize(const Masters& masters, const std::string& presentCode) {
  const Present* present = masters.FindPresent(presentCode);
  if (!present) {
    LogWarning("present/mst has no prize {}", presentCode);
    return {};
  }
  if (present->Type == "card") {
    if (const document::Card* card = masters.FindCard(present->ItemCode)) {
      return PrizeInfo{PrizeInfo::Kind::Card,
                       card->CardName,
                       card->Rarity,
                       card->Parameter,
                       "",
                       "/thumbnail/" + card->CardCode + ".png",
                       card->CharaCode};
    }
  } else if (present->Type == "avatar") {
    if (const Avatar* avatar = masters.FindAvatar(present->ItemCode)) {
      return PrizeInfo{PrizeInfo::Kind::Avatar,
                       avatar->Name,
                       avatar->Rarity,
                       avatar->Parameter,
                       avatar->GetSituation,
                       "/thumbnail/" + avatar->Code + ".png",
                       ""};
    }
  }
  // Reached for a type that is neither of the two, and also for a known type whose item code finds
  // no row.
  LogWarning("The prize {} is of the kind \"{}\" or has no master row", presentCode, present->Type);
  return {};
}

// Joins two replies: the gems come from the status reply, through the shop's reader, and the gold,
// point and medals from the gacha list.
UserStatus UserStatus::FromJson(const JsonObject& statusMin, const JsonObject& gachaList) {
  const auto player = shop::UserStatus::FromJson(statusMin, 0);
  UserStatus status;
  status.PointPurchased = player.pointPurchased;
  status.PointFree = player.pointFree;
  status.Point = gachaList.GetAsLong("point");
  status.Gold = gachaList.GetAsLong("gold");
  status.Medal = gachaList.GetAsLong("medal");
  status.MedalOver4 = gachaList.GetAsLong("over4_medal");
  // The codes on offer are gathered before the medals are read, so that the medals can be filtered
  // by them. With gachas A and B on offer and medals for A and C, only the entry for A is kept.
  std::set<std::string> offered;
  for (const JsonObject& gacha : gachaList.GetAsArray("gacha_list")) {
    offered.insert(gacha.GetAsString("gacha_cd"));
  }
  for (const JsonObject& entry : gachaList.GetAsArray("limited_medal")) {
    LimitedMedalStatus medals{entry.GetAsString("gacha_cd"), entry.GetAsLong("medal"),
                              entry.GetAsLong("over4_medal"), entry.GetAsLong("over5_medal")};
    if (offered.contains(medals.GachaCd)) status.LimitedMedalList.push_back(std::move(medals));
  }
  return status;
}

// Null when the player has no entry for that gacha or it is not on offer; the three counts below
// turn that into 0.
const UserStatus::LimitedMedalStatus* UserStatus::FindLimited(const std::string& gachaCd) const {
  const auto found = std::ranges::find(LimitedMedalList, gachaCd, &LimitedMedalStatus::GachaCd);
  return found == LimitedMedalList.end() ? nullptr : &*found;
}

int UserStatus::GetUserLimitedMedalCount(const std::string& gachaCd) const {
  const auto* medals = FindLimited(gachaCd);
  return medals ? static_cast<int>(medals->Medal) : 0;
}

int UserStatus::GetUserLimitedMedalOver4Count(const std::string& gachaCd) const {
  const auto* medals = FindLimited(gachaCd);
  return medals ? static_cast<int>(medals->MedalOver4) : 0;
}

int UserStatus::GetUserLimitedMedalOver5Count(const std::string& gachaCd) const {
  const auto* medals = FindLimited(gachaCd);
  return medals ? static_cast<int>(medals->MedalOver5) : 0;
}

int UserStatus::GetUserLimitedMedalSum() const {
  // Summed in 64 bits and narrowed only at the end. Medals of gachas no longer on offer were
  // dropped on reading, so they do not count here.
  int64_t sum = 0;
  for (const auto& medals : LimitedMedalList) sum += medals.Medal;
  return static_cast<int>(sum);
}

int UserStatus::GetUserLimitedMedalOver4Sum() const {
  int64_t sum = 0;
  for (const auto& medals : LimitedMedalList) sum += medals.MedalOver4;
  return static_cast<int>(sum);
}

}  // namespace gacha

namespace {

// Sorts its own copy and returns it. The sort is stable, so rows with the same "order_no" keep the
// order of the reply.
template <class T>
std::vector<T> ByOrderNo(std::vector<T> rows) {
  std::ranges::stable_sort(rows, std::less(),
                           [](const JsonObject& row) { return row.GetAsLong("order_no"); });
  return rows;
}

}  // namespace

Gacha Gacha::FromJson(const JsonObject& row, std::shared_ptr<const gacha::Masters> masters) {
  Gacha gacha;
  gacha.Code = row.GetAsString("gacha_cd");
  gacha.Name = row.GetAsString("gacha_name");
  gacha.TopImage = row.GetAsString("top_image");
  // Only the value 1 sets one of these flags; any other number leaves it off.
  gacha.EventFlg = row.GetAsLong("event_flg") == 1;
  gacha.DiscountFlg = row.GetAsLong("discount_flg") == 1;
  gacha.FreeFlg = row.GetAsLong("free_flg") == 1;
  gacha.OrderNo = row.GetAsLong("order_no");
  gacha.ExecCount = row.GetAsLong("exec_count");
  gacha.Start = row.GetAsLong("start");
  gacha.End = row.GetAsLong("end");
  const JsonObject price = row.GetAsDictionary("price");
  gacha.Price = {price.GetAsLong("one"), price.GetAsLong("ten"), price.GetAsLong("discount")};
  const JsonObject every = row.GetAsDictionary("count_rarity");
  gacha.countRarity = {every.GetAsLong("count"), every.GetAsLong("rarity")};
  // With no masters given, an empty set stands in, so the pointer is never null after reading.
  // Every prize below is then unknown and skipped.
  gacha.master = masters ? std::move(masters) : std::make_shared<gacha::Masters>();

  for (const JsonObject& entry : ByOrderNo(row.GetAsArray("present_list"))) {
    const std::string code = entry.GetAsString("present_cd");
    const gacha::Present* present = gacha.master->FindPresent(code);
    if (!present) {
      LogWarning("The gacha {} offers {}, which present/mst does not know", gacha.Code, code);
      continue;
    }
    // The map of new marks also serves as the record of prizes already taken. That is why each
    // kept prize gets an entry, even when its flag is 0.
    if (gacha.NewDispFlgs.contains(code)) {
      LogWarning("The gacha {} offers {} twice", gacha.Code, code);
      continue;
    }
    gacha.Presents.push_back(*present);
    gacha.NewDispFlgs[code] = entry.GetAsInt("new_disp_flg");
  }
  for (const JsonObject& entry : ByOrderNo(row.GetAsArray("pickup_item_list"))) {
    PickupItem pickup{entry.GetAsString("present_cd"), entry.GetAsLong("order_no"),
                      entry.GetAsFloat("probability")};
    // Rows come in ascending "order_no", so of two pickups with one code the lower number stands.
    if (!gacha.FindPickup(pickup.Code)) gacha.PickupItems.push_back(std::move(pickup));
  }
  for (const JsonObject& entry : row.GetAsArray("rarity_probability")) {
    const int64_t rarity = entry.GetAsLong("item_rarity");
    // The first rate of a rarity stands. The probability table makes one group per entry, so a
    // second entry would give it two groups of the same rarity.
    if (std::ranges::find(gacha.RarityProbabilities, rarity, &std::pair<int64_t, int64_t>::first) !=
        gacha.RarityProbabilities.end()) {
      LogWarning("The gacha {} rates rarity {} twice", gacha.Code, rarity);
      continue;
    }
    gacha.RarityProbabilities.emplace_back(rarity, entry.GetAsLong("probability"));
  }
  return gacha;
}

// Runs from the full count down to 1 and then starts again. With a count of 10, 23 draws leave 10
// - 3 = 7, and 20 draws leave 10, not 0. A count of 0 or less means there is no such run, and
// returning early also avoids dividing by zero.
int64_t Gacha::DrawsLeftToGuarantee() const {
  if (countRarity.Count <= 0) return 0;
  return countRarity.Count - ExecCount % countRarity.Count;
}

std::string Gacha::CountRarityMessage() const {
  if (countRarity.Count <= 0) return {};
  // Rarity 5 and up takes one text, everything below it the other. Both receive the count, the
  // rarity and the draws left, in that order.
  const char* key =
      countRarity.Rarity < 5 ? "GACHA_COUNT_RARITY4_MESSAGE" : "GACHA_COUNT_RARITY5_MESSAGE";
  return Localize(key, countRarity.Count, countRarity.Rarity, DrawsLeftToGuarantee());
}

// Null for a prize that is not a pickup. The pointer leads into the pickup list, so it must not be
// kept across a change of that list.
const Gacha::PickupItem* Gacha::FindPickup(const std::string& presentCode) const {
  const auto found = std::ranges::find(PickupItems, presentCode, &PickupItem::Code);
  return found == PickupItems.end() ? nullptr : &*found;
}

// A code the gacha does not offer counts as not new, and so does a flag other than 1.
bool Gacha::IsNew(const std::string& presentCode) const {
  const auto found = NewDispFlgs.find(presentCode);
  return found != NewDispFlgs.end() && found->second == 1;
}

// Keeps the prizes in the order of the reply. The new mark needs exactly 1, while the two gain
// flags accept any value but 0.
GachaResult GachaResult::FromJson(std::shared_ptr<Gacha> gacha, const JsonObject& data) {
  GachaResult result;
  result.gacha = std::move(gacha);
  result.Gold = data.GetAsLong("gold");
  result.Point = data.GetAsLong("point");
  result.Medal = data.GetAsLong("medal");
  result.ExecId = data.GetAsString("exec_id");
  for (const JsonObject& prize : data.GetAsArray("present_list")) {
    result.Presents.push_back(
        {prize.GetAsLong("rarity"), prize.GetAsString("hit_present_cd"),
         prize.GetAsString("give_present_cd"), prize.GetAsLong("new_flg") == 1,
         prize.GetAsString("special_story_cd"), prize.GetAsLong("collect_gain_flg") != 0,
         prize.GetAsLong("event_gain_flg") != 0});
  }
  return result;
}

}  // namespace meridian
