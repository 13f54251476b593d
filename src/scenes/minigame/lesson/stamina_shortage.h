#pragma once

#include <memory>
#include <string>

#include "platform/scene/templates/template.h"
#include "scenes/minigame/lesson/minigame_models.h"
#include "scenes/minigame/lesson/minigame_service.h"

// What a player short of stamina is offered, from the query to the refilled meters. The lesson's
// top and the events' tops run this one flow with their own loader, dialogs and views.
namespace meridian::minigame {

class StaminaOfferModal;

/// The five dialogs, as the top's template names them.
struct StaminaDialogs {
  Template confirmUse;
  Template confirmBuy;
  Template pointShop;
  Template complete;
  Template completeByEarning;
};

/// What the top does as the flow moves on.
struct StaminaShortageViews {
  /// After an item or a purchase, with the stamina now: the meters.
  Callback<int64_t> onRefilled;
  /// After a rewarded video: the whole view.
  Callback<> onEarned;
  /// The offer is open, or there was none: the play buttons work again.
  Callback<> onOffered;
};

/// The held item first, then a product that the gems cover, then the way to the gem shop, as
/// `ChooseStaminaOffer` orders them; each dialog offers a rewarded video when one is ready. Input
/// is locked while a request is open. A refusal that the loader's table holds is its handler's;
/// anything else leads back to the title.
class StaminaShortageFlow : public Tracked {
 public:
  StaminaShortageFlow(ApiLoader loader, StaminaDialogs dialogs, std::shared_ptr<User> user,
                      StaminaShortageViews views);

  /// Asks what may refill the stamina and opens the offer.
  void Start();
  /// Plays the rewarded video that the last query named, and claims its stamina.
  void PlayAdvert();

 private:
  Routine Offer();
  void OfferAdvert(StaminaOfferModal& dialog);
  Routine UseItem(Item item);
  Routine BuyItem(ShopItem shopItem);
  Routine SaveAdvert(std::string adsCd);
  void ShowCompletion(int64_t before, int64_t after);

  ApiLoader _loader;
  StaminaDialogs _dialogs;
  std::shared_ptr<User> _user;
  StaminaShortageViews _views;
  std::string _kilnAdsCd;
  int64_t _kilnAdsStamina = 0;
};

}  // namespace meridian::minigame
