#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/document_models.h"
#include "foundation/json/json.h"
#include "scenes/itembox/item.h"
#include "scenes/shop/purchase/user_status.h"
#include "ui/views/paged_list.h"

// The rules of the item box: which held items are listed, which can be used now and why not, and
// how the cards are sorted and narrowed. Plain data, built from the server's replies.
namespace meridian::itembox {

struct ItemBoxConfig {
  static constexpr int ListMaxCountPerPage = 20;
  static constexpr float StandardCellHight = 205;
  static constexpr float AttentionCellHight = 225;
  static constexpr float AttentionCellLineHight = 25;
  static constexpr int64_t MAX_STAMINA_POINT = 100;
  static constexpr int64_t MAX_LOVE_A_POINT = 100;
  static constexpr int64_t MAX_LOVE_B_POINT = 100;
  static constexpr char CategoryCdScenarioEventParameterItem[] = "nml_008";
  static constexpr char CategoryCdCollectEventCollectItem[] = "nml_016";

  /// The status fields that an item of the category raises, by the names of
  /// `shop::UserStatus::GetValue`; none for an item that is spent elsewhere.
  static const std::vector<std::string>* FindEffectTargets(const std::string& categoryCd);
  /// The scene that an item spent elsewhere leads to: "StoryList", "GachaTop", "Barterstamp",
  /// "CollectEvent", or empty.
  static std::string FindTransitionScene(const std::string& categoryCd);
  static bool IsIgnored(const std::string& categoryCd);
  /// Filter keys in the picker's order; "all" and "other" included.
  static const std::vector<std::string>& FilterKeys();
  static std::string FilterLabelKey(const std::string& filterKey);
  static bool IsInFilter(const std::string& filterKey, const std::string& categoryCd);
};

struct UserItem;

/// The player's values as the item box needs them.
struct ItemBoxStatus {
  /// `eventStatus` empty builds one without event data.
  static ItemBoxStatus FromJson(const JsonObject& status, int64_t timestamp,
                                const JsonObject& eventStatus = {});

  /// The event values of `earlier`, for a status read without them.
  ItemBoxStatus WithEventValuesOf(const ItemBoxStatus& earlier) const;
  /// The values that a use of the item starts from: an event's item counts the parameter of its
  /// own event, which its use raises.
  shop::UserStatus ValuesFor(const UserItem& item) const;

  shop::UserStatus values;
  /// Left, center, right; an empty code for an empty slot.
  std::array<std::string, 3> CardCdList;
};

/// A held item as its row shows it.
struct UserItem {
  static constexpr int64_t StoryStatusInProgress = 2;

  UserItem(const JsonObject& row, const Item& master, const ItemBoxStatus& status);

  std::string ItemName;
  std::string ItemCd;
  int64_t ItemCount = 0;
  std::string Description;
  std::string CategoryCd;
  float ItemEffect = 0;
  int64_t UseLimit = 0;
  int64_t UseStart = 0;
  int64_t UseEnd = 0;
  std::string EventCd;
  std::vector<std::string> Attentions;
  std::vector<std::string> ItemEffectTarget;
  float Height = ItemBoxConfig::StandardCellHight;
  bool IsTransition = false;
  bool IsDisabled = false;

 private:
  void Disable(const char* attentionKey);
};

/// Whether the item may be listed at `timestamp`: its end counts as inside.
bool WithinThePeriodCheck(const Item& item, int64_t timestamp);

/// The listed items of "item/list", the last row first. Rows of a code that the master lacks, or
/// gives twice, are left out with a warning.
std::vector<UserItem> ListItems(const JsonObject& itemList, const std::map<std::string, Item>& mst,
                                const ItemBoxStatus& status);

/// The item master by code; a code given twice is kept once, with a warning.
std::map<std::string, Item> KeyItems(const std::vector<JsonObject>& rows);

/// How many one use may spend: the held count, bounded for a love item by the room below the
/// love caps. An effect of 0 sets no such bound.
int64_t ConsumeBound(const UserItem& item, const ItemBoxStatus& status);

ListFilter<UserItem> MakeItemFilter(const std::string& filterKey);

/// A held card.
struct UserCard {
  static constexpr float Height = 205;

  UserCard(const JsonObject& row, const document::Card& master);

  std::string CardCd;
  std::string Name;
  std::string GetSituation;
  float Rarity = 0;
  std::string CharaCd;
  float Parameter = 0;
  bool AnimationFlg = false;
  int64_t OpenedAt = 0;
};

std::map<std::string, document::Card> KeyCards(const std::vector<JsonObject>& rows);
/// The held cards of "card/list" ("count" above 0), in the server's order.
std::vector<UserCard> ListCards(const JsonObject& cardList,
                                const std::map<std::string, document::Card>& mst);

/// The sorts in the picker's order, each stable.
const std::vector<ListOrder<UserCard>>& CardSorts();
/// "0" keeps every card.
ListFilter<UserCard> MakeCardFilter(const std::string& charaCd);
/// The keepers of the held cards, first seen first, then "0".
std::vector<std::string> ListCardCharas(const std::vector<UserCard>& cards);

/// "left", "center" or "right" for slot 0, 1, 2; empty outside.
std::string GetPositionString(int slot);

}  // namespace meridian::itembox
