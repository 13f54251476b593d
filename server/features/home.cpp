/*
 * Answers the home screen's calls and keeps the state of the starter pack and of the cards on
 * show. The pack lives in two numbers of the player, its end time and a bought flag;
 * OfferStarterPack has to set the end before IsStarterPackOnSale can be true. Entry flashes are
 * handed out one at a time and move on only when the player marks one as read. ShowPartnerAtHome
 * takes its card from FindKeeperCard and shifts the earlier ones aside.
 */
#include "server/features/home.h"

#include "server/core/clock.h"
#include "server/core/prepared_player.h"
#include "server/core/wallet.h"

namespace meridian::server {
namespace {

constexpr int kReadStoryButton = 1;
constexpr int kChoosePartnerButton = 5;
constexpr char kReadFlashes[] = "entry_flashes";
/// Unset for a player who is not offered the starter pack.
constexpr char kStarterPackEnd[] = "new48_ends_at";
constexpr char kStarterPackBought[] = "new48_is_purchase_flg";
constexpr int64_t kStarterPackSeconds = 2 * kSecondsPerDay;

Json GetMyPage(Call& call) {
  const bool hasPartner = !!call.FindRow("chara/mst", "chara_cd", call.player.Get("chara_cd"));
  return JsonObject{{"button_no", hasPartner ? kReadStoryButton : kChoosePartnerButton}};
}

const JsonArray& GetFlashes(const Call& call) {
  return call.ReadContent("data/entry_flashes.json").Elements();
}

// Returns the first unread flash in content order, and the same one again until "entryflash/read"
// marks it. An empty object means that none is left.
Json GetEntryFlash(Call& call) {
  for (const Json& flash : GetFlashes(call)) {
    if (!call.player.HasMarked(kReadFlashes, flash.Members().GetAsString("entryflash_cd")))
      return flash;
  }
  return JsonObject();
}

Json ReadEntryFlash(Call& call) {
  call.player.Mark(kReadFlashes, call.GetText("entryflash_cd"), call.now);
  return JsonObject();
}

Json GetStarterPack(Call& call) {
  const int64_t end = call.player.GetNumber(kStarterPackEnd);
  return JsonObject{{"remaining_time", end == 0 ? 0 : end - call.now},
                    {"new48_is_purchase_flg", call.player.GetNumber(kStarterPackBought)}};
}

void FurnishHome(Call& call) {
  // The last one shown ends in the middle: on an empty home with a card for each, 12 stands in the
  // center, 1 on the left and 7 on the right.
  for (const char* keeper : {"7", "1", "12"}) ShowPartnerAtHome(call, keeper);
  for (const Json& flash : GetFlashes(call)) {
    call.player.Mark(kReadFlashes, flash.Members().GetAsString("entryflash_cd"), call.now);
  }
}

/// Everything that can greet a player at home is waiting.
void SetUpReturningPlayer(Call& call) {
  // Clears the marks that FurnishHome sets, so that GetEntryFlash begins again with the first
  // flash.
  call.player.Set(kReadFlashes, JsonObject());
  call.player.Set("news_read", JsonObject());
  call.player.Set(kStarterPackEnd, call.now + kStarterPackSeconds);
}

const PlayerStep kFurnish("after_tutorial", FurnishHome);
const PreparedPlayer kReturning("returning", "after_tutorial", SetUpReturningPlayer);

const UserAction kMyPage("user/mypage", GetMyPage);
const UserAction kBanners("banner/list", [](Call& call) { return call.Master("banner/list"); });
const UserAction kEntryFlash("entryflash/get", GetEntryFlash);
const UserAction kReadEntryFlash("entryflash/read", ReadEntryFlash);
const UserAction kStarterPack("kelpa/new48", GetStarterPack);

}  // namespace

// A card with messages wins over an earlier one without; if none has messages, the character's
// first row is used. The result is empty when the character has no card at all.
Option<JsonObject> FindKeeperCard(const MasterCall& call, const std::string& charaCode) {
  Option<JsonObject> first;
  for (const Json& row : call.Master("card/mst").Elements()) {
    const JsonObject& card = row.Members();
    if (card.GetAsString("chara_cd") != charaCode) continue;
    if (!card.GetAsArray("messages").empty()) return card;
    if (!first) first = card;
  }
  return first;
}

void OfferStarterPack(Call& call) {
  // Without this check every listing in the shop would start the hours anew.
  if (call.player.GetNumber(kStarterPackEnd) == 0) {
    call.player.Set(kStarterPackEnd, call.now + kStarterPackSeconds);
  }
}

bool IsStarterPackOnSale(const Call& call) {
  const int64_t end = call.player.GetNumber(kStarterPackEnd);
  // The end itself is already too late: the last second on sale is end - 1.
  return end != 0 && call.now < end && call.player.GetNumber(kStarterPackBought) == 0;
}

void MarkStarterPackBought(Call& call) { call.player.Set(kStarterPackBought, 1); }

bool IsStarterPackBought(const Call& call) {
  return call.player.GetNumber(kStarterPackBought) != 0;
}

void ShowPartnerAtHome(Call& call, const std::string& charaCode) {
  const auto row = FindKeeperCard(call, charaCode);
  if (!row) return;
  const std::string card = row->GetAsString("card_cd");
  // Given only when missing, so showing the same partner again adds no second copy.
  if (CountOwned(call, Goods::Card, card) == 0) Give(call, Goods::Card, card);
  call.player.Set("card_cd", card);

  // The earlier partners move to the left, and then to the right.
  JsonObject& places = call.player.Table("card_list");
  // Each place passes its old card to the next, until a place was empty or held the card now
  // shown. With A, B, C in center, left, right, showing D gives D, A, B and C drops out; showing B
  // gives B, A, C, since B's old place closes the chain.
  std::string moving = card;
  for (const char* place : {"center", "left", "right"}) {
    const std::string displaced = places.GetAsString(place);
    places.Set(place, moving);
    if (displaced.empty() || displaced == card) break;
    moving = displaced;
  }
}

}  // namespace meridian::server
