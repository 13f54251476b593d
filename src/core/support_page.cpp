/*
 * Opens the support site in the browser with the player's code, nickname and encoded cash in the
 * path. The cash comes from a request made first; if that brings no reply, nothing is opened and
 * the result is false.
 */
#include "core/support_page.h"

#include "core/title/game_start_request.h"
#include "core/user/user_config.h"
#include "foundation/encoding.h"
#include "foundation/settings.h"
#include "foundation/text/strings.h"
#include "net/client_conf.h"
#include "net/request.h"
#include "platform/device/browser.h"
#include "platform/scene/engine.h"
#include "sound/voice.h"

namespace meridian {
namespace {

/// Empty means the folder "support/" of the game's own site.
constexpr Setting kSiteUrl{"support_site_url", ""};
constexpr Setting kCashMultiplier{"support_cash_multiplier", "7"};
constexpr Setting kCashAddend{"support_cash_addend", "1200"};

// With the built-in settings 100 becomes 100 × 7 + 1200 = 1900. A multiplier that does not parse
// counts as 1 and such an addend as 0, which leaves the amount unchanged.
std::int64_t EncodeCash(std::int64_t cash) {
  return cash * ParseInt(kCashMultiplier.Get()).GetOrElse(1) +
         ParseInt(kCashAddend.Get()).GetOrElse(0);
}

}  // namespace

Task<bool> OpenSupportPage(Owner owner, std::string unnamed) {
  const auto reply = co_await RequestUser(owner, {"kelpa/purchaseinfo"});
  if (!reply) co_return false;
  DismissVoice();

  const std::string site =
      kSiteUrl.Get().empty() ? GetWebviewSiteUrl() + "support/" : kSiteUrl.Get();
  // The title stores the code only after further requests, which an outdated game may not get past.
  const std::string code = GameStartRequest::Result().GetAsString(
      "friend_search_code", UserConfig::GetFrinendSearchCode());
  const std::string nickname = UserConfig::GetNickname();
  const int cash = reply->GetObject("kelpa/purchaseinfo").GetAsInt("purchase_cash");
  // Code and nickname are escaped because each fills one path segment, which a slash in a name
  // would split. `unnamed` stands in for an empty nickname, so that its segment is not left blank.
  Service<Browser>().Open(fmt::format("{}index/zel/{}/{}/{}/", site, EscapeUrl(code),
                                      EscapeUrl(nickname.empty() ? unnamed : nickname),
                                      EncodeCash(cash)));
  co_return true;
}

}  // namespace meridian
