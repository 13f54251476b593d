#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "platform/graphics/sprite.h"

namespace meridian::collection {

/// A letter that the player has received, joined with its master row and its sender's name.
struct Letter {
  Letter() = default;
  Letter(const JsonObject& userLetter, const std::vector<JsonObject>& masterLetters,
         const std::vector<JsonObject>& masterCharas);

  std::int64_t UserLetterID = 0;
  std::string LetterCode;
  bool ReadFlag = false;
  std::int64_t ReceiptDate = 0;
  std::string CharaCode;
  std::string CharaName;
  std::string LetterTitle;
  /// May hold "%NAME%" and "%name%".
  std::string LetterText;
  std::string GetSituation;
  bool EventFlag = false;
  std::int64_t StartAt = 0;
  std::int64_t EndAt = 0;
  /// Empty until a screen has loaded the signature.
  Sprite TextureCharaSign;
};

}  // namespace meridian::collection

namespace meridian::story {

/// The reader's letters, by code.
struct LetterCollection {
  bool IsOwn(const std::string& letterCode) const { return Letters.contains(letterCode); }

  std::map<std::string, collection::Letter> Letters;
};

}  // namespace meridian::story
