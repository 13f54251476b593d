#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/document_models.h"
#include "foundation/json/json.h"

// The two decks and the cards that can go into them, as plain values.
namespace meridian::deck {

struct DeckOrganizeConfig {
  /// The sort modes' labels, in the order that the picker lists them.
  static constexpr std::array<const char*, 4> SortCategory{
      "NEW_SEQUENCE", "OLD_SEQUENCE", "HIGH_CHARM_SEQUENCE", "LOW_CHARM_SEQUENCE"};
  static constexpr int CardNumPerPage = 16;
  static constexpr int64_t PlayVoiceMinRarity = 1;
  static constexpr char DeckVoiceSheet[] = "VOICE_MINIGAME";

  enum class SelectState { None = 0, Partner = 1, SubPartner = 2 };
  enum class PartnerType { Main = 0, Sub = 1, None = 2 };

  /// A keeper's line as he joins a deck: his code followed by "129", for the keepers 1 to 12.
  static std::string DeckVoice(const std::string& charaCode);
};

enum class DeckType { Normal = 0, Event = 1 };

/// A card that the player owns, or the empty card of an unset slot.
struct Card : document::Card {
  Card() = default;
  Card(const JsonObject& masterCard, const JsonObject& userCard, const JsonObject& userDeck,
       const JsonObject& eventUserDeck);

  bool IsEmptyCard() const { return CardCode.empty(); }

  int64_t Count = 0;
  int64_t OpenedAt = 0;
  bool IsGainScenarioEvent = false;
  bool IsGainCollectEvent = false;
};
using CardPtr = std::shared_ptr<const Card>;

struct Chara {
  explicit Chara(const JsonObject& row)
      : CharaCode(row.GetAsString("chara_cd")), CharaName(row.GetAsString("chara_name")) {}

  std::string CharaCode;
  std::string CharaName;
};

class User {
 public:
  User(const JsonObject& status, std::vector<CardPtr> cards);

  const std::vector<CardPtr>& HaveCardList() const { return _haveCardList; }
  int64_t Parameter() const { return _avatarPoint; }
  const CardPtr& GetPartnerCard(DeckType type) const { return _partners[Index(type)]; }
  const CardPtr& GetSubPartnerCard(DeckType type) const { return _subPartners[Index(type)]; }
  void SetPartnerCard(DeckType type, CardPtr card) { _partners[Index(type)] = std::move(card); }
  void SetSubPartnerCard(DeckType type, CardPtr card) {
    _subPartners[Index(type)] = std::move(card);
  }
  int64_t TotalParameter(DeckType type) const;
  /// The owned cards in neither slot of the deck, in list order.
  std::vector<CardPtr> GetUnsetCardList(DeckType type) const;
  /// "0" keeps every keeper; a negative sort mode keeps the order.
  std::vector<CardPtr> FilterAndSortCardList(DeckType type, const std::string& charaCode,
                                             int sortMode) const;
  /// The owned card of that code, else the empty card.
  CardPtr FindCard(const std::string& code) const;

 private:
  static size_t Index(DeckType type) { return static_cast<size_t>(type); }

  std::vector<CardPtr> _haveCardList;
  int64_t _avatarPoint = 0;
  std::array<CardPtr, 2> _partners;
  std::array<CardPtr, 2> _subPartners;
};

/// A stable "comes before" for a sort mode; none for an unknown mode.
std::function<bool(const CardPtr&, const CardPtr&)> GetSortOrder(int sortMode);

/// The cards of "card/list", those of the four deck codes first, each built from its master row
/// (a missing one makes an empty card, which is logged).
std::vector<CardPtr> MakeCards(const std::vector<JsonObject>& owned,
                               const std::map<std::string, JsonObject>& masters,
                               const std::vector<std::string>& deckCodes, const JsonObject& deck,
                               const JsonObject& eventDeck);

}  // namespace meridian::deck
