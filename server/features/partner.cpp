// The choice of a partner.

#include "server/core/wallet.h"
#include "server/features/home.h"
#include "server/features/story/progress.h"
#include "server/features/story/tutorial_steps.h"

namespace meridian::server {
namespace {

bool HasChosen(const Call& call, const std::string& charaCode) {
  return call.player.GetNumber("tutorial_id") >= kPartnerChosen &&
         call.player.GetText("chara_cd") == charaCode;
}

JsonObject DescribeStory(const Call& call, const std::string& charaCode) {
  const Progress progress = Progress::Load(call, charaCode);
  const auto ticket = TicketRule::Find(call, progress.ticketCode);
  const int chapter = ticket && progress.HasBegun() ? ticket->chapterNumber : 0;
  return {{"chara_cd", charaCode},
          {"clear_a_flg", int(progress.HasCleared("a"))},
          {"clear_b_flg", int(progress.HasCleared("b"))},
          {"select_flg", int(HasChosen(call, charaCode))},
          // A story that was read to its end has already started over.
          {"current", JsonObject{{"chapter_no", chapter}, {"clear_flg", 0}}}};
}

Json GetStoryStatus(Call& call) {
  JsonArray stories;
  for (const Json& row : call.Master("chara/mst").Elements()) {
    stories.push_back(DescribeStory(call, row.Members().GetAsString("chara_cd")));
  }
  return JsonObject{{"chara_list", stories}};
}

/// The present that holds the keeper's first card, unless the player has that card.
std::string FindWelcomePresent(const Call& call, const std::string& charaCode) {
  const auto card = FindKeeperCard(call, charaCode);
  if (!card || CountOwned(call, Goods::Card, card->GetAsString("card_cd")) > 0) return {};
  const auto present = call.FindRow("present/mst", "item_cd", card->Get("item_cd"));
  return present ? present->GetAsString("present_cd") : "";
}

Json SavePartner(Call& call) {
  const std::string charaCode = call.GetText("chara_cd");
  const auto row = call.FindRow("chara/mst", "chara_cd", charaCode);
  if (!row || row->GetAsLong("selectable_flg") == 0 || call.now < row->GetAsLong("story_start")) {
    throw Refusal("0702", "CharaMstDataError");
  }
  StartKeeperStory(call, charaCode, call.GetNumber("reset_flg") == 1);
  const std::string present = FindWelcomePresent(call, charaCode);
  ShowPartnerAtHome(call, charaCode);
  return JsonObject{{"present_item_cd", present}};
}

// A story needs no setting up: one that was never opened stands at its first ticket.
const UserAction kInit("story/init", [](Call&) { return JsonObject(); });
const UserAction kStatus("story/status", GetStoryStatus);
const UserAction kSave("chara/save", SavePartner);

}  // namespace
}  // namespace meridian::server
