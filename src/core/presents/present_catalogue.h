#pragma once

#include <map>
#include <string>

#include "core/presents/bonus_item.h"
#include "foundation/json/json_rows.h"
#include "net/response.h"

namespace meridian {

/// Tells what a present holds and what that is called.
///
///     PresentCatalogue catalogue(masterReply);
///     if (const auto item = catalogue.Find(presentCode)) _pictures.Show(_icon, *item);
class PresentCatalogue {
 public:
  /// How a name, a count and the stars make one caption.
  enum class CaptionStyle {
    /// "★r" then "name PLUS n"; an item's first line is empty.
    RarityFirst,
    /// "name × n" then "★r"; a single line without stars.
    NameFirst,
    /// "name×n" then "★r", for narrow cells.
    NameFirstTight,
  };

  static constexpr char kPresentAction[] = "present/mst";
  static constexpr char kLetterAction[] = "letter/mst";
  static constexpr char kSpecialStoryAction[] = "story/special";
  static constexpr char kCharaAction[] = "chara/mst";
  /// A caption in `style`; the count shows from 2.
  static std::string Caption(CaptionStyle style, const std::string& name, int count, int rarity);
  /// The master that names things of this kind; that of items for an unknown kind.
  static const char* GetAction(BonusItemKind kind);

  PresentCatalogue() = default;
  explicit PresentCatalogue(const Response& master) { Add(master); }
  /// Takes whichever of "present/mst", "item/mst", "card/mst", "avatar/mst", "letter/mst",
  /// "story/special" and "chara/mst" the reply has.
  void Add(const Response& master);

  Option<PresentItem> FindPresent(const std::string& presentCode) const;
  /// `Unknown` too when there is no such present.
  BonusItemKind GetKind(const std::string& presentCode) const;
  /// With its name. Empty, with a warning, when the masters do not explain the present.
  Option<BonusItem> Find(const std::string& presentCode) const;
  /// By the code of the item, card or avatar item itself. Empty when there is none.
  std::string GetName(BonusItemKind kind, const std::string& targetCode) const;
  /// The stars of a card or avatar item; 0 for items and for what the masters do not hold.
  int GetRarity(BonusItemKind kind, const std::string& targetCode) const;
  /// The "item_count" of the present; 0 when there is no such present.
  int GetCount(const std::string& presentCode) const;
  /// Two lines: the stars, or nothing for an item, then the name with its count when above 1.
  std::string GetRarityCaption(BonusItemKind kind, const std::string& targetCode,
                               const std::string& presentCode) const;
  std::string GetCaption(CaptionStyle style, BonusItemKind kind, const std::string& targetCode,
                         const std::string& presentCode) const;

  /// Empty when the masters have no such letter or story. Of repeated codes the first wins.
  std::string GetLetterName(const std::string& letterCode) const;
  std::string GetSpecialStoryName(const std::string& specialStoryCode) const;
  /// The character of the story's thumbnail: that of the last record with the code.
  std::string GetSpecialStoryChara(const std::string& specialStoryCode) const;
  /// The rows of "chara/mst", in order.
  const std::vector<JsonObject>& GetCharas() const { return _charas; }

 private:
  struct Master {
    RowsByCode byItemCode;
    RowsByCode byTargetCode;
  };

  JsonObject _presents;
  std::map<BonusItemKind, Master> _masters;
  RowsByCode _letters;
  std::vector<JsonObject> _specialStories;
  std::vector<JsonObject> _charas;
};

}  // namespace meridian
