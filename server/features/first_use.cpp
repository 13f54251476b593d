// Which first-use tutorials a player has read, and the gifts that some of them bring.

#include "server/core/prepared_player.h"
#include "server/core/wallet.h"

namespace meridian::server {
namespace {

constexpr char kFlags[] = "first_use";

/// By flag, each with the "present_cd" of its gift, if it has one.
const JsonObject& GetTutorials(const Call& call) {
  return call.ReadContent("data/first_use.json").Members();
}

Json GetFirstUse(Call& call) {
  JsonArray flags;
  for (const auto& [flag, readAt] : call.player.Get(kFlags).Members()) flags.push_back(flag);
  return JsonObject{{"key_name_list", flags}};
}

JsonObject GivePresent(Call& call, const std::string& flag, const std::string& presentCode) {
  const std::string item = call.Master("present/mst")[presentCode].Members().GetAsString("item_cd");
  const int64_t before = CountOwned(call, Goods::Item, item);
  Grant(call, presentCode);
  return {{"key", flag},
          {"item_cd", item},
          {"before", before},
          {"after", CountOwned(call, Goods::Item, item)}};
}

Json SaveFirstUse(Call& call) {
  JsonArray presents;
  for (const std::string& flag : call.params.GetAsArray<std::string>("key_name")) {
    if (call.player.HasMarked(kFlags, flag)) continue;
    call.player.Mark(kFlags, flag, call.now);
    const std::string present = GetTutorials(call).GetAsDictionary(flag).GetAsString("present_cd");
    if (!present.empty()) presents.push_back(GivePresent(call, flag, present));
  }
  return JsonObject{{"present_list", presents}};
}

void ReadAllTutorials(Call& call) {
  for (const auto& [flag, tutorial] : GetTutorials(call)) {
    call.player.Mark(kFlags, flag, call.now);
  }
}

void ForgetHomeTutorials(Call& call) {
  call.player.Table(kFlags).Remove("mypageCardFlg");
  call.player.Table(kFlags).Remove("mypageTakeoverFlg");
}

const UserAction kGet("tutorial/getfirstuse", GetFirstUse);
const UserAction kSave("tutorial/savefirstuse", SaveFirstUse);
const PlayerStep kQuiet("after_tutorial", ReadAllTutorials);
const PlayerStep kGreeted("returning", ForgetHomeTutorials);

}  // namespace
}  // namespace meridian::server
