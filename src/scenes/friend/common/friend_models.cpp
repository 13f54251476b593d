/*
 * Turns server replies into the models of the friend screens and looks up characters and cards by
 * code. Each kind of player row goes through the one Friend constructor, which falls back to a
 * second set of keys; the two Make functions first overwrite some fields of the row so that this
 * constructor reads what they need. FriendMasters finds nothing until Initialize has filled its
 * maps.
 */
#include "scenes/friend/common/friend_models.h"

#include "foundation/log.h"
#include "foundation/text/format.h"
#include "ui/localize.h"

namespace meridian {
namespace {

// Only 1 counts as set; 0 or 2 reads as false.
bool IsOne(const JsonObject& data, std::string_view key) { return data.GetAsInt(key) == 1; }

}  // namespace

// The dates are read whole: a time past 2038 does not wrap.
Friend::Friend(const JsonObject& data)
    : nickname(data.GetAsString("nickname")),
      introduction(data.GetAsString("introduction")),
      friend_search_code(data.GetAsString("friend_search_code")),
      chara_cd(data.GetAsString("chara_cd")),
      minigame_point(data.GetAsInt("minigame_point")),
      avatar_point(data.GetAsInt("avatar_point")),
      friend_count(data.GetAsInt("friend_count")),
      greeting_flg(IsOne(data, "greeting_flg")),
      message_flg(IsOne(data, "message_flg")),
      last_login(data.GetAsLong("last_login")),
      friend_date(data.GetAsLong("friend_date")),
      request_date(data.GetAsLong("request_date")),
      message(data.GetAsString("message")),
      partner_card_cd(data.GetAsString("partner_card_cd")),
      sub_partner_card_cd(data.GetAsString("sub_partner_card_cd")),
      event_point(data.GetAsInt("event_parameter")) {
  // An event's replies name a few of these their own way.
  if (nickname.empty()) nickname = data.GetAsString("friend_nickname");
  if (message.empty()) message = data.GetAsString("apply_message");
  // The points are replaced only as a pair: with minigame_point 0 and avatar_point 5 both stay,
  // and the short keys are not read.
  if (minigame_point == 0 && avatar_point == 0) {
    minigame_point = data.GetAsInt("minigame_p");
    avatar_point = data.GetAsInt("avatar_p");
  }
}

namespace {

/// "{0, 14}": right-aligned in fourteen places.
std::string Padded(const std::string& text) {
  // Text of fourteen or more characters is returned uncut. 1234 is formatted as "1,234", five
  // characters, and gets nine spaces in front.
  constexpr size_t kWidth = 14;
  return text.size() >= kWidth ? text : std::string(kWidth - text.size(), ' ') + text;
}

}  // namespace

std::string Friend::DescribePoints() const {
  return Localize("SCENARIO_EVENT_FRIENDLIST_CELL_EVENT_POINT_AVATAR_POINT_FORMAT",
                  Padded(Format("{0:#,0}", event_point)), Padded(Format("{0:#,0}", avatar_point)));
}

FriendPtr Friend::MakeByFriendStatusAPI(JsonObject data) {
  // These must be set before the constructor below reads them.
  data.Set("friend_date", 0);
  data.Set("request_date", 0);
  data.Set("message", "");
  auto friendModel = std::make_shared<Friend>(data);
  // The range is checked before the cast because only 0 to 5 have an enumerator here: 3 becomes
  // Appiel, while 7 or -3 becomes Unknown.
  const int status = data.GetAsInt("friend_status");
  friendModel->status =
      status >= 0 && status <= 5 ? static_cast<FriendStatus>(status) : FriendStatus::Unknown;
  return friendModel;
}

std::vector<FriendPtr> Friend::MakeByBlacklistAPI(const JsonObject& apiresult) {
  std::vector<FriendPtr> list;
  for (JsonObject row : apiresult.GetAsArray("black_list")) {
    // Zeroing both points is what sends the constructor to "minigame_p" and "avatar_p": a row with
    // minigame_p 30 ends with minigame_point 30. Leaving either one nonzero would keep that
    // fallback from running.
    for (const char* key : {"minigame_point", "avatar_point", "friend_count", "greeting_flg",
                            "message_flg", "friend_date", "request_date"}) {
      row.Set(key, 0);
    }
    row.Set("message", "");
    list.push_back(std::make_shared<Friend>(row));
  }
  return list;
}

FriendListModel::FriendListModel(const JsonObject& apiresult) {
  for (const JsonObject& row : apiresult.GetAsArray("friend_list")) {
    friend_list.push_back(std::make_shared<Friend>(row));
  }
}

// checkDelete is not read from the reply; it starts false for each message.
FriendMessage::Message::Message(const JsonObject& data)
    : user_social_id(data.GetAsLong("user_social_id")),
      nickname(data.GetAsString("nickname")),
      friend_search_code(data.GetAsString("friend_search_code")),
      message_text(data.GetAsString("message_text")),
      send_date(data.GetAsLong("send_date")),
      sender_type(data.GetAsInt("sender_type")),
      chara_cd(data.GetAsString("chara_cd")),
      greeting_flg(IsOne(data, "greeting_flg")) {}

FriendMessage::FriendMessage(const JsonObject& apiresult) {
  for (const JsonObject& row : apiresult.GetAsArray("message_list")) message_list.emplace_back(row);
}

Chara::Chara(const JsonObject& data)
    : Code(data.GetAsString("chara_cd")), Name(data.GetAsString("chara_name")) {}

std::string Chara::FilterdName() const {
  return Code == "1000" || Code == "1001" ? Localize("FRIEND_CELL_FILTERD_CHARA_NAME") : Name;
}

void FriendMasters::Initialize(const std::vector<JsonObject>& charas,
                               const std::vector<JsonObject>& cards) {
  // Cleared first because try_emplace does not overwrite: without this, a second call would keep
  // the old rows. Pointers handed out earlier by FindChara and FindCard dangle after it.
  _charas.clear();
  _cards.clear();
  for (const JsonObject& row : charas) {
    Chara chara(row);
    if (!_charas.try_emplace(chara.Code, chara).second) {
      LogWarning("chara/mst holds {} twice; the first row stands", chara.Code);
    }
  }
  for (const JsonObject& row : cards) {
    document::Card card(row);
    if (!_cards.try_emplace(card.CardCode, card).second) {
      LogWarning("card/mst holds {} twice; the first row stands", card.CardCode);
    }
  }
}

// The pointer leads into the map, so it holds until the next Initialize or the end of this object.
// Callers must check for null.
const Chara* FriendMasters::FindChara(const std::string& code) const {
  const auto found = _charas.find(code);
  return found == _charas.end() ? nullptr : &found->second;
}

const document::Card* FriendMasters::FindCard(const std::string& code) const {
  const auto found = _cards.find(code);
  return found == _cards.end() ? nullptr : &found->second;
}

// An empty code returns before the lookup and logs nothing; a code that the master lacks also
// gives an empty name, but with a warning. A found character goes through FilterdName, so "1000"
// gives the shared localized text instead of its own name.
std::string FriendMasters::CharaName(const std::string& code) const {
  if (code.empty()) return "";  // No partner yet.
  if (const Chara* chara = FindChara(code)) return chara->FilterdName();
  LogWarning("no character {} in chara/mst; the name stays blank", code);
  return "";
}

}  // namespace meridian
