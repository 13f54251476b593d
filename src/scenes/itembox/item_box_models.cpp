/*
 * Turns the server's status, item and card replies, joined with the master tables, into the rows
 * the scene shows, together with the choices for filtering and sorting them. The masters are first
 * indexed by code, the status is read next, and the lists are built last, since building a row
 * looks up its master and, for an item, needs the status. An item's category code drives most
 * decisions: its filter group, the scene it leads to and the checks that can disable it. A row
 * fixes its disabled state, attentions and height on construction, so a changed status needs a
 * newly built item list.
 */
#include "scenes/itembox/item_box_models.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "foundation/log.h"
#include "foundation/text/date_time.h"
#include "scenes/shop/item_shop/item_shop_models.h"
#include "ui/localize.h"

namespace meridian::itembox {
namespace {

// The "entry_at" of an event that the player has not entered.
constexpr int64_t kNotEntered = -1;
// Both the keys of "card_list" in the status and the names of the slots; the index is the slot
// number. FromJson reads one entry for each element of CardCdList, so the two must keep the same
// length and order.
constexpr const char* kPositions[] = {"left", "center", "right"};

struct FilterGroup {
  std::string key;
  std::string labelKey;
  std::vector<std::string> categories;
};

/// In the picker's order; "all" and "other" have no categories of their own.
const std::vector<FilterGroup>& GetFilterGroups() {
  static const std::vector<FilterGroup> kGroups{
      {"all", "ITEM_FILTER_CATEGORY_ALL", {}},
      {"story",
       "ITEM_FILTER_CATEGORY_STORY",
       {"nml_001", "nml_013", "nml_005", "nml_006", "nml_007"}},
      {"minigame", "ITEM_FILTER_CATEGORY_MINIGAME", {"nml_002", "nml_003"}},
      {"gacha", "ITEM_FILTER_CATEGORY_GACHA", {"nml_009", "nml_010"}},
      {"other", "ITEM_FILTER_CATEGORY_OTHER", {}},
  };
  return kGroups;
}

// Makes "other" the complement of the named groups: a category added to a group leaves "other" by
// itself. For example nml_011 is in no group, so it is found under "other" even though it leads to
// GachaTop.
bool IsGrouped(const std::string& categoryCd) {
  return std::ranges::any_of(GetFilterGroups(), [&](const FilterGroup& group) {
    return std::ranges::count(group.categories, categoryCd) > 0;
  });
}

bool Targets(const UserItem& item, const char* field) {
  return std::ranges::count(item.ItemEffectTarget, field) > 0;
}

// Indexes master rows by the member that `code` points to. emplace does not overwrite, so on a
// repeated code the first row stays and the later one is only logged.
template <class Model>
std::map<std::string, Model> KeyBy(const std::vector<JsonObject>& rows, const char* master,
                                   std::string Model::* code) {
  std::map<std::string, Model> models;
  for (const JsonObject& row : rows) {
    Model model(row);
    if (!models.emplace(model.*code, model).second) {
      LogWarning("{} gives {} twice; the first is kept", master, model.*code);
    }
  }
  return models;
}

}  // namespace

// A null result is what makes the UserItem constructor set IsTransition, so the scene lookup has
// to come before the shop's table.
const std::vector<std::string>* ItemBoxConfig::FindEffectTargets(const std::string& categoryCd) {
  // The story ticket and the gacha medal are counted by the shops, but spent elsewhere here.
  if (!FindTransitionScene(categoryCd).empty()) return nullptr;
  return shop::item_shop::ItemShopConfig::FindEffectTargets(categoryCd);
}

// The first entry that holds the category wins; a category in none of them gives an empty string,
// which FindEffectTargets takes as "not spent elsewhere".
std::string ItemBoxConfig::FindTransitionScene(const std::string& categoryCd) {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> kScenes{
      {"StoryList", {"nml_001", "nml_013"}},
      {"GachaTop", {"nml_010", "nml_011"}},
      {"Barterstamp", {"nml_009"}},
      {"CollectEvent", {CategoryCdCollectEventCollectItem}},
  };
  for (const auto& [scene, categories] : kScenes) {
    if (std::ranges::count(categories, categoryCd) > 0) return scene;
  }
  return {};
}

bool ItemBoxConfig::IsIgnored(const std::string& categoryCd) { return categoryCd == "cex_001"; }

const std::vector<std::string>& ItemBoxConfig::FilterKeys() {
  // Built once from the groups, so the keys cannot drift from the labels and categories.
  static const std::vector<std::string> kKeys = [] {
    std::vector<std::string> keys;
    for (const FilterGroup& group : GetFilterGroups()) keys.push_back(group.key);
    return keys;
  }();
  return kKeys;
}

std::string ItemBoxConfig::FilterLabelKey(const std::string& filterKey) {
  const auto group = std::ranges::find(GetFilterGroups(), filterKey, &FilterGroup::key);
  return group == GetFilterGroups().end() ? std::string() : group->labelKey;
}

// "all" and "other" are answered before the lookup because their category lists are empty and
// would match nothing. An unknown key matches no category.
bool ItemBoxConfig::IsInFilter(const std::string& filterKey, const std::string& categoryCd) {
  if (filterKey == "all") return true;
  if (filterKey == "other") return !IsGrouped(categoryCd);
  const auto group = std::ranges::find(GetFilterGroups(), filterKey, &FilterGroup::key);
  return group != GetFilterGroups().end() && std::ranges::count(group->categories, categoryCd) > 0;
}

ItemBoxStatus ItemBoxStatus::FromJson(const JsonObject& status, int64_t timestamp,
                                      const JsonObject& eventStatus) {
  ItemBoxStatus result{shop::UserStatus::FromJson(status, timestamp, eventStatus), {}};
  // The last event that the player has entered gives the parameter.
  result.values.scenarioEventParameter = 0;
  // Each entered event overwrites the one before. With parameters 30, 10 and 50, where the second
  // event has an "entry_at" of -1, the result is 50; if none is entered it stays 0.
  for (const JsonObject& event : result.values.scenarioStatus) {
    if (event.GetAsLong("entry_at") != kNotEntered) {
      result.values.scenarioEventParameter = event.GetAsLong("event_parameter");
    }
  }
  const JsonObject slots = status.GetAsDictionary("card_list");
  for (size_t i = 0; i < result.CardCdList.size(); ++i) {
    result.CardCdList[i] = slots.GetAsString(kPositions[i]);
  }
  return result;
}

// Works on a copy: the timestamp, the points and the card slots stay those of the newer status,
// and just the three event values come from the earlier one.
ItemBoxStatus ItemBoxStatus::WithEventValuesOf(const ItemBoxStatus& earlier) const {
  ItemBoxStatus status = *this;
  status.values.scenarioStatus = earlier.values.scenarioStatus;
  status.values.scenarioEventParameter = earlier.values.scenarioEventParameter;
  status.values.collectItemParameter = earlier.values.collectItemParameter;
  return status;
}

// The shared status holds the parameter of the last entered event, which may not be the event of
// this item, so the copy gets the one looked up by EventCd.
shop::UserStatus ItemBoxStatus::ValuesFor(const UserItem& item) const {
  shop::UserStatus forItem = values;
  forItem.scenarioEventParameter = values.GetEnteredScenarioEventParameter(item.EventCd);
  return forItem;
}

namespace {

/// Whether the event whose goods an item is runs still, among the events that the status lists;
/// an item that names none is anyone's.
bool IsRunning(const shop::UserStatus& values, const std::string& eventCd) {
  return eventCd.empty() ||
         std::ranges::any_of(values.scenarioStatus, [&](const JsonObject& event) {
           return event.GetAsString("event_cd") == eventCd;
         });
}

}  // namespace

// A UseEnd of 0 means no end. The constructor of UserItem compares the end with >=, so at a
// timestamp equal to UseEnd the item is still listed, but disabled.
bool WithinThePeriodCheck(const Item& item, int64_t timestamp) {
  return item.UseStart <= timestamp && (item.UseEnd == 0 || timestamp <= item.UseEnd);
}

// The code and the count come from the held row, the rest from the master. The checks form one
// chain, so at most one reason disables the item, and their order decides which reason is shown.
UserItem::UserItem(const JsonObject& row, const Item& master, const ItemBoxStatus& status)
    : ItemName(master.ItemName),
      ItemCd(row.GetAsString("item_cd")),
      ItemCount(row.GetAsLong("item_count")),
      Description(master.Description),
      CategoryCd(master.CategoryCd),
      ItemEffect(master.ItemEffect),
      UseLimit(master.UseLimit),
      UseStart(master.UseStart),
      UseEnd(master.UseEnd),
      EventCd(master.EventCd) {
  const auto* targets = ItemBoxConfig::FindEffectTargets(CategoryCd);
  IsTransition = targets == nullptr;
  // A transition item keeps an empty target list, so the stamina and love checks below cannot
  // disable it; the period, event and story checks still can.
  if (targets) ItemEffectTarget = *targets;
  const bool isStory = ItemBoxConfig::IsInFilter("story", CategoryCd);
  const shop::UserStatus& values = status.values;
  const int64_t now = values.timestamp;

  if (now < UseStart || (UseEnd != 0 && now >= UseEnd)) {
    Disable("ATTENTION_USAGE_START_DATE");
  } else {
    // Adds the end date without disabling, so a usable item can carry one attention and a disabled
    // one two, with the date first.
    if (UseEnd > 0) {
      const DateTime end = UnixTime::FromUnixTime(UseEnd);
      Attentions.push_back(
          Localize("ATTENTION_USAGE_DURATION", end.Month(), end.Day(), end.Hour(), end.Minute()));
    }
    if (CategoryCd == ItemBoxConfig::CategoryCdScenarioEventParameterItem &&
        (!values.IsEntryScenarioEvent() || !IsRunning(values, EventCd))) {
      Disable("ATTENTION_EVENT_CLOSED");
    } else if (Targets(*this, "staminaPoint") &&
               values.staminaPoint >= ItemBoxConfig::MAX_STAMINA_POINT) {
      Disable("ATTENTION_STAMINA_POINT_MAX");
    } else if (isStory && values.storyStatus != StoryStatusInProgress) {
      // The story group also holds nml_005 to nml_007, so for these a story that is not in
      // progress is reported before a full love value.
      Disable("ATTENTION_STORY_NOT_IN_PROGRESS");
    } else if ((Targets(*this, "lovePA") && values.lovePA >= ItemBoxConfig::MAX_LOVE_A_POINT) ||
               (Targets(*this, "lovePB") && values.lovePB >= ItemBoxConfig::MAX_LOVE_B_POINT)) {
      // One full value is enough: an item that raises both is disabled at lovePA 100 even if
      // lovePB is 40. ConsumeBound agrees, as its bound is then 0.
      Disable("ATTENTION_MAX_LOVE_RATING");
    }
  }
  // Has to follow every check, since it counts the attentions: none keeps 205, one gives 225 + 25
  // = 250, two give 275.
  if (!Attentions.empty()) {
    Height = ItemBoxConfig::AttentionCellHight +
             ItemBoxConfig::AttentionCellLineHight * static_cast<float>(Attentions.size());
  }
}

void UserItem::Disable(const char* attentionKey) {
  IsDisabled = true;
  Attentions.push_back(Localize(attentionKey));
}

std::map<std::string, Item> KeyItems(const std::vector<JsonObject>& rows) {
  return KeyBy(rows, "item/mst", &Item::ItemCd);
}

std::vector<UserItem> ListItems(const JsonObject& itemList, const std::map<std::string, Item>& mst,
                                const ItemBoxStatus& status) {
  std::vector<UserItem> items;
  std::set<std::string> seen;
  for (const JsonObject& row : itemList.GetAsArray<JsonObject>("item_list")) {
    const std::string code = row.GetAsString("item_cd");
    const auto master = mst.find(code);
    if (master == mst.end()) {
      LogWarning("item/mst has no item {}; its row is left out", code);
      continue;
    }
    // The code is recorded before the category and period checks, so a repeated row is logged even
    // when the first one is then left out by them.
    if (!seen.insert(code).second) {
      LogWarning("item/list gives {} twice; the first is kept", code);
      continue;
    }
    if (ItemBoxConfig::IsIgnored(master->second.CategoryCd)) continue;
    if (!WithinThePeriodCheck(master->second, status.values.timestamp)) continue;
    items.emplace_back(row, master->second, status);
  }
  // Reversed after the duplicates are dropped, so the row kept is the first in the server's order,
  // not the first in the shown one.
  std::ranges::reverse(items);
  return items;
}

// The smallest of the held count, the room below each targeted love cap divided by the effect, and
// UseLimit. With 10 held, an effect of 15 and lovePA at 50, the room allows 50 / 15 = 3.33, cut to
// 3, so no use is counted that would pass the cap.
int64_t ConsumeBound(const UserItem& item, const ItemBoxStatus& status) {
  float bound = static_cast<float>(item.ItemCount);
  const bool isLove =
      item.CategoryCd == "nml_005" || item.CategoryCd == "nml_006" || item.CategoryCd == "nml_007";
  // The test for a positive effect also keeps the divisions below from dividing by zero.
  if (isLove && item.ItemEffect > 0) {
    const shop::UserStatus& values = status.values;
    if (Targets(item, "lovePA")) {
      bound = std::min(bound, (ItemBoxConfig::MAX_LOVE_A_POINT - values.lovePA) / item.ItemEffect);
    }
    if (Targets(item, "lovePB")) {
      bound = std::min(bound, (ItemBoxConfig::MAX_LOVE_B_POINT - values.lovePB) / item.ItemEffect);
    }
  }
  // A love value above its cap makes the bound negative; it is raised to 0 before the fraction is
  // cut off.
  const int64_t count = static_cast<int64_t>(std::trunc(std::max(bound, 0.0f)));
  // A UseLimit of 0 or less gives 0, and the upper end keeps the result within a 32-bit integer.
  const int64_t limit = std::clamp<int64_t>(item.UseLimit, 0, std::numeric_limits<int32_t>::max());
  return std::min(limit, count);
}

// The key is captured by value because the predicate outlives this call. "all" carries an empty
// predicate instead of one that accepts everything.
ListFilter<UserItem> MakeItemFilter(const std::string& filterKey) {
  if (filterKey == "all") return {ItemBoxConfig::FilterLabelKey(filterKey), {}};
  return {ItemBoxConfig::FilterLabelKey(filterKey), [filterKey](const UserItem& item) {
            return ItemBoxConfig::IsInFilter(filterKey, item.CategoryCd);
          }};
}

UserCard::UserCard(const JsonObject& row, const document::Card& master)
    : CardCd(row.GetAsString("card_cd")),
      Name(master.CardName),
      GetSituation(master.GetSituation),
      Rarity(master.Rarity),
      CharaCd(master.CharaCode),
      Parameter(master.Parameter),
      AnimationFlg(master.AnimationFlg),
      OpenedAt(row.GetAsLong("opened_at")) {}

std::map<std::string, document::Card> KeyCards(const std::vector<JsonObject>& rows) {
  return KeyBy(rows, "card/mst", &document::Card::CardCode);
}

std::vector<UserCard> ListCards(const JsonObject& cardList,
                                const std::map<std::string, document::Card>& mst) {
  std::vector<UserCard> cards;
  std::set<std::string> seen;
  for (const JsonObject& row : cardList.GetAsArray<JsonObject>("cards")) {
    // Rows without a held copy are skipped before the code is recorded, so they cause no warning
    // and do not block a later row of the same code with a positive count.
    if (row.GetAsLong("count") <= 0) continue;
    const std::string code = row.GetAsString("card_cd");
    const auto master = mst.find(code);
    if (master == mst.end()) {
      LogWarning("card/mst has no card {}; its row is left out", code);
      continue;
    }
    if (!seen.insert(code).second) {
      LogWarning("card/list gives {} twice; the first is kept", code);
      continue;
    }
    cards.emplace_back(row, master->second);
  }
  return cards;
}

// The comparisons are strict, so equal cards compare as neither before the other and a stable sort
// leaves them in their earlier order.
const std::vector<ListOrder<UserCard>>& CardSorts() {
  static const std::vector<ListOrder<UserCard>> kSorts{
      {"CARD_SORT_CATEGORY_OPENED_AT_DESC",
       [](const UserCard& a, const UserCard& b) { return a.OpenedAt > b.OpenedAt; }},
      {"CARD_SORT_CATEGORY_OPENED_AT_ASC",
       [](const UserCard& a, const UserCard& b) { return a.OpenedAt < b.OpenedAt; }},
      {"CARD_SORT_CATEGORY_RARITY_DESC",
       [](const UserCard& a, const UserCard& b) { return a.Rarity > b.Rarity; }},
      {"CARD_SORT_CATEGORY_RARITY_ASC",
       [](const UserCard& a, const UserCard& b) { return a.Rarity < b.Rarity; }},
      {"CARD_SORT_CATEGORY_PARAMETER_DESC",
       [](const UserCard& a, const UserCard& b) { return a.Parameter > b.Parameter; }},
      {"CARD_SORT_CATEGORY_PARAMETER_ASC",
       [](const UserCard& a, const UserCard& b) { return a.Parameter < b.Parameter; }},
  };
  return kSorts;
}

// "0" is reserved for "no keeper chosen" and must match the entry that ListCardCharas appends and
// the initial FilterValue of the card list. For a keeper the label is the bare code, not a text
// key.
ListFilter<UserCard> MakeCardFilter(const std::string& charaCd) {
  if (charaCd == "0") return {"FILTER_ALL", {}};
  return {charaCd, [charaCd](const UserCard& card) { return card.CharaCd == charaCd; }};
}

// The linear search keeps the order of first appearance, which a set would lose. Without cards the
// result is just "0".
std::vector<std::string> ListCardCharas(const std::vector<UserCard>& cards) {
  std::vector<std::string> charas;
  for (const UserCard& card : cards) {
    if (std::ranges::count(charas, card.CharaCd) == 0) charas.push_back(card.CharaCd);
  }
  charas.push_back("0");
  return charas;
}

std::string GetPositionString(int slot) {
  if (slot < 0 || slot >= static_cast<int>(std::size(kPositions))) return {};
  return kPositions[slot];
}

}  // namespace meridian::itembox
