/*
 * Loads master tables through `RequestMaster` and keeps them in forms that answer lookups by code.
 * A missing reply makes a load return false, and what earlier loads stored then stays, except in
 * `PresentMaster`, which empties its map first. `PresentMaster` also works in two rounds, because
 * the kinds it must ask for are known only once the presents have arrived.
 */
#include "scenes/story/requests/reward_masters.h"

#include <algorithm>

#include "foundation/sequences.h"
#include "net/request.h"
#include "platform/scene/templates/schema.h"

namespace meridian::story {
namespace {

RequestParam WithoutParameters(const char* action) { return RequestParam::WithNullData(action); }

// Asks for a kind's master once at most, however many presents are of that kind: two cards and one
// item give two actions, the item's first.
RequestParams CreateConcreteItemRequest(const PresentCatalogue& catalogue,
                                        const std::vector<std::string>& presentCodes) {
  RequestParams actions;
  for (const auto kind : {BonusItemKind::Item, BonusItemKind::Avatar, BonusItemKind::Card}) {
    const auto isOfKind = [&](const std::string& code) { return catalogue.GetKind(code) == kind; };
    if (std::ranges::any_of(presentCodes, isOfKind)) {
      actions.push_back(WithoutParameters(PresentCatalogue::GetAction(kind)));
    }
  }
  return actions;
}

}  // namespace

// Kinds accumulate over calls, and adding one twice has no effect, so its master isn't requested
// twice.
void BonusItemMaster::Add(BonusItemKind kind) {
  if (std::ranges::count(_kinds, kind) == 0) _kinds.push_back(kind);
}

Task<bool> BonusItemMaster::Load() {
  // With no kinds there is nothing to ask for, so the load succeeds without a request.
  if (_kinds.empty()) co_return true;
  RequestParams actions;
  for (const BonusItemKind kind : _kinds) actions.emplace_back(PresentCatalogue::GetAction(kind));
  const auto reply = co_await RequestMaster(this, actions);
  if (reply) _catalogue = PresentCatalogue(*reply);
  co_return reply.NonEmpty();
}

Task<bool> ItemMaster::Load() {
  const char* itemAction = PresentCatalogue::GetAction(BonusItemKind::Item);
  const auto reply = co_await RequestMaster(this, {itemAction, PresentCatalogue::kPresentAction});
  // This check comes before either field is changed, so `_result` and `_presentItems` are from the
  // same reply.
  if (!reply || !reply->GetData(itemAction).IsArray()) co_return false;
  const auto rows = reply->GetRows(itemAction);
  _result = std::vector<itembox::Item>(rows.begin(), rows.end());
  _presentItems = PresentCatalogue(*reply);
  co_return true;
}

// The present's code leads to an item code and a count, and the item code leads to the row. A miss
// at either step gives an empty option. The pair holds a copy of the row, so it stays valid after
// a later load.
Option<std::pair<itembox::Item, int>> ItemMaster::FindByPresentItemCode(
    const std::string& presentItemCode) const {
  const auto present = _presentItems.FindPresent(presentItemCode);
  if (!present) return {};
  const auto* item = FindBy(_result, &itembox::Item::ItemCd, present->ItemCode);
  if (!item) return {};
  return std::pair(*item, present->ItemCount);
}

RoutineHandle PresentMaster::Request(std::vector<std::string> presentCodes) {
  Abandon();
  return Run(Load(std::move(presentCodes)));
}

// The codes are taken by value because the loop at the end reads them after the waits, when a
// reference to the caller's list could dangle.
Task<bool> PresentMaster::Load(std::vector<std::string> presentCodes) {
  // Cleared before the first request, so that a failure in either round doesn't leave the items of
  // earlier codes to be found.
  _bonusItems.clear();
  const auto presents =
      co_await RequestMaster(this, {WithoutParameters(PresentCatalogue::kPresentAction)});
  if (!presents) co_return false;
  PresentCatalogue catalogue(*presents);

  const RequestParams actions = CreateConcreteItemRequest(catalogue, presentCodes);
  if (!actions.empty()) {
    const auto masters = co_await RequestMaster(this, actions);
    if (!masters) co_return false;
    catalogue.Add(*masters);
  }
  for (const std::string& code : presentCodes) {
    // A code that can't be resolved is left out without failing the load. A repeated code is
    // harmless, since `emplace` keeps the first entry.
    if (const auto item = catalogue.Find(code)) _bonusItems.emplace(code, *item);
  }
  co_return true;
}

Task<bool> StillMaster::Load() {
  const auto reply = co_await RequestMaster(this, {StillMasterAction});
  if (reply) _result = KeyRows(reply->GetRows(StillMasterAction), "still_cd");
  co_return reply.NonEmpty();
}

Task<bool> StorySpecial::Load() {
  const auto reply =
      co_await RequestMaster(this, {StorySpecialAction, PresentCatalogue::kPresentAction});
  if (!reply) co_return false;
  // Keyed by the ticket's code and not by "special_story_cd", since `Find` starts from a ticket.
  _storySpecialResult = KeyRows(reply->GetRows(StorySpecialAction), "ticket_cd");
  _presentMasterResult = PresentCatalogue(*reply);
  co_return true;
}

MERIDIAN_COMPONENT(BonusItemMaster);
MERIDIAN_COMPONENT(ItemMaster);
MERIDIAN_COMPONENT(PresentMaster);
MERIDIAN_COMPONENT(StillMaster);
MERIDIAN_COMPONENT(StorySpecial);

}  // namespace meridian::story
