/*
 * Declares components that fetch master tables and then answer lookups from memory. A caller
 * starts `Request`, waits for its routine and then reads; the lookups are const and send nothing
 * themselves. `BonusItemMaster` must be told its kinds before the request, and `PresentMaster`
 * takes the codes to resolve with it, while the others need no arguments.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/presents/present_catalogue.h"
#include "scenes/itembox/item.h"
#include "scenes/story/result/story_special_result.h"
#include "story/content/requests/request_component.h"

// The masters that name a ticket's rewards. Before a reply, every lookup finds nothing.
namespace meridian::story {

/// The names of items, cards and avatar items, of the kinds that were added.
class BonusItemMaster : public RequestComponent {
 public:
  static void Describe(Schema<BonusItemMaster>&) {}

  // Call it before `Request`: a kind added once `Load` has built its actions waits for the next
  // request.
  void Add(BonusItemKind kind);
  RoutineHandle Request() { return Run(Load()); }
  std::string GetName(BonusItemKind kind, const std::string& code) const {
    return _catalogue.GetName(kind, code);
  }

 private:
  Task<bool> Load();

  // Free of duplicates, and kept after a load, so a repeated request asks for the same kinds
  // again.
  std::vector<BonusItemKind> _kinds;
  PresentCatalogue _catalogue;
};

// Joins the item table with the presents, so that a present's code can be turned into a full item
// row.
class ItemMaster : public RequestComponent {
 public:
  static void Describe(Schema<ItemMaster>&) {}

  RoutineHandle Request() { return Run(Load()); }
  const std::vector<itembox::Item>& GetResult() const { return _result; }
  /// The present's item, and how many of it.
  Option<std::pair<itembox::Item, int>> FindByPresentItemCode(
      const std::string& presentItemCode) const;

 private:
  Task<bool> Load();

  std::vector<itembox::Item> _result;
  PresentCatalogue _presentItems;
};

/// Resolves some presents, asking only for the masters that they need.
class PresentMaster : public RequestComponent {
 public:
  static void Describe(Schema<PresentMaster>&) {}

  RoutineHandle Request(std::vector<std::string> presentCodes);
  // Knows only codes given to the last request; another present gives an empty option even if it
  // exists in the master.
  Option<BonusItem> FindBonusItem(const std::string& presentItemCode) const {
    return GetOption(_bonusItems, presentItemCode);
  }

 private:
  Task<bool> Load(std::vector<std::string> presentCodes);

  std::map<std::string, BonusItem> _bonusItems;
};

// Keeps the rows as plain JSON by still code, so callers read the fields they need themselves.
class StillMaster : public RequestComponent {
 public:
  static constexpr char StillMasterAction[] = "still/mst";

  static void Describe(Schema<StillMaster>&) {}

  RoutineHandle Request() { return Run(Load()); }
  Option<JsonObject> Find(const std::string& stillCode) const {
    return GetOption(_result, stillCode);
  }

 private:
  Task<bool> Load();

  RowsByCode _result;
};

// Finds a special story by its ticket. The presents come in the same reply, so the `PresentCode`
// of a found story can go straight to `FindPresent`.
class StorySpecial : public RequestComponent {
 public:
  static constexpr char StorySpecialAction[] = "story/special";

  static void Describe(Schema<StorySpecial>&) {}

  RoutineHandle Request() { return Run(Load()); }
  Option<StorySpecialResult> Find(const std::string& ticketCode) const {
    // The map holds raw rows, so each call converts the row anew and returns a value of its own.
    return GetOption(_storySpecialResult, ticketCode).Map(StorySpecialResult::Create);
  }
  Option<PresentItem> FindPresent(const std::string& presentCode) const {
    return _presentMasterResult.FindPresent(presentCode);
  }

 private:
  Task<bool> Load();

  RowsByCode _storySpecialResult;
  PresentCatalogue _presentMasterResult;
};

}  // namespace meridian::story
