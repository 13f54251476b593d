#pragma once

#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "foundation/text/date_time.h"

namespace meridian::home {

/// One line that a card's character may say.
struct CardMessageInfo {
  explicit CardMessageInfo(const JsonObject& record);

  std::string voiceSheet;
  std::string voiceCd;
  std::string situationType;
  std::string messageText;
};

struct CardInfo {
  /// The player's left, centre and right cards. An empty place gets a default picture.
  static std::vector<CardInfo> MakeThree(const std::vector<JsonObject>& cardMaster,
                                         const JsonObject& userStatusMin);

  std::string cardCode;
  bool isAnimation = false;
  std::vector<CardMessageInfo> messageList = {};
};

/// The lines for any time, then those for this time of day, then those for a `birthday` ("MMDD").
std::vector<CardMessageInfo> CalcMessageList(const std::vector<CardMessageInfo>& messages,
                                             const DateTime& now, const std::string& birthday);

}  // namespace meridian::home
