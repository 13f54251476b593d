/*
 * Works out which cards the home screen shows and which lines their characters may say now.
 * MakeThree joins the player's card codes to the master rows, and CalcMessageList later narrows
 * one card's lines by hour and date.
 */
#include "scenes/home/card/card_info.h"

#include "foundation/json/json_rows.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace meridian::home {
namespace {

CardInfo FindCard(const std::vector<JsonObject>& cardMaster, const std::string& code) {
  const JsonObject record = FindRow(cardMaster, "card_cd", code);
  const std::vector<JsonObject> messages = record.GetAsArray("messages");
  return {code, record.GetAsInt("animation_flg") != 0, {messages.begin(), messages.end()}};
}

std::string GetTimeOfDay(int hour) {
  // Night runs from 22 to 4, morning from 5 to 9, afternoon from 10 to 15 and evening from 16 to
  // 21.
  if (hour < 5 || hour > 21) return "night";
  if (hour < 10) return "morning";
  return hour < 16 ? "afternoon" : "evening";
}

}  // namespace

CardMessageInfo::CardMessageInfo(const JsonObject& record)
    : voiceSheet(record.GetAsString("voice_sheet")),
      voiceCd(record.GetAsString("voice_cd")),
      situationType(record.GetAsString("situation_type")),
      messageText(ReplaceAll(record.GetAsString("message_text"), "<br/>", "\n")) {}

std::vector<CardInfo> CardInfo::MakeThree(const std::vector<JsonObject>& cardMaster,
                                          const JsonObject& userStatusMin) {
  std::vector<CardInfo> cards;
  for (const char* place : {"left", "center", "right"}) {
    const std::string code = userStatusMin.GetAsDictionary("card_list").GetAsString(place);
    // The number comes from the cards made so far, so an empty centre gets card_default_02. Such a
    // card has no lines and stays silent.
    cards.push_back(code.empty() ? CardInfo{Format("card_default_{0:D2}", cards.size() + 1)}
                                 : FindCard(cardMaster, code));
  }
  return cards;
}

std::vector<CardMessageInfo> CalcMessageList(const std::vector<CardMessageInfo>& messages,
                                             const DateTime& now, const std::string& birthday) {
  std::vector<std::string> situations{"normal", GetTimeOfDay(now.Hour())};
  // Both sides are month and day with leading zeros, so 7 March is 0307.
  if (now.ToString("MMdd") == birthday) situations.push_back("birthday");

  std::vector<CardMessageInfo> fitting;
  for (const std::string& situation : situations) {
    for (const CardMessageInfo& message : messages) {
      if (message.situationType == situation) fitting.push_back(message);
    }
  }
  return fitting;
}

}  // namespace meridian::home
