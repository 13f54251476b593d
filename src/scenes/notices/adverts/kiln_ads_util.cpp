/*
 * Joins the platform's advert service to the server calls that offer and grant its reward. Show
 * only plays the advert and talks to no server: the caller keeps the code from ApiKilnAdsGet and
 * passes it to ApiKilnAdsSave from onFinish.
 */
#include "scenes/notices/adverts/kiln_ads_util.h"

#include "core/ui_manager/ui_manager.h"
#include "foundation/settings.h"
#include "net/request.h"
#include "platform/device/adverts.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

constexpr Setting kGameId{"adverts_game_id", ""};

}  // namespace

KilnAdsGet KilnAdsGet::FromJson(const JsonObject& data) {
  return {.adsCd = data.GetAsString("ads_cd"),
          .addTickets = data.GetAsInt("add_tickets"),
          .addStaminaP = data.GetAsInt("add_stamina_p"),
          .presentItemCd = data.GetAsString("present_item_cd")};
}

KilnAdsSave KilnAdsSave::FromJson(const JsonObject& result) {
  return {.addTickets = result.GetAsInt("add_tickets"),
          .remainTickets = result.GetAsInt("remain_tickets"),
          .addStaminaP = result.GetAsInt("add_stamina_p"),
          .staminaP = result.GetAsInt("stamina_p"),
          .presentItemCd = result.GetAsString("present_item_cd")};
}

void KilnAdsUtil::Initialize() { Service<Adverts>().Initialize(kGameId.Get()); }

bool KilnAdsUtil::IsReady() { return Service<Adverts>().IsReady(placementID); }

void KilnAdsUtil::Show(Callback<> onFinish) {
  // Returns before input is locked; onFinish does not run in this case.
  if (!IsReady()) return;
  UIManager::Instance().InputNG();
  const auto onResult = [onFinish](Adverts::Result result) {
    // Unlocks for every result, finished or not, and before onFinish, so that the callback may
    // lock input for its own request.
    UIManager::Instance().InputOK();
    if (result == Adverts::Result::Finished) onFinish();
  };
  Service<Adverts>().Show(placementID, {Owner::App(), onResult});
}

// The string is taken by value, since the routine still needs it after the caller has moved on.
Task<Option<KilnAdsGet>> KilnAdsUtil::ApiKilnAdsGet(Owner owner, std::string kind) {
  const auto reply = co_await RequestUser(owner, {{"kilnads/get", {{"ads_type", kind}}}});
  if (!reply) co_return {};
  co_return KilnAdsGet::FromJson(reply->GetObject("kilnads/get"));
}

Task<Option<KilnAdsSave>> KilnAdsUtil::ApiKilnAdsSave(Owner owner, std::string adsCd) {
  const auto reply = co_await RequestUser(owner, {{"kilnads/save", {{"ads_cd", adsCd}}}});
  if (!reply) co_return {};
  // The granted reward lies one level deeper than the offer, under "result".
  co_return KilnAdsSave::FromJson(reply->GetObject("kilnads/save").GetAsDictionary("result"));
}

}  // namespace meridian
