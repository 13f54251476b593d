#pragma once

#include <cstdint>
#include <string>

#include "foundation/json/json.h"
#include "platform/graphics/sprite.h"

// Rows that many features read. Times are Unix seconds.
namespace meridian::document {

/// A row of "card/mst", as every screen that shows a card reads it.
struct Card {
  explicit Card(const JsonObject& row = {});

  std::string CardCode;
  std::string CardName;
  std::string GetSituation;
  /// "nml" for a card of the main story, "evt" for one of an event.
  std::string FilterType;
  std::int64_t Rarity;
  std::int64_t Parameter;
  std::string CharaCode;
  std::int64_t StartAt;
  /// 0 for no end.
  std::int64_t EndAt;
  /// The item that stands for the card among presents.
  std::string ItemCode;
  /// The still that the card opens.
  std::string StillCode;
  /// The card's picture moves: it has no still picture to show.
  bool AnimationFlg;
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
