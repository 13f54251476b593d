#pragma once

#include <optional>
#include <vector>

#include "scenes/minigame/lesson/minigame_models.h"
#include "ui/modal.h"

namespace meridian {
class Text;
}

// The offers to a player short of stamina, and what she sees once it is refilled. The event's
// mini-game opens the same dialogs with the same arguments.
namespace meridian::minigame {

/// An offer that may also show a rewarded video: the hint (shown with its parent), the video
/// button and the separators.
class StaminaOfferModal : public Modal {
 public:
  static void Describe(Schema<StaminaOfferModal>& schema);

  /// What the video button does; the dialog closes first.
  void SetAdvertCallback(Callback<> onAdvert) { _onAdvert = std::move(onAdvert); }
  void OnTouchEndAdvertButton();

 protected:
  /// Shows every part when `available`; with a part missing, nothing changes.
  void ShowAdverts(const std::string& hint, bool available);

 private:
  Callback<> _onAdvert;
  Ref<Text> _additionalText;
  Ref<GameObject> _kilnAdsButton;
  std::vector<Ref<GameObject>> _separationComponents;
};

/// Use a held item.
class ConfirmUseStaminaRecoverModalController : public StaminaOfferModal {
 public:
  static void Describe(Schema<ConfirmUseStaminaRecoverModalController>& schema);

  void Init(const Item& item, int64_t itemCount, Callback<const Item&> cb);
  void Init(const Item& item, int64_t itemCount, Callback<const Item&> cb, int64_t requiredStamina,
            int64_t rewardedStamina, bool isKilnAvailable);
  /// Calls back once; later taps do nothing.
  void OnTouchEndUseButton();

 private:
  Ref<Text> _descriptionText;
  Callback<const Item&> _callback;
  std::optional<Item> _item;
};

/// Buy a product for gems.
class ConfirmBuyStaminaRecoverModalController : public StaminaOfferModal {
 public:
  static void Describe(Schema<ConfirmBuyStaminaRecoverModalController>& schema);

  void Init(const ShopItem& shopItem, int64_t havePoint, Callback<const ShopItem&> cb);
  void Init(const ShopItem& shopItem, int64_t havePoint, Callback<const ShopItem&> cb,
            int64_t requiredStamina, int64_t rewardedStamina, bool isKilnAvailable);
  void OnTouchEndBuyButton();

 private:
  Ref<Text> _descriptionText;
  Ref<Text> _havePointText;
  Callback<const ShopItem&> _callback;
  std::optional<ShopItem> _shopItem;
};

/// The gems cover no product: the way to the gem shop.
class ConfirmPointShopModalController : public StaminaOfferModal {
 public:
  static void Describe(Schema<ConfirmPointShopModalController>& schema);

  void Init(int64_t shortageAmount);
  void Init(int64_t shortageAmount, int64_t requiredStamina, int64_t rewardedStamina,
            bool isKilnAdsAvailable);
  /// What the shop button does; the dialog closes first.
  void SetShopCallback(Callback<> onShop) { _onShop = std::move(onShop); }
  void OnTouchEndShopButton();

 private:
  Callback<> _onShop;
  Ref<Text> _descriptionText;
};

/// The stamina before and after an item.
class CompleteStaminaRecoverModalController : public Modal {
 public:
  static void Describe(Schema<CompleteStaminaRecoverModalController>& schema);

  void Init(int64_t before, int64_t after, int64_t changeValue);

 private:
  Ref<Text> _beforeText;
  Ref<Text> _afterText;
};

/// The stamina before and after a rewarded video.
class CompleteStaminaRecoverByEarningModal : public Modal {
 public:
  static void Describe(Schema<CompleteStaminaRecoverByEarningModal>& schema);

  void Init(int64_t lastStamina, int64_t currentStamina, int64_t recoveredStaminaAmount,
            int64_t requiredStaminaPerPlay);

 private:
  Ref<Text> _descriptionText;
  Ref<Text> _after;
  Ref<Text> _before;
};

}  // namespace meridian::minigame
