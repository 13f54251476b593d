#include "server/features/collection.h"

#include "server/core/prepared_player.h"
#include "server/core/wallet.h"
#include "server/features/story/keepsakes.h"

// The galleries of the collection: which held cards and stills the player has looked at.
namespace meridian::server {
namespace {

constexpr char kReadCards[] = "cards_read";

/// Harmless when repeated, as after a lost reply.
Json ReadCard(Call& call) {
  const std::string code = call.GetText("card_cd");
  if (CountOwned(call, Goods::Card, code) == 0) {
    throw Refusal::BadParameters("the player has no card " + code);
  }
  if (!call.player.HasMarked(kReadCards, code)) call.player.Mark(kReadCards, code, call.now);
  return JsonObject();
}

Json ReadStill(Call& call) {
  const std::string code = call.GetText("still_cd");
  JsonObject& stills = call.player.Table("stills");
  if (!stills.Contains(code)) throw Refusal::BadParameters("the player has no still " + code);
  stills[code].MakeObject().Set("read_flg", 1);
  return JsonObject();
}

const UserAction kReadCard("card/read", ReadCard);
const UserAction kReadStill("still/read", ReadStill);

/// Has walked a little way along Soren's route: a few cards, two stills and two letters, none of
/// them looked at yet.
const PreparedPlayer kVisitor("gallery_visitor", "after_tutorial", [](Call& call) {
  for (const char* card : {"1203", "1204", "102", "1202"}) Give(call, Goods::Card, card);
  for (const char* still : {"still_12_1", "still_12_2"}) GiveStill(call, still);
  for (const char* letter : {"letter_12_1", "letter_12_3"}) GiveLetter(call, letter);
});

}  // namespace

bool HasReadCard(const Call& call, const std::string& code) {
  return call.player.HasMarked(kReadCards, code);
}

}  // namespace meridian::server
