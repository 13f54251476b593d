#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/document_models.h"
#include "foundation/json/json.h"
#include "platform/graphics/sprite.h"

// What the lesson's screens know of one play: plain values read from the server's replies. The
// scenes fill in the pictures as they arrive.
namespace meridian {

namespace minigame {

struct MinigameConfig {
  static constexpr int64_t ExcellentMax = 5;
  static constexpr int64_t MinimumRequiredStaminaPerPlay = 20;
  static constexpr char VOICE_SHEET_NAME[] = "VOICE_MINIGAME";
  static constexpr char SE_SHEET_NAME[] = "BUILDIN_SE";
  static constexpr char MINIGAME_RESULT_DRAW_CODE[] = "2017";
  static constexpr char MINIGAME_RESULT_WIN[] = "2018";
  static constexpr int MINIGAME_EXEC_ONCE = 0;
  static constexpr int MINIGAME_EXEC_SUMMARY = 1;

  enum class ResultType { Draw = 0, Excellent = 1 };
};

/// The names under which the replies give a side's charm and points and a play's gain: the
/// lesson's; an event's points are its parameter.
struct MinigameKeys {
  std::string avatarPoint = "avatar_point";
  std::string minigamePoint = "minigame_point";
  std::string addPoint = "add_minigame_p";
  std::string afterPoint = "after_minigame_p";
};

/// One slot of a deck. An empty card stands for an unset slot, and has nothing to load.
struct Card : document::Card {
  Card() = default;
  Card(const JsonObject& master, const JsonObject& deck);

  bool IsEmptyCard() const { return CardCode.empty(); }

  bool IsGainCollectEvent = false;
  Sprite SpriteThumbnail;
  Sprite SpriteCard;
  /// The keeper's own picture, which the secret date shows.
  Sprite SpriteChara;
  bool IsLoadedThumbnail = true;
  bool IsLoadedCard = true;
  bool IsLoadedChara = true;
};
using CardPtr = std::shared_ptr<Card>;

/// The player or a rival.
struct Player {
  explicit Player(const JsonObject& player, const MinigameKeys& keys = {});

  int64_t TotalParameter() const { return AvatarPoint + DeckPoint; }
  bool IsLoadedThumbnailResource() const {
    return PartnerCard->IsLoadedThumbnail && SubPartnerCard->IsLoadedThumbnail;
  }
  bool IsLoadedCardResource() const {
    return PartnerCard->IsLoadedCard && SubPartnerCard->IsLoadedCard;
  }

  std::string FriendSearchCode;
  std::string Nickname;
  int64_t AvatarPoint = 0;
  int64_t MinigamePoint = 0;
  int64_t DeckPoint = 0;
  CardPtr PartnerCard = std::make_shared<Card>();
  CardPtr SubPartnerCard = std::make_shared<Card>();
};
using PlayerPtr = std::shared_ptr<Player>;

/// The player's stamina, gems and crowns.
struct User {
  User(const JsonObject& user, bool isParameterMissionClear);

  bool IsBonusMinigameMode() const { return ExcellentCount > MinigameConfig::ExcellentMax - 1; }
  bool IsInFever() const { return !FeverCd.empty(); }
  /// The two replies name the stamina differently.
  void UpdateByBuyItemResponse(const JsonObject& data);
  void UpdateByUseItemResponse(const JsonObject& data);

  int64_t ExcellentCount = 0;
  int64_t StaminaPoint = 0;
  int64_t Point = 0;
  bool IsParameterMissionClear = false;
  /// An event's running fever; the lesson has none.
  std::string FeverCd;
};

/// One play's outcome.
struct Result {
  explicit Result(const JsonObject& exec, const MinigameKeys& keys = {});

  bool IsDraw() const { return ResultStatus == 0; }
  int64_t BeforeGold() const { return AfterGold - AddGold; }
  int64_t BeforeMinigamePoint() const { return AfterMinigamePoint - AddMinigamePoint; }

  int64_t ResultStatus = 0;
  int64_t ExcellentCount = 0;
  int64_t AddGold = 0;
  int64_t AfterGold = 0;
  int64_t AddMinigamePoint = 0;
  int64_t AfterMinigamePoint = 0;
  int64_t StaminaPoint = 0;
};

/// A uniform integer in [low, high).
using RandomRange = std::function<int(int low, int high)>;

/// The staging of one play, chosen from the "minigame/effect" master.
struct Effect {
  Effect() = default;
  Effect(const JsonObject& master, const Player& player, const Player& rival, int64_t now,
         const RandomRange& random);

  bool IsLoadedEffect() const {
    return IsLoadedBg && IsLoadedMainCutin && IsLoadedSubCutin && IsLoadedMainCutinVoice &&
           IsLoadedSubCutinVoice;
  }
  std::string ResultText(bool isDraw) const;
  std::string ResultVoiceSheet(bool isDraw) const;
  std::string ResultVoiceCode(bool isDraw) const;

  std::string BackgroundImageName;
  std::string MainCutinFilename;
  std::string SubCutinFilename;
  std::string MainCutinVoicename;
  std::string SubCutinVoicename;
  Sprite SpriteBg;
  Sprite SpriteMainCutin;
  Sprite SpriteSubCutin;
  Sprite SpriteMainCutinVoice;
  Sprite SpriteSubCutinVoice;
  bool IsLoadedBg = true;
  bool IsLoadedMainCutin = true;
  bool IsLoadedSubCutin = true;
  bool IsLoadedMainCutinVoice = true;
  bool IsLoadedSubCutinVoice = true;

 private:
  void SetNames();

  JsonObject _row;
};

/// A stamina product of "shop/item". The event's mini-game makes these from its own rows.
struct ShopItem {
  explicit ShopItem(const JsonObject& row);

  std::string ShopItemCode;
  std::string ItemCode;
  int64_t PointPrice = 0;
  int64_t ItemEffect = 0;
};

/// A stamina item of "item/mst".
struct Item {
  explicit Item(const JsonObject& row);

  std::string ItemCode;
  std::string Name;
  int64_t ItemEffect = 0;
};

/// One row of "minigame/history".
struct History {
  explicit History(const JsonObject& row, const MinigameKeys& keys = {});

  int64_t BeforeGold() const { return AfterGold - AddGold; }
  int64_t BeforeMinigameP() const { return AfterMinigameP - AddMinigameP; }
  int64_t BeforeStaminaP() const { return AfterStaminaP + ConsumedStaminaP; }
  /// The local date and time, through "MINIGAME_HISTORY_DATE_TIME".
  std::string DispDateTime() const;

  int64_t Timestamp = 0;
  std::string ResultCategory;
  std::string ResultStatus;
  int64_t AddGold = 0;
  int64_t AfterGold = 0;
  int64_t AddMinigameP = 0;
  int64_t AfterMinigameP = 0;
  int64_t AfterStaminaP = 0;
  int64_t ConsumedStaminaP = 0;
  /// The parts of an event's gain that came from help friends and from gain cards.
  int64_t FriendAddP = 0;
  int64_t GainAddP = 0;
};

/// Which of the three offers a player short of stamina gets.
struct StaminaOffer {
  enum class Kind { None, UseItem, BuyItem, PointShop };

  Kind kind = Kind::None;
  std::optional<Item> item;
  int64_t itemCount = 0;
  std::optional<ShopItem> product;
  /// The gems missing for the first product offered.
  int64_t shortage = 0;
};

/// A held item that refills 100 wins; then the first product that the gems cover, the products
/// ordered by gems per point of stamina in whole gems and otherwise as the master lists them; then
/// the shop, with what the first product in that order lacks. Only products without limits,
/// priced in gems and on sale at `now` (an event's goods end with it), and items actually held
/// count.
StaminaOffer ChooseStaminaOffer(const std::vector<JsonObject>& itemMasters,
                                const std::vector<JsonObject>& heldItems,
                                const std::vector<JsonObject>& shopItems, int64_t gems,
                                int64_t now);

/// "card/mst" by "card_cd"; a repeated code keeps its first row and is logged.
std::map<std::string, JsonObject> IndexCards(const std::vector<JsonObject>& rows);

/// The card of `code` in the deck `deck`: the empty card for an empty code or one that the master
/// lacks (which is logged).
CardPtr MakeCard(const std::map<std::string, JsonObject>& cards, const std::string& code,
                 const JsonObject& deck);

}  // namespace minigame

/// Everything that the screens after a play need. It goes from scene to scene as the argument.
struct MinigameContainer {
  minigame::Result Result;
  minigame::Effect Effect;
  minigame::PlayerPtr Player;
  minigame::PlayerPtr Rival;
  int64_t Timestamp = 0;
};

}  // namespace meridian
