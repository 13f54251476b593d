#include "server/core/prepared_player.h"
#include "server/core/wallet.h"

// A player whose item box has something of every kind, and whose stamina has room.
namespace meridian::server {
namespace {

constexpr int64_t kStaminaLeft = 20;

void FillItemBox(Call& call) {
  for (const char* item : {"drink", "charm", "perfume", "sachet", "voucher", "gacha_ticket",
                           "moon_ticket", "petal", "rose", "key", "book", "letter", "tea"}) {
    Give(call, Goods::Item, item, 3);
  }
  Pay(call, Currency::Stamina, GetBalance(call, Currency::Stamina) - kStaminaLeft);
}

const PreparedPlayer kItemBox("itembox", "after_tutorial", FillItemBox);

}  // namespace
}  // namespace meridian::server
