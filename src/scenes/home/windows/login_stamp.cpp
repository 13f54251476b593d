/*
 * Turns the server's login stamp data into stamps with panels and presents, and works out which
 * day a stamp has reached. The database holds the master tables and must be initialized before any
 * stamp is built, because the constructors look up names, resources and voice texts at once.
 * MakeEnabled builds the stamps from a reply, drops the disabled ones and puts them in order.
 */
#include "scenes/home/windows/login_stamp.h"

#include <algorithm>
#include <cmath>
#include "foundation/json/json_rows.h"
#include "foundation/sequences.h"

namespace meridian::home {
namespace {

using Present = LoginStamp::Present;

}  // namespace

void LoginStampPresentDatabase::Initialize(JsonObject presents, Rows items, Rows avatars,
                                           Rows cards, JsonObject voices) {
  _presents = std::move(presents);
  _items = std::move(items);
  _avatars = std::move(avatars);
  _cards = std::move(cards);
  _voices = std::move(voices);
}

JsonObject LoginStampPresentDatabase::GetResponsePresentTableRecord(
    const std::string& presentCode) const {
  return _presents.GetAsDictionary(presentCode);
}

JsonObject LoginStampPresentDatabase::GetResponseItemTableRecord(
    const std::string& itemType, const std::string& itemCode) const {
  // Each type has its own table, though all are searched by "item_cd". An unknown type gives an
  // empty record.
  if (itemType == Present::TYPE_ITEM) return FindRow(_items, "item_cd", itemCode);
  if (itemType == Present::TYPE_AVATAR) return FindRow(_avatars, "item_cd", itemCode);
  return itemType == Present::TYPE_CARD ? FindRow(_cards, "item_cd", itemCode) : JsonObject();
}

std::string LoginStampPresentDatabase::GetItemName(const std::string& itemType,
                                                   const std::string& itemCode) const {
  // Card rows keep their name under a different key from items and avatars.
  return GetResponseItemTableRecord(itemType, itemCode)
      .GetAsString(itemType == Present::TYPE_CARD ? "name" : "item_name");
}

std::string LoginStampPresentDatabase::GetItemResourceName(const std::string& itemType,
                                                           const std::string& itemCode) const {
  // Items and avatars are their own resource name and need no lookup; a card's row leads to its
  // "card_cd".
  if (itemType == Present::TYPE_ITEM || itemType == Present::TYPE_AVATAR) return itemCode;
  return GetResponseItemTableRecord(itemType, itemCode).GetAsString("card_cd");
}

std::string LoginStampPresentDatabase::GetVoiceText(const std::string& voiceCode) const {
  return _voices.GetAsDictionary(voiceCode).GetAsString("message_text");
}

LoginStamp::Present::Present(const LoginStampPresentDatabase& database,
                             const std::string& presentCode) {
  const JsonObject record = database.GetResponsePresentTableRecord(presentCode);
  ItemType = record.GetAsString("type");
  ItemCode = record.GetAsString("item_cd");
  ItemCount = record.GetAsFloat("item_count");
  item = {database.GetItemName(ItemType, ItemCode),
          database.GetItemResourceName(ItemType, ItemCode)};
}

// Members are initialized in the order of their declaration, so VoiceCode must be declared before
// VoiceText, and PresentItemCode before `present`.
LoginStamp::Panel::Panel(const LoginStampPresentDatabase& database, const JsonObject& data)
    : No(static_cast<int16_t>(std::lrint(data.GetAsFloat("no")))),
      CharaCode(data.GetAsString("chara_cd")),
      StandPicCode(data.GetAsString("panel_cd")),
      PresentItemCode(data.GetAsString("present_item_cd")),
      Sheet(data.GetAsString("sheet")),
      VoiceCode(data.GetAsString("voice_cd")),
      VoiceText(database.GetVoiceText(VoiceCode)),
      present(database, PresentItemCode) {}

LoginStamp::LoginStamp(const LoginStampPresentDatabase& database, const JsonObject& data)
    : Code(data.GetAsString("cd")),
      LoginCount(data.GetAsFloat("login_count")),
      EnableLogin(data.GetAsFloat("is_enable_login") == 1),
      LoopFlg(data.GetAsFloat("loop_flg") == 1) {
  for (const JsonObject& panel : data.GetAsArray("panels")) Panels.emplace_back(database, panel);
  // Needs the panels filled in first. A stamp of 7 panels that does not loop is still enabled at a
  // count of 6 and disabled at 7; one with no panels is disabled at 0.
  if (!LoopFlg && LoginCount >= Panels.size()) EnableLogin = false;
}

std::vector<LoginStamp> LoginStamp::MakeEnabled(const LoginStampPresentDatabase& database,
                                                const JsonObject& reply) {
  std::vector<LoginStamp> stamps;
  for (const JsonObject& data : reply.GetAsArray("loginstamp_mst_list")) {
    LoginStamp stamp(database, data);
    if (stamp.EnableLogin) stamps.push_back(std::move(stamp));
  }
  // False sorts before true, so stamps that do not loop come first. The stable sort keeps the
  // server's order within each group.
  std::ranges::stable_sort(stamps, {}, &LoginStamp::LoopFlg);
  return stamps;
}

float LoginStamp::GetDay() const {
  // Days count from 1 and wrap: with 7 panels, a count of 6 is day 7, 7 is day 1 and 9 is day 3.
  // Without panels the remainder would be NaN, hence the fixed 1.
  return Panels.empty() ? 1 : std::fmod(LoginCount, static_cast<float>(Panels.size())) + 1;
}

const LoginStamp::Panel* LoginStamp::FindPanel(int no) const {
  return FindBy(Panels, &Panel::No, no);
}

}  // namespace meridian::home
