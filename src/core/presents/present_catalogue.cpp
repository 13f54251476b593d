/*
 * Joins the present master with the item, card and avatar masters to tell what a present holds.
 * Add files the rows of a reply under their codes, and the lookups then work on those tables
 * alone. A present leads to its goods through the item code, while names and stars are found by
 * the goods' own code. Lookups that miss answer with an empty value or 0 instead of failing, so
 * captions can be built before every master is there.
 */
#include "core/presents/present_catalogue.h"

#include "foundation/log.h"
#include "foundation/text/format.h"
#include "foundation/text/game_formats.h"
#include "ui/localize.h"

namespace meridian {
namespace {

// How to read one kind's master: the action that carries it, the field with the goods' own code
// and the field with the name. Cards keep their name under "name", the other two under
// "item_name".
struct MasterKeys {
  const char* action;
  const char* targetCode;
  const char* name;
};

const std::map<BonusItemKind, MasterKeys> kMasters = {
    {BonusItemKind::Item, {"item/mst", "item_cd", "item_name"}},
    {BonusItemKind::Card, {"card/mst", "card_cd", "name"}},
    {BonusItemKind::Avatar, {"avatar/mst", "avatar_item_cd", "item_name"}},
};

}  // namespace

const char* PresentCatalogue::GetAction(BonusItemKind kind) {
  // kMasters has no entry for Unknown, so without this swap `at` would throw.
  return kMasters.at(kind == BonusItemKind::Unknown ? BonusItemKind::Item : kind).action;
}

std::string PresentCatalogue::Caption(CaptionStyle style, const std::string& name, int count,
                                      int rarity) {
  switch (style) {
    case CaptionStyle::RarityFirst: {
      const std::string line =
          count >= 2 ? Format("{0} {1} {2}", name, Localize("PLUS_STRING"), formats::Amount(count))
                     : name;
      // A rarity below 1 still yields the line break, which keeps the name on the second line:
      // "Rose" with count 1 gives "\nRose", and with rarity 4 "★4\nRose".
      return rarity < 1 ? "\n" + line : Format("★{0}\n{1}", rarity, line);
    }
    case CaptionStyle::NameFirst:
    case CaptionStyle::NameFirstTight: {
      std::string line = name;
      if (count >= 2) {
        // In the tight style "Rose" with count 3 and rarity 2 ends as "Rose×3\n★2"; with count 1
        // and rarity 0 it is just "Rose".
        line = style == CaptionStyle::NameFirst ? formats::Quantity(name, count)
                                                : name + "×" + std::to_string(count);
      }
      return rarity < 1 ? line : Format("{0}\n★{1}", line, rarity);
    }
  }
  return name;
}

// Each action found replaces what was held for it, and the others stay as they were, so one
// catalogue can be filled from several replies.
void PresentCatalogue::Add(const Response& master) {
  if (master.FindData(kPresentAction)) _presents = master.GetObject(kPresentAction);
  if (master.FindData(kLetterAction)) _letters = KeyRows(master.GetRows(kLetterAction), "cd");
  if (master.FindData(kSpecialStoryAction)) _specialStories = master.GetRows(kSpecialStoryAction);
  if (master.FindData(kCharaAction)) _charas = master.GetRows(kCharaAction);
  for (const auto& [kind, keys] : kMasters) {
    if (!master.FindData(keys.action)) continue;
    const auto rows = master.GetRows(keys.action);
    // The same rows are indexed twice: Find arrives with a present's "item_cd", GetName and
    // GetRarity with the goods' own code. For items both fields are "item_cd", so the two tables
    // agree.
    _masters[kind] = {KeyRows(rows, "item_cd"), KeyRows(rows, keys.targetCode)};
  }
}

Option<PresentItem> PresentCatalogue::FindPresent(const std::string& presentCode) const {
  return _presents.GetAsDictionaryOption(presentCode).Map(PresentItem::Create);
}

BonusItemKind PresentCatalogue::GetKind(const std::string& presentCode) const {
  return KindFromString(_presents.GetAsDictionary(presentCode).GetAsString("type"));
}

Option<BonusItem> PresentCatalogue::Find(const std::string& presentCode) const {
  const auto present = FindPresent(presentCode);
  const auto master = _masters.find(GetKind(presentCode));
  Option<JsonObject> row;
  // A missing present has the kind Unknown, which _masters never holds, so `present` is
  // dereferenced only when it exists. A master that has not been added ends in the same warning
  // below.
  if (master != _masters.end()) row = GetOption(master->second.byItemCode, present->ItemCode);
  if (!row) {
    LogWarning("The masters do not explain the present '{}'", presentCode);
    return {};
  }

  const MasterKeys& keys = kMasters.at(master->first);
  BonusItem item;
  item.Kind = master->first;
  // Here the present's item code turns into the goods' own: for a card, the row found by "item_cd"
  // supplies its "card_cd", which GetName and GetRarity accept.
  item.TargetCode = row->GetAsString(keys.targetCode);
  item.Qt = present->ItemCount;
  item.Name = row->GetAsString(keys.name);
  return item;
}

std::string PresentCatalogue::GetName(BonusItemKind kind, const std::string& targetCode) const {
  const auto master = _masters.find(kind);
  if (master == _masters.end()) return "";
  const auto row = GetOption(master->second.byTargetCode, targetCode);
  return row ? row->GetAsString(kMasters.at(kind).name) : "";
}

int PresentCatalogue::GetRarity(BonusItemKind kind, const std::string& targetCode) const {
  // Items leave before the lookup, so a "rarity" field in their rows would have no effect.
  if (kind != BonusItemKind::Card && kind != BonusItemKind::Avatar) return 0;
  const auto master = _masters.find(kind);
  if (master == _masters.end()) return 0;
  const auto row = GetOption(master->second.byTargetCode, targetCode);
  return row ? row->GetAsInt("rarity") : 0;
}

int PresentCatalogue::GetCount(const std::string& presentCode) const {
  return _presents.GetAsDictionary(presentCode).GetAsInt("item_count");
}

std::string PresentCatalogue::GetRarityCaption(BonusItemKind kind, const std::string& targetCode,
                                               const std::string& presentCode) const {
  return GetCaption(CaptionStyle::RarityFirst, kind, targetCode, presentCode);
}

std::string PresentCatalogue::GetCaption(CaptionStyle style, BonusItemKind kind,
                                         const std::string& targetCode,
                                         const std::string& presentCode) const {
  // The count comes from the present and the rest from the goods, so both codes must belong
  // together; nothing here checks that they do.
  return Caption(style, GetName(kind, targetCode), GetCount(presentCode),
                 GetRarity(kind, targetCode));
}

std::string PresentCatalogue::GetLetterName(const std::string& letterCode) const {
  const auto row = GetOption(_letters, letterCode);
  return row ? row->GetAsString("title") : "";
}

std::string PresentCatalogue::GetSpecialStoryName(const std::string& specialStoryCode) const {
  return FindRow(_specialStories, "special_story_cd", specialStoryCode).GetAsString("title");
}

std::string PresentCatalogue::GetSpecialStoryChara(const std::string& specialStoryCode) const {
  std::string chara;
  // The loop runs on after a match because the last record counts: with "s1" listed first for "a"
  // and then for "b", the answer is "b". GetSpecialStoryName takes the first record instead.
  for (const JsonObject& story : _specialStories) {
    if (story.GetAsString("special_story_cd") == specialStoryCode) {
      chara = story.GetAsString("chara_cd");
    }
  }
  return chara;
}

}  // namespace meridian
