#pragma once

#include <memory>
#include <string>

#include "net/recoverable_error.h"
#include "net/request_data.h"
#include "scenes/minigame/lesson/minigame_models.h"

// The secret date: the reward of five crowns. Its cards are the lesson's.
namespace meridian {

namespace bonus_minigame {

struct BonusMinigameConfig {
  static constexpr char VOICE_SHEET_NAME[] = "VOICE_MINIGAME";
  static constexpr char SE_SHEET_NAME[] = "BUILDIN_SE";
  static constexpr char BONUS_MINIGAME_RESULT_CODE[] = "2019";
};

/// Both read the top data: "user/statusmin" and "deck/get" together.
struct User {
  explicit User(const JsonObject& data)
      : ExcellentCount(data.GetAsLong("excellent_count")),
        StaminaPoint(data.GetAsLong("stamina_point")),
        FeverCd(data.GetAsString("fever_cd")) {}

  bool IsBonusMinigameMode() const { return ExcellentCount > 4; }
  bool IsInFever() const { return !FeverCd.empty(); }

  int64_t ExcellentCount = 0;
  int64_t StaminaPoint = 0;
  /// An event's running fever; the lesson has none.
  std::string FeverCd;
};

/// The hub's status names a side's charm and points more briefly than the lesson's deck does.
inline const minigame::MinigameKeys kDateKeys{.avatarPoint = "avatar_p",
                                              .minigamePoint = "minigame_p"};

struct Player {
  explicit Player(const JsonObject& data, const minigame::MinigameKeys& keys = kDateKeys)
      : FriendSearchCode(data.GetAsString("friend_search_code")),
        Nickname(data.GetAsString("nickname")),
        AvatarPoint(data.GetAsLong(keys.avatarPoint)),
        MinigamePoint(data.GetAsLong(keys.minigamePoint)),
        DeckPoint(data.GetAsLong("deck_p")) {}

  int64_t TotalParameter() const { return AvatarPoint + DeckPoint; }
  bool IsLoadedThumbnailResource() const { return PartnerCard->IsLoadedThumbnail; }
  bool IsLoadedCardResource() const { return PartnerCard->IsLoadedCard; }

  std::string FriendSearchCode;
  std::string Nickname;
  int64_t AvatarPoint = 0;
  int64_t MinigamePoint = 0;
  int64_t DeckPoint = 0;
  minigame::CardPtr PartnerCard = std::make_shared<minigame::Card>();
  Sprite SpriteAvatar;
};
using PlayerPtr = std::shared_ptr<Player>;

/// One row of "minigame/effectbonus"; an empty row stages nothing of its own.
struct Effect {
  Effect() = default;
  explicit Effect(const JsonObject& row)
      : SpriteMessage1Name(row.GetAsString("start_voice_cd")),
        SpriteMessage2Name(row.GetAsString("action_voice_cd")),
        WinText(row.GetAsString("win_text")),
        WinVoiceSheet(row.GetAsString("win_voice_sheet")),
        WinVoiceCode(row.GetAsString("win_voice_cd")),
        BackgroundImageName(row.GetAsString("background_img")),
        IsLoadedMessage1(SpriteMessage1Name.empty()),
        IsLoadedMessage2(SpriteMessage2Name.empty()),
        IsLoadedBg(BackgroundImageName.empty()) {}

  bool IsLoadedEffect() const { return IsLoadedMessage1 && IsLoadedMessage2; }

  std::string SpriteMessage1Name;
  std::string SpriteMessage2Name;
  std::string WinText;
  std::string WinVoiceSheet;
  std::string WinVoiceCode;
  std::string BackgroundImageName;
  Sprite SpriteMessage1;
  Sprite SpriteMessage2;
  Sprite SpriteBg;
  bool IsLoadedMessage1 = true;
  bool IsLoadedMessage2 = true;
  bool IsLoadedBg = true;
};

struct Result {
  explicit Result(const JsonObject& exec, const minigame::MinigameKeys& keys = kDateKeys)
      : AddGold(exec.GetAsLong("add_gold")),
        AfterGold(exec.GetAsLong("after_gold")),
        AddMinigamePoint(exec.GetAsLong(keys.addPoint)),
        AfterMinigamePoint(exec.GetAsLong(keys.afterPoint)),
        StaminaPoint(exec.GetAsLong("stamina_p")),
        PresentItemCode(exec.GetAsString("present_item_cd")),
        ExcellentCount(exec.GetAsLong("excellent_count")) {}

  int64_t BeforeGold() const { return AfterGold - AddGold; }
  int64_t BeforeMinigamePoint() const { return AfterMinigamePoint - AddMinigamePoint; }
  bool IsBonusMinigameMode() const { return ExcellentCount > 4; }

  int64_t AddGold = 0;
  int64_t AfterGold = 0;
  int64_t AddMinigamePoint = 0;
  int64_t AfterMinigamePoint = 0;
  int64_t StaminaPoint = 0;
  std::string PresentItemCode;
  int64_t ExcellentCount = 0;
};

/// The actions, keys and pictures of a secret date, which an event's date replaces.
struct BonusActions {
  RequestParams master{"card/mst", "minigame/effectbonus"};
  RequestParams user{"user/statusmin", "deck/get"};
  /// The deck's data, and the status whose values join it; no status when empty.
  std::string deck = "deck/get";
  std::string status = "user/statusmin";
  RequestParam exec{"minigame/execbonus"};
  minigame::MinigameKeys keys = kDateKeys;
  /// The refusals that the requests expect, such as an event's period.
  ErrorHandlers handlers;
  /// The date's two backgrounds, read from the downloaded pictures.
  std::string charaPanelPicture = "/ZEL_battle_bg_secretDate1.png";
  std::string topPicture = "/ZEL_battle_bg_secretDate2.png";
};

}  // namespace bonus_minigame

struct BonusMinigameContainer {
  bonus_minigame::Result Result;
  bonus_minigame::Effect Effect;
  bonus_minigame::PlayerPtr Player;
  int64_t Timestamp = 0;
};

}  // namespace meridian
