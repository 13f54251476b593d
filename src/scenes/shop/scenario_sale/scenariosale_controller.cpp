/*
 * Runs the screen of one sale: it requests the data, shows the bundles as thumbnails, plays the
 * preview story and sells a bundle. Start and Reload share Init, which refills the communicator,
 * and then put the pictures and texts from it onto the screen. Everything else reads the sale from
 * the communicator, so nothing may hold on to a part of it across a reload. After a purchase that
 * does not lead away, the whole sale is requested again.
 */
#include "scenes/shop/scenariosale_controller.h"

#include <algorithm>

#include "core/user/user_config.h"
#include "events/common/frame/simple_digest_story_player.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "scenes/gacha/gacha_entries.h"
#include "scenes/shop/purchase/purchase_flow.h"
#include "scenes/shop/scenario_sale/scenariosale_communicator.h"
#include "scenes/shop/scenario_sale/scenariosale_help_modal.h"
#include "scenes/shop/scenario_sale/thumbnail_carousel.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/dialogs.h"
#include "ui/foremost_canvas_controller.h"
#include "ui/localize.h"

namespace meridian {

using namespace scenario_sale;

namespace {

std::string DescribeContents(const SaleItem& item) {
  std::string text = Localize("COMBINED_SALE_CONTENTS");
  for (const auto& content : item.presentList) {
    text += Localize("COMBINED_SALE_CONTENTS_LIST", content.description);
  }
  // The dialog would otherwise show an empty line under the contents.
  if (text.ends_with('\n')) text.pop_back();  // Each entry ends its own line.
  return text;
}

// An item with a limit of 5 of which 2 are bought tells of the limit 5 and the 3 remaining. One
// that is sold out gets the notice that no more can be bought, and one without a limit gets no
// notice.
std::string DescribeLimit(const SaleItem& item) {
  if (!item.HasLimit()) return "";
  if (!item.IsSoldOut()) {
    return Localize("SALE_LIMIT_COUNT2", item.buyLimit) +
           Localize("REMAINING_PURCHASE_COUNT", item.buyLimit - item.buyCount);
  }
  return Localize("SALE_LIMIT_COUNT3", item.buyLimit) +
         Localize("ATTENTION_LIMIT_REACHED_CANT_PURCHASE");
}

// The offer's total key stays empty, so its total is written as the currency's amount. Both prices
// are passed on, and the offer itself picks gems whenever the gem price is not 0.
shop::PurchaseOffer MakeOffer(const SaleItem& item) {
  return {.shopItemCd = item.shopItemCd,
          .name = item.itemName,
          .description = DescribeContents(item),
          .pointPrice = item.pointPrice,
          .goldPrice = item.goldPrice,
          .countCap = GetCountCap(item),
          .notice = DescribeLimit(item),
          .isSoldOut = item.IsSoldOut()};
}

/// The presents of the bundle that the player had already, and what came in their place.
std::string DescribeExchanges(const ScenariosaleCommunicator& communicator,
                              const shop::ShopBuyItem& reply) {
  std::string text;
  for (const auto& [cardName, count] :
       ListExchanges(reply, communicator.PresentMst, communicator.CardMst)) {
    // The break goes before each line but the first, so the text does not end in one.
    if (!text.empty()) text += "\n";
    text += Localize("MESSAGE_BARTERSTAMP_PURCHASE_COMBINED_SALE", cardName, count);
  }
  return text;
}

}  // namespace

MERIDIAN_COMPONENT(ScenariosaleController);

// The strings are separate from the C++ names: renaming a member does not rename its entry.
void ScenariosaleController::Describe(Schema<ScenariosaleController>& schema) {
  using Self = ScenariosaleController;
  schema.Field("hiddenObjectsCaseOf2NotMoreThan", &Self::hiddenObjectsCaseOf2NotMoreThan);
  schema.Field("backgroundImage", &Self::backgroundImage);
  schema.Field("digestButton", &Self::digestButton);
  schema.Field("ribbonImage", &Self::ribbonImage);
  schema.Field("ribbonText", &Self::ribbonText);
  schema.Field("communicator", &Self::communicator);
  schema.Field("resourceLoader", &Self::resourceLoader);
  schema.Field("thumbnailScrollController", &Self::thumbnailScrollController);
  schema.Field("digestStoryPlayerController", &Self::digestStoryPlayerController);
  schema.Field("_prefabHelpModal", &Self::_prefabHelpModal);
  schema.Handler("OpenHelpModal", &Self::OpenHelpModal);
}

Routine ScenariosaleController::Start() {
  co_await CoverScreen();
  co_await RemoveBars();
  // A scene opened without a parameter takes the default one's code.
  communicator->Code = GetSceneParam<SceneParam>().value_or(SceneParam{}).code;
  // When the sale is missing, Init has already started the routine that tells the player and
  // leaves, so nothing more is set up here.
  if (!co_await Init()) co_return;

  PutTextures();
  PutTexts();
  // Added here and not in PutTextures, which runs again at each reload and would add the listener
  // a second time.
  digestButton->OnClick.AddListener(this, &ScenariosaleController::OnDigestButtonClicked);
  co_await SetUpFooter();
  Reveal();
  StartMusic();
}

// Fills the communicator and loads what the screen draws; false tells the caller to stop. The
// status and masters are stored before the sale is looked up, and the sale has to be in place
// before its pictures are loaded into it.
Task<bool> ScenariosaleController::Init() {
  const auto replies = co_await RequestUserAndMaster(
      this, {{"shop/listcombinedsale", {{"sale_mst_type", 1}}}, "user/statusmin"},
      {"shop/combinedsale", "present/mst", "item/mst", "card/mst"});
  if (!replies) co_return false;  // A notice leads back to the title.

  // The reply's own time decides what is running, not the device's clock. It is kept in the status
  // too, so PutTextures judges the bundles at the same moment as the sale was judged here.
  const int64_t now = replies->user.GetTimestamp();
  communicator->UserStatus =
      shop::UserStatus::FromJson(replies->user.GetObject("user/statusmin"), now);
  // Cards are keyed by "item_cd" because an exchanged present leads to its card through that code.
  communicator->SetMaster(replies->master.GetObject("present/mst"),
                          KeyRows(replies->master.GetRows("item/mst"), "item_cd"),
                          KeyRows(replies->master.GetRows("card/mst"), "item_cd"));
  communicator->ShopScenariosale = FindSale(
      communicator->Code, replies->master.GetRows("shop/combinedsale"),
      replies->user.GetObject("shop/listcombinedsale").GetAsArray<JsonObject>("combinedsale_list"),
      now);
  if (!communicator->ShopScenariosale) {
    // Started as a routine of its own, so that Init can return false at once without waiting for
    // the player to close the message.
    StartRoutine(LeaveForMissingSale());
    co_return false;
  }

  // A reference, not a copy: the loaders below write the pictures and colours into the
  // communicator's sale.
  ShopScenariosale& sale = *communicator->ShopScenariosale;
  if (!co_await resourceLoader->LoadResource()) co_return false;
  co_await resourceLoader->LoadTextures(sale);
  co_await resourceLoader->LoadStyleData(sale);
  for (SaleItem& item : sale.combinedsaleItemList) {
    co_await resourceLoader->LoadItemTexture(sale.combinedsaleCd, item);
  }
  co_return true;
}

/// A banner or a link may outlive its sale: the player is told, and taken back.
Routine ScenariosaleController::LeaveForMissingSale() {
  // The screen is still covered here. The sale's parts are hidden before it is revealed, so the
  // message does not stand over an empty sale.
  backgroundImage->Object().SetActive(false);
  if (const auto parts = Object().FindDescendant("Safe")) parts->SetActive(false);
  Reveal();
  co_await ShowMessage(Localize("SCENARIO_SALE_ENDED_TITLE"),
                       Localize("SCENARIO_SALE_ENDED_MESSAGE"));
  ReturnToPreviousScene();
}

bool ScenariosaleController::ShowsMoreThanTwo() const {
  // False as well while there is no sale. Two bundles hide the extra objects, three show them.
  return communicator->ShopScenariosale &&
         communicator->ShopScenariosale->combinedsaleItemList.size() > 2;
}

void ScenariosaleController::Update() {
  if (!communicator->ShopScenariosale) return;
  const bool many = ShowsMoreThanTwo();
  for (const Ref<GameObject>& object : hiddenObjectsCaseOf2NotMoreThan) {
    // Only an object in the wrong state is touched, so a settled screen costs a comparison per
    // object.
    if (object->IsActive() != many) object->SetActive(many);
  }
}

// The counterpart of Update: true once there is nothing left for it to switch. The two have to use
// the same condition, or the objects could be left in the wrong state.
bool ScenariosaleController::CanRest() {
  if (!communicator->ShopScenariosale) return true;
  return std::ranges::all_of(hiddenObjectsCaseOf2NotMoreThan,
                             [many = ShowsMoreThanTwo()](const Ref<GameObject>& object) {
                               return object->IsActive() == many;
                             });
}

void ScenariosaleController::PutTextures() {
  const ShopScenariosale& sale = *communicator->ShopScenariosale;
  // Without its picture the sale shows the page beneath, not a white box.
  backgroundImage->SetSprite(Sprite(sale.background));
  // The flag is set both ways, so a reload can also bring back a background that was hidden.
  backgroundImage->Object().SetActive(static_cast<bool>(sale.background));
  // A sale without a preview ticket has no digest button, and its picture is not needed.
  if (!sale.digestTicketCd.empty()) {
    digestButton->Object().GetComponent<RawImage>()->SetTexture(sale.digest);
  }
  digestButton->Object().SetActive(!sale.digestTicketCd.empty());

  std::vector<ThumbnailScrollController::Thumbnail> thumbnails;
  // Bundles outside their time are skipped, while sold out ones stay and carry the purchased
  // label.
  for (const SaleItem* item : ListShownItems(sale, communicator->UserStatus.timestamp)) {
    thumbnails.push_back({
        .sprite = Sprite(item->thumbnail),
        .action = Callback<>(this,
                             [this, code = item->combinedsaleItemCd] {
                               // The item is looked up by its code when clicked. The pointer from
                               // ListShownItems would dangle after a reload, which replaces the
                               // sale and its list.
                               const auto& items =
                                   communicator->ShopScenariosale->combinedsaleItemList;
                               const auto found =
                                   std::ranges::find(items, code, &SaleItem::combinedsaleItemCd);
                               if (found != items.end()) OnThumbnailClicked(*found);
                             }),
        .text = item->IsSoldOut() ? Localize("SCENARIO_SALE_PURCHASED") : "",
    });
  }
  while (thumbnails.size() < 2) thumbnails.push_back({.sprite = Sprite(sale.thumbnailDummy)});
  // The carousel gets at least two thumbnails: one shown bundle is followed by one dummy, and none
  // gives two. A dummy has neither action nor label.
  thumbnailScrollController->SetThumbails(std::move(thumbnails));
}

void ScenariosaleController::PutTexts() {
  const ShopScenariosale& sale = *communicator->ShopScenariosale;
  ribbonText->SetColor(sale.appealTextColor);
  ribbonText->SetText(sale.appealText);
  ribbonImage->SetColor(sale.appealTextBgColor);
  // Kept for the help dialog, which is made only when the player opens it.
  messageText = sale.description;
  messageTextColor = sale.descriptionColor;
}

void ScenariosaleController::StartMusic() {
  const std::string& bgm = communicator->ShopScenariosale->bgmCd;
  // A sale without music of its own silences what the screen before was playing.
  if (bgm.empty()) return GetSound().Stop(SoundChannelKind::Bgm);
  GetSound().Play(SoundChannelKind::Bgm, "BUILDIN_BGM/" + bgm, true, SoundFadeSetting::CrossFade());
}

void ScenariosaleController::OnDigestButtonClicked() { StartRoutine(PlayDigest()); }

Routine ScenariosaleController::PlayDigest() {
  UIManager::Instance().InputNG();
  co_await CoverScreen();
  const auto player = digestStoryPlayerController.Instantiate<SimpleDigestStoryPlayer>();
  // The callback leads to ReturnFromDigest, which sets up the footer, uncovers the screen and
  // starts the sale's music again. The sale's data is still in the communicator, so nothing is
  // requested anew.
  player->Play(communicator->ShopScenariosale->digestTicketCd, UserConfig::GetNickname(""),
               {this, [this] { StartRoutine(ReturnFromDigest()); }}, Object());
}

Routine ScenariosaleController::ReturnFromDigest() {
  co_await SetUpFooter();
  Reveal();
  StartMusic();
}

void ScenariosaleController::OpenHelpModal() {
  // Each opening makes a new dialog, which destroys itself after it is closed.
  const auto modal = CreateDialog<ScenariosaleHelpModalController>(_prefabHelpModal);
  modal->Init(messageText, messageTextColor);
  modal->Show();
}

void ScenariosaleController::OnThumbnailClicked(const SaleItem& item) {
  StartRoutine(Purchase(item.combinedsaleItemCd));
}

// Takes the code by value, as the routine goes on after the click that started it. The sale and
// item are read only before the purchase is awaited, so neither is used once the sale may have
// changed.
Routine ScenariosaleController::Purchase(std::string combinedsaleItemCd) {
  const ShopScenariosale& sale = *communicator->ShopScenariosale;
  const auto item = std::ranges::find(sale.combinedsaleItemList, combinedsaleItemCd,
                                      &SaleItem::combinedsaleItemCd);
  if (item == sale.combinedsaleItemList.end()) co_return;

  shop::PurchasePlan plan{.offer = MakeOffer(*item), .status = communicator->UserStatus};
  plan.package = resourceLoader->GetPackage();
  // The same path that LoadItemTexture reads for the thumbnail.
  plan.picture = sale.combinedsaleCd + "/thumbnails/" + item->combinedsaleItemCd + ".png";
  plan.ownDialogs = {{"1402", "ERROR_1402_DIALOG"}};
  // The change rows of this shop write plain digits.
  plan.changeDigits = formats::Digits::Plain;
  plan.shortageShowsTotal = true;
  // Captures the communicator rather than the controller and tests it when called, since the
  // object may be gone by then. The note is then empty.
  plan.finishNote = [communicator = communicator](const shop::ShopBuyItem& reply) {
    return communicator ? DescribeExchanges(*communicator, reply) : std::string();
  };
  plan.wayOutKey = "SCENARIO_SALE_TO_PRESENT_BOX";
  plan.wayOut = {this, [] { PresentBoxEntry::ChangeScene(0); }};
  const auto result = co_await shop::RunPurchase(this, std::move(plan));
  // Without a purchase the balances and the sale on screen still hold.
  if (!result.bought) co_return;
  // Sets the new gems and gold at once; a reload then replaces the whole status.
  communicator->UpdateUserStatusByShopBuyItem(result.reply);
  // The present box is on its way; the sale is not loaded again.
  if (!result.isLeaving) co_await Reload();
}

// Brings the bought counts, the sold out labels and the balances up to date. If the sale has ended
// in the meantime, Init starts the way back instead. The listener, footer and music from Start are
// left as they are.
Routine ScenariosaleController::Reload() {
  UIManager::Instance().InputNG();
  co_await CoverScreen();
  if (!co_await Init()) co_return;
  PutTextures();
  PutTexts();
  Reveal();
}

}  // namespace meridian
