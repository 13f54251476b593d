/*
 * Asks what can refill the player's stamina, opens the one dialog that fits, and turns her tap
 * into a request to use an item, buy a product or claim a video's reward. Each stage is a
 * coroutine started on the flow, and the dialogs' callbacks lead from one to the next. The shared
 * user holds the stamina: replies update it, and the views are told afterwards. The video's code
 * and reward come from the latest query and stay in members for the dialogs and the later claim.
 */
#include "scenes/minigame/lesson/stamina_shortage.h"

#include "core/ad_utility.h"
#include "core/ui_manager/ui_manager.h"
#include "foundation/log.h"
#include "scenes/minigame/lesson/stamina_dialogs.h"
#include "scenes/notices/adverts/kiln_ads_util.h"
#include "scenes/shop/gem_shop_root_controller.h"
#include "scenes/shop/purchase/purchase_flow.h"
#include "ui/dialogs.h"

namespace meridian::minigame {
namespace {

constexpr int64_t kRequiredStamina = MinigameConfig::MinimumRequiredStaminaPerPlay;
constexpr char kAdvertKind[] = "minigame";

}  // namespace

StaminaShortageFlow::StaminaShortageFlow(ApiLoader loader, StaminaDialogs dialogs,
                                         std::shared_ptr<User> user, StaminaShortageViews views)
    : _loader(std::move(loader)),
      _dialogs(std::move(dialogs)),
      _user(std::move(user)),
      _views(std::move(views)) {}

void StaminaShortageFlow::Start() { StartRoutine(this, Offer()); }

// Both replies are needed before choosing; if either is empty, the routine ends with no dialog and
// without calling onOffered.
Routine StaminaShortageFlow::Offer() {
  UIManager::Instance().InputNG();
  const auto replies = co_await _loader.LoadStaminaShortage();
  if (!replies) co_return;
  const auto advert = co_await KilnAdsUtil::ApiKilnAdsGet(this, kAdvertKind);
  if (!advert) co_return;
  _kilnAdsCd = advert->adsCd;
  _kilnAdsStamina = advert->addStaminaP;
  // A video needs both a code from the query and a loaded advert; with an empty code, IsReady is
  // not even asked.
  const bool isAdvertReady = !_kilnAdsCd.empty() && KilnAdsUtil::IsReady();
  // Nothing below waits, so the dialog is built in the same run that unlocks input.
  UIManager::Instance().InputOK();

  const StaminaOffer offer = ChooseStaminaOffer(
      replies->master.GetRows("item/mst"),
      replies->user.GetObject("item/list").GetAsArray<JsonObject>("item_list"),
      replies->master.GetRows("shop/item"), _user->Point, replies->user.GetTimestamp());
  using Kind = StaminaOffer::Kind;
  // Each kind reads its own part of the offer (item with its count, product, or shortage), so
  // ChooseStaminaOffer must fill the part that matches the kind it returns.
  switch (offer.kind) {
    case Kind::UseItem: {
      const auto dialog =
          CreateDialog<ConfirmUseStaminaRecoverModalController>(_dialogs.confirmUse);
      dialog->Init(*offer.item, offer.itemCount,
                   {this, [this](const Item& item) { StartRoutine(this, UseItem(item)); }},
                   kRequiredStamina, _kilnAdsStamina, isAdvertReady);
      OfferAdvert(*dialog);
      dialog->Show();
      break;
    }
    case Kind::BuyItem: {
      const auto dialog =
          CreateDialog<ConfirmBuyStaminaRecoverModalController>(_dialogs.confirmBuy);
      dialog->Init(*offer.product, _user->Point,
                   {this, [this](const ShopItem& item) { StartRoutine(this, BuyItem(item)); }},
                   kRequiredStamina, _kilnAdsStamina, isAdvertReady);
      OfferAdvert(*dialog);
      dialog->Show();
      break;
    }
    case Kind::PointShop: {
      const auto dialog = CreateDialog<ConfirmPointShopModalController>(_dialogs.pointShop);
      dialog->Init(offer.shortage, kRequiredStamina, _kilnAdsStamina, isAdvertReady);
      dialog->SetShopCallback([] { GemShopRootController::ChangeScene(); });
      OfferAdvert(*dialog);
      dialog->Show();
      break;
    }
    case Kind::None:
      LogWarning("Nothing refills the stamina");
      break;
  }
  // Also reached when there is no offer. It does not wait for the player's answer, only for the
  // dialog to open.
  _views.onOffered();
}

void StaminaShortageFlow::OfferAdvert(StaminaOfferModal& dialog) {
  dialog.SetAdvertCallback({this, &StaminaShortageFlow::PlayAdvert});
}

// Takes the item by value: the reference handed over by the dialog need not outlive the wait for
// the reply.
Routine StaminaShortageFlow::UseItem(Item item) {
  UIManager::Instance().InputNG();
  const auto reply = co_await _loader.LoadUseItem({{"item_cd", item.ItemCode}, {"item_count", 1}});
  if (!reply) co_return;
  // Must be read before the update overwrites it, or the gain would come out as 0.
  const int64_t before = _user->StaminaPoint;
  _user->UpdateByUseItemResponse(reply->GetObject("item/use"));
  ShowCompletion(before, _user->StaminaPoint);
}

Routine StaminaShortageFlow::BuyItem(ShopItem shopItem) {
  UIManager::Instance().InputNG();
  const auto reply = co_await _loader.LoadBuyItem(
      shop::MakeBuyItemParams(shopItem.ShopItemCode, 1, shop::PayingCurrency::Gems));
  if (!reply) co_return;
  // Comes after the reply check, so a refused purchase is not tracked as gems spent.
  AdUtility::TrackUseGem();
  const int64_t before = _user->StaminaPoint;
  _user->UpdateByBuyItemResponse(shop::GetBuyItemData(*reply));
  ShowCompletion(before, _user->StaminaPoint);
}

/// The stamina stops at its cap, so the gain is what it rose by, not the item's whole effect.
void StaminaShortageFlow::ShowCompletion(int64_t before, int64_t after) {
  const auto dialog = CreateDialog<CompleteStaminaRecoverModalController>(_dialogs.complete);
  // With a cap of 100, an item worth 30 used at 95 shows a gain of 5.
  dialog->Init(before, after, after - before);
  dialog->Show();
  _views.onRefilled(after);
  UIManager::Instance().InputOK();
}

void StaminaShortageFlow::PlayAdvert() {
  // Copied now because another query may replace the member while the video plays; the claim must
  // name the video that was started.
  const std::string adsCd = _kilnAdsCd;
  KilnAdsUtil::Show({this, [this, adsCd] { StartRoutine(this, SaveAdvert(adsCd)); }});
}

Routine StaminaShortageFlow::SaveAdvert(std::string adsCd) {
  UIManager::Instance().InputNG();
  const auto result = co_await KilnAdsUtil::ApiKilnAdsSave(this, adsCd);
  if (!result) co_return;
  const auto dialog =
      CreateDialog<CompleteStaminaRecoverByEarningModal>(_dialogs.completeByEarning);
  // The user still holds the old stamina here, which serves as the "before" value, so this has to
  // precede the assignment below. The gain is the reply's own figure, not a difference as in
  // ShowCompletion.
  dialog->Init(_user->StaminaPoint, result->staminaP, result->addStaminaP, kRequiredStamina);
  dialog->Show();
  _user->StaminaPoint = result->staminaP;
  // Carries no value, unlike onRefilled, so the user must already hold the new stamina when the
  // view refreshes.
  _views.onEarned();
  UIManager::Instance().InputOK();
}

}  // namespace meridian::minigame
