#pragma once

#include <cstdint>
#include <string>

#include "foundation/json/json.h"
#include "platform/graphics/sprite.h"

// Rows that many features read. Times are Unix seconds.
namespace meridian::document {

struct Card {
  explicit Card(const JsonObject& row = {});

  std::string CardCode;
  std::string CardName;
  std::string GetSituation;
  std::string FilterType;
  std::int64_t Rarity;
  std::int64_t Parameter;
  std::string CharaCode;
  std::int64_t StartAt;
  std::int64_t EndAt;
};

struct Chara {
  explicit Chara(const JsonObject& row = {});

  std::string CharaCode;
  std::string CharaName;
  std::string CharaFullName;
  std::string Description;
  std::string Attribute;
  std::int64_t IntroductionOrder;
  std::int64_t Start;
  std::int64_t End;
  std::int64_t StoryStart;
  bool SelectableFlg;
  std::string AdToken;
  Sprite TextureThumbnail;
};

struct Letter {
  explicit Letter(const JsonObject& row = {});

  std::int64_t UserLetterID;
  std::string LetterCode;
  bool ReadFlag;
  std::int64_t ReceiptDate;
};

struct Sound {
  explicit Sound(const JsonObject& row = {});

  std::string SoundCode;
  std::string Sheet;
  std::string SoundType;
  std::int64_t LoopCount;
  float Volume;
  std::int64_t Start;
  std::int64_t End;
};

struct UserStatusMin {
  explicit UserStatusMin(const JsonObject& row = {});

  std::string CharaCode;
  std::int64_t Gold;
  std::int64_t Point;
  std::int64_t PointFree;
  std::int64_t PointPurchased;
  std::int64_t MiniGamePoint;
  std::int64_t MissionMiniGameParameterBase;
  std::int64_t AvatarPoint;
  std::int64_t StaminaPoint;
  std::int64_t RemainTickets;
  std::string CardCode;
  std::string FriendSearchCode;
  std::string NickName;
  std::string Birthday;
  std::int64_t TutorialId;
};

struct Voice {
  explicit Voice(const JsonObject& row = {});

  std::string VoiceCode;
  std::string Sheet;
  std::string CharaCode;
  std::string MessageText;
};

}  // namespace meridian::document
