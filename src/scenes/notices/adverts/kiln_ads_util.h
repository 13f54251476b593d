#pragma once

#include <string>

#include "foundation/json/json.h"
#include "foundation/option.h"
#include "platform/scene/routine.h"

namespace meridian {

/// What watching an advert would give.
struct KilnAdsGet {
  static KilnAdsGet FromJson(const JsonObject& data);

  /// Empty when no advert is offered now.
  std::string adsCd;
  int addTickets = 0;
  int addStaminaP = 0;
  std::string presentItemCd;
};

/// What it gave, and what the player has now.
struct KilnAdsSave {
  static KilnAdsSave FromJson(const JsonObject& result);

  int addTickets = 0;
  int remainTickets = 0;
  int addStaminaP = 0;
  int staminaP = 0;
  std::string presentItemCd;
};

/// Rewarded adverts. Offer one when `ApiKilnAdsGet` names a code and `IsReady`; `Show` it; then
/// claim the reward with `ApiKilnAdsSave`.
struct KilnAdsUtil {
  static constexpr char placementID[] = "rewardedVideo";

  static void Initialize();
  static bool IsReady();
  /// Locks input while the advert shows. `onFinish` runs only if it was watched to the end.
  static void Show(Callback<> onFinish);

  // Both are empty after a failure, when a notice is leading back to the title.
  /// `kind` is "story" or "minigame".
  static Task<Option<KilnAdsGet>> ApiKilnAdsGet(Owner owner, std::string kind);
  static Task<Option<KilnAdsSave>> ApiKilnAdsSave(Owner owner, std::string adsCd);
};

}  // namespace meridian
