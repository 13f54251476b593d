/*
 * Runs the epilogue shop. On start the controller loads packages, style and wording, then joins
 * the server's list of offers with the event master into pages for the carousel. The carousel
 * fills its panel from the page in front and hands button presses back to the controller, which
 * runs the purchase, bonus, reading and digest flows. A completed purchase ends with a new request
 * for the list, so a page's standing comes from a reply and is not patched locally. Whether routes
 * appear as figures or as pictures is settled before the first pages are set, since cells and
 * carousel both depend on it.
 */
#include "events/scenario/epilogue/epilog_shop.h"

#include "core/presents/present_catalogue.h"
#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "events/common/assets_loader.h"
#include "events/common/bonus/bonus_get_modal.h"
#include "events/common/requests/error_handler.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/common/utility.h"
#include "events/scenario/mypage/scenario_event_mypage_controller.h"
#include "events/scenario/mypage/scenario_event_route_chara_view.h"
#include "events/scenario/scenario_event_entries.h"
#include "events/scenario/scenario_event_manager.h"
#include "foundation/log.h"
#include "foundation/text/format.h"
#include "foundation/text/game_formats.h"
#include "net/request.h"
#include "net/statuses.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/collection/collection_entries.h"
#include "scenes/shop/purchase/purchase_flow.h"
#include "sound/mixer_sound_sub_system.h"
#include "sound/voice.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(EpilogShopCarousel);
MERIDIAN_COMPONENT(EpilogShopCell);
MERIDIAN_COMPONENT(ScenarioEventEpilogShopSceneController);

namespace {

using Status = EpilogGet::Epilog::PurchaseStatus;
constexpr char kTitle[] = "SCENARIO_EVENT_EPILOGUE_TITLE";

ErrorHandlers Handlers() { return events::ErrorHandler::CommonHandler(events::kScenarioKit); }

/// The charm of the outfit that comes with an epilogue: "魅力 3,000".
std::string CharmText(int64_t charm) {
  return formats::Labelled(Localize("CHARM_VALUE"), formats::Amount(charm));
}

}  // namespace

// Works on its arguments alone, and each page holds its own copy of the master's entry, so the
// pages outlive the reply and the dictionaries. If the reply lists E2, E9, E1 and the master knows
// only E1 and E2, the result is E2, E1.
std::vector<EpilogPage> ListEpilogPages(const ScenarioEvent& mst, const EpilogGet& reply,
                                        const JsonObject& specialStories,
                                        const JsonObject& avatarItems) {
  std::vector<EpilogPage> pages;
  // In the reply's order: the server decides which epilogues are offered, and how.
  for (const auto& standing : reply.chara_list) {
    // The event has no epilogue record unless its epilog_flg is set. Without one every offer
    // counts as unknown, and the list comes out empty.
    const EventEpilog::Epilog* found =
        mst.event_epilog ? FindBy(mst.event_epilog->epilog_list,
                                  &EventEpilog::Epilog::epilog_item_cd, standing.epilog_item_cd)
                         : nullptr;
    if (!found) {
      LogWarning("The event has no epilogue '{}'", standing.epilog_item_cd);
      continue;
    }
    const EventEpilog::Epilog& epilog = *found;
    const JsonObject special = specialStories.GetAsDictionary(epilog.special_story_cd);
    // A story entry that gives no title leaves the epilogue headed by its preview text.
    EpilogPage page{epilog, special.GetAsString("title", epilog.preview)};
    const JsonObject voice = special.GetAsDictionary("voice");
    page.voiceSheet = voice.GetAsString("sheet", "");
    page.voiceCode = voice.GetAsString("voice_cd", "");
    // Without an item code the name stays empty and the charm 0. Purchase goes by the empty name
    // to describe the sale by the preview alone.
    if (!epilog.avatar_item_cd.empty()) {
      const JsonObject item = avatarItems.GetAsDictionary(epilog.avatar_item_cd);
      if (item.empty()) LogWarning("The avatar master has no item '{}'", epilog.avatar_item_cd);
      page.avatarItemName = item.GetAsString("item_name");
      page.charmValue = item.GetAsLong("charm_value");
    }
    page.status = standing.purchase_status;
    pages.push_back(std::move(page));
  }
  return pages;
}

void EpilogShopCell::Describe(Schema<EpilogShopCell>& schema) {
  schema.Inherit<GridViewCellBase>();
  schema.Field("_controller", &EpilogShopCell::_controller);
  schema.Field("_picture", &EpilogShopCell::_picture);
}

// The picture is left to the controller, because it alone knows whether figures are drawn in the
// picture's place.
void EpilogShopCell::UpdateContent(const EpilogPage& page) {
  Object().SetName("Epilogue_" + page.epilog.epilog_item_cd);
  Object().SetLocalScale({1, 1, 1});
  _controller->LoadPagePicture(page, _picture, *this);
}

void EpilogShopCarousel::Describe(Schema<EpilogShopCarousel>& schema) {
  using Self = EpilogShopCarousel;
  CarouselPages::Describe(schema);
  schema.Field("_controller", &Self::_controller);
  schema.Field("_detail", &Self::_detail);
  schema.Field("_thumbnail", &Self::_thumbnail);
  schema.Field("_title", &Self::_title);
  schema.Field("_preview", &Self::_preview);
  schema.Field("_price", &Self::_price);
  schema.Field("_state", &Self::_state);
  schema.Field("_information", &Self::_information);
  schema.Field("_buyButton", &Self::_buyButton);
  schema.Field("_readButton", &Self::_readButton);
  schema.Field("_digestButton", &Self::_digestButton);
  schema.Field("_bonusButton", &Self::_bonusButton);
  schema.Field("_bonusPicture", &Self::_bonusPicture);
  schema.Handler("OnClickBuy", &Self::OnClickBuy);
  schema.Handler("OnClickBonus", &Self::OnClickBonus);
  schema.Handler("OnClickRead", &Self::OnClickRead);
  schema.Handler("OnClickFreeDigest", &Self::OnClickFreeDigest);
}

// The counterpart of OnShowPage, which turns the panel and the figures on again for the page that
// comes to rest.
void EpilogShopCarousel::OnLeavePage() {
  _detail->SetActive(false);
  _controller->HideRouteCharas();
}

// One panel serves all the pages, so the visibility of every button is set on each call, on or
// off. A button set only when needed would keep the state of the page before.
void EpilogShopCarousel::OnShowPage(const EpilogPage& page, bool) {
  _detail->SetActive(true);
  _controller->ShowRouteCharas(page);
  StartRoutine(_controller->CharaPictures().LoadSprite(
      _thumbnail, "/" + page.epilog.chara_cd + "/thumbnail/common.png"));
  _title->SetText(page.title);
  _preview->SetText(page.epilog.preview);
  _price->SetText(Localize("CONSUME_QT") +
                  Localize("NUM_MAGICKSTONE_WITH_UNIT", page.epilog.point_price));
  // The status drives four widgets together. Disable gives the locked text, no price and a buy
  // button that cannot be pressed; Enable gives the price, a live buy button and no state text;
  // Buyed gives the bought text and the read button in place of the buy button.
  _state->SetText(page.status == Status::Disable ? Localize("SCENARIO_EVENT_EPILOGUE_LOCKED")
                  : page.status == Status::Buyed ? Localize("SCENARIO_EVENT_EPILOGUE_BOUGHT")
                                                 : "");
  // One not yet for sale shows its button, disabled, and no price.
  _price->Object().SetActive(page.status == Status::Enable);
  _information->SetText(_controller->Notice());
  _buyButton->Object().SetActive(page.status == Status::Enable || page.status == Status::Disable);
  _buyButton->SetInteractable(page.status == Status::Enable);
  _readButton->Object().SetActive(page.status == Status::Buyed);
  // This goes by the ticket alone and not by the status, so a locked epilogue can offer its digest
  // too.
  _digestButton->Object().SetActive(!page.epilog.digest_ticket_cd.empty());
  const std::string& bonus = page.epilog.avatar_item_cd;
  _bonusButton->Object().SetActive(!bonus.empty());
  if (!bonus.empty()) {
    StartRoutine(
        _controller->AvatarPictures().LoadSprite(_bonusPicture, "thumbnail/" + bonus + ".png"));
  }
  PlayVoice();
}

// The checks come before the stop, so a page that lacks a sheet or a code does not cut off a voice
// still playing. It is public because the controller calls it again when a digest ends.
void EpilogShopCarousel::PlayVoice() const {
  const EpilogPage* page = ActivePage();
  if (!page || page->voiceSheet.empty() || page->voiceCode.empty()) return;
  GetSound().Stop(SoundChannelKind::Voice);
  Speak(page->voiceSheet + "/" + page->voiceCode);
}

// With no active page the press does nothing; the other three click handlers keep the same rule.
void EpilogShopCarousel::OnClickBuy() {
  if (const EpilogPage* page = ActivePage()) _controller->Buy(*page);
}

void EpilogShopCarousel::OnClickRead() {
  if (const EpilogPage* page = ActivePage()) _controller->Read(*page);
}

void EpilogShopCarousel::OnClickBonus() {
  if (const EpilogPage* page = ActivePage()) _controller->ShowBonusDetails(*page);
}

void EpilogShopCarousel::OnClickFreeDigest() {
  if (const EpilogPage* page = ActivePage()) {
    _controller->PlayFreeDigest(page->epilog.digest_ticket_cd);
  }
}

// Reads _drawsFigures, which Load settles before it hands over the pages. Both branches set the
// alpha and the active state, so the result does not depend on what the image showed before.
void ScenarioEventEpilogShopSceneController::LoadPagePicture(const EpilogPage& page,
                                                             Ref<Image> image,
                                                             Component& owner) const {
  if (_drawsFigures) {
    // The keeper's figures stand behind the carousel.
    image->SetAlpha(0);
    image->Object().SetActive(true);
    return;
  }
  image->SetAlpha(1);
  // Hidden until the sprite arrives, so that neither an earlier picture nor an empty image is seen
  // meanwhile.
  image->Object().SetActive(false);
  events::AssetsLoader::LoadSprite(
      _packageScenarioEvent, *_mst,
      {&owner,
       [image](Sprite sprite) {
         // The image can be destroyed while the sprite loads, so the captured reference is tested
         // before use.
         if (!image) return;
         image->SetSprite(sprite);
         image->Object().SetActive(true);
       }},
      "scenes/partner_select/routes/" + page.epilog.event_chara_cd + ".png", owner);
}

void ScenarioEventEpilogShopSceneController::Describe(
    Schema<ScenarioEventEpilogShopSceneController>& schema) {
  using Self = ScenarioEventEpilogShopSceneController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_list", &Self::_list);
  schema.Field("_gems", &Self::_gems);
  schema.Field("_band", &Self::_band);
  schema.Field("_background", &Self::_background);
  schema.Field("_routeCharaView", &Self::_routeCharaView);
  schema.Field("_allEpilogueBonus", &Self::_allEpilogueBonus);
  schema.Field("_digestStoryPlayer", &Self::_digestStoryPlayer);
  schema.Field("_bonusDetailsModal", &Self::_bonusDetailsModal);
}

// The order matters: the active event is read once the event component is ready, the packages and
// the style need that event, and Load needs all of them. The scene is revealed last, when its
// texts and pages have been set.
Routine ScenarioEventEpilogShopSceneController::Start() {
  co_await _eventComponent->UntilReady();
  _mst = ScenarioEventManager::Instance().ActiveEvent();
  PackageVoiceStory storyVoices;
  // A failed load ends the start here, before any request is made and without reaching Reveal.
  if (!co_await LoadPackage({_packageScenarioEvent, _packageChara, _packageAvatar, storyVoices})) {
    co_return;
  }
  storyVoices.AddCueSheet();  // The pages' voices.
  // The style must be in place before Load, where PrepareRouteCharas reads use_chara. Later, the
  // fallback style would have made that choice, and the first attempt at drawing figures is also
  // the last.
  _style = events::Style::FromFile(
      co_await events::AssetsLoader::LoadStyle(_packageScenarioEvent, *_mst));
  events::AssetsLoader::LoadSprite(_packageScenarioEvent, *_mst, _background,
                                   "scenes/epilog/bg.png", *this);
  if (!BonusFinder::FindAllEpilogueItem(*_mst).empty()) {
    _allEpilogueBonus->Object().SetActive(true);
    events::AssetsLoader::LoadSprite(_packageScenarioEvent, *_mst, _allEpilogueBonus,
                                     "scenes/epilog/epilog_appeal_item.png", *this);
  }
  // A key that is absent and a key without a text value both give an empty string, so the band and
  // the notice can be set without further checks.
  const auto wording = [this](const std::string& key) {
    const auto found = _mst->event_wording.find(key);
    return found != _mst->event_wording.end() ? found->second.GetOrElse("") : "";
  };
  _band->SetText(wording("epilog_top_main_text"));
  // Set before Load, because OnShowPage copies the notice to the panel when a page is shown.
  _notice = wording("epilog_notice");
  co_await Load();
  co_await SetUpHeader(kTitle);
  _eventComponent->SetUpHeaderUI(true, true, Localize(kTitle));
  co_await EndOfFrame();
  UIManager::Instance().Header()->SetOnClickBack(
      {this, [] { ScenarioEventMypageEntry::ChangeScene(); }});
  Reveal();
}

// Runs at the start and again after each completed purchase. It takes the gems and the standings
// from the same set of replies, so the two agree with each other, and then replaces all the pages.
Routine ScenarioEventEpilogShopSceneController::Load() {
  const auto replies = co_await RequestUserAndMaster(
      this,
      {"user/statusmin", EventAction(ActionNames::EventUserStatus, *_mst),
       EventAction(ActionNames::EventEpilogGet, *_mst)},
      {"story/special", "avatar/mst"});
  if (!replies) co_return;  // The period's notice leads to the title.
  _userStatus = shop::UserStatus::FromJson(replies->user.GetObject("user/statusmin"),
                                           replies->user.GetTimestamp());
  // The rows are keyed by their codes so that ListEpilogPages can look each one up directly.
  for (const JsonObject& row : replies->master.GetRows("story/special")) {
    _specialStories.Set(row.GetAsString("special_story_cd"), row);
  }
  JsonObject avatarItems;
  for (const JsonObject& row : replies->master.GetRows("avatar/mst")) {
    avatarItems.Set(row.GetAsString("avatar_item_cd"), row);
  }
  const EpilogGet reply(replies->user.GetObject(ActionNames::EventEpilogGet));
  _gems->SetText(FormatNumber(_userStatus.point, "#,0"));
  std::vector<EpilogPage> pages = ListEpilogPages(*_mst, reply, _specialStories, avatarItems);
  // Must finish before SetPages: the cells ask LoadPagePicture and the panel asks ShowRouteCharas,
  // and both go by the flag settled here. With no pages nothing is tried, which leaves the attempt
  // open for a later load.
  if (!pages.empty()) co_await PrepareRouteCharas(pages.front());
  _list->SetPages(std::move(pages));
}

// Decides by trial: it draws the first page's figures and then asks the view whether it has any.
// When the style wants no figures, or Prepare fails, _drawsFigures stays false and the cells show
// pictures.
Routine ScenarioEventEpilogShopSceneController::PrepareRouteCharas(const EpilogPage& first) {
  if (_figuresTried || !_style.chara.use_chara) co_return;
  // Set before the first wait, so a failed attempt counts as well and the reload after a purchase
  // does not repeat it.
  _figuresTried = true;
  if (!co_await _routeCharaView->Prepare()) co_return;
  co_await CreateRouteCharas(first.epilog.event_chara_cd);
  _drawsFigures = _routeCharaView->HasFigures();
  if (!_drawsFigures) LogWarning("The epilogues' figures cannot be drawn; pictures stand in");
}

void ScenarioEventEpilogShopSceneController::ShowRouteCharas(const EpilogPage& page) {
  if (!_drawsFigures) return;
  _routeCharaView->Object().SetActive(true);
  // Quick page turns can overlap. Without the stop, a slower routine for an earlier page could
  // finish last and leave the wrong route's figures on show.
  _figures.Stop();
  _figures = StartRoutine(CreateRouteCharas(page.epilog.event_chara_cd));
}

void ScenarioEventEpilogShopSceneController::HideRouteCharas() {
  if (_drawsFigures) _routeCharaView->Object().SetActive(false);
}

/// Every figure that the event's epilogues give the page's route, in the master's order.
Routine ScenarioEventEpilogShopSceneController::CreateRouteCharas(std::string eventCharaCd) {
  std::vector<ScenarioEventRouteCharaView::RouteChara> charas;
  if (_mst->event_epilog) {
    for (const EventEpilog::Epilog& epilog : _mst->event_epilog->epilog_list) {
      // Several epilogues can share a route: if two of five entries carry this code, two figures
      // are drawn. The player's standing plays no part, so figures of locked epilogues appear too.
      if (epilog.event_chara_cd == eventCharaCd) {
        charas.emplace_back(epilog.base_no, epilog.face_type);
      }
    }
  }
  co_await _routeCharaView->ShowPage(std::move(charas), _style.chara.color_dodge);
}

// Purchase takes its page by value, because it runs on after this call returns and its closing
// Load replaces the carousel's pages.
void ScenarioEventEpilogShopSceneController::Buy(const EpilogPage& page) {
  StartRoutine(Purchase(page));
}

Routine ScenarioEventEpilogShopSceneController::Purchase(EpilogPage page) {
  // Epilogues are paid in gems only. The dialog tells of the avatar item that comes with one.
  const std::string contents =
      page.avatarItemName.empty()
          ? page.epilog.preview
          : Localize("COMBINED_SALE_CONTENTS") +
                Localize("COMBINED_SALE_CONTENTS_LIST",
                         page.avatarItemName + "（" + CharmText(page.charmValue) + "）");
  shop::PurchasePlan plan{.offer = {.shopItemCd = page.epilog.shop_item_cd,
                                    .name = page.title,
                                    .description = contents,
                                    .pointPrice = page.epilog.point_price,
                                    .countCap = 1},
                          .status = _userStatus};
  plan.package = _packageChara;
  // The same picture that the panel shows as its thumbnail, from the same package.
  plan.picture = "/" + page.epilog.chara_cd + "/thumbnail/common.png";
  plan.finishMessageKey = "SCENARIO_EVENT_EPILOGUE_BOUGHT_MESSAGE";
  plan.handlers = Handlers();
  // Each is sold once, and one that is hers is offered no more: a refusal is the event's end.
  plan.ownDialogs = {{Statuses::NotCanBuyShopItemError, shop::EventGoodsRefusalKeys(false)}};
  const shop::PurchaseResult result = co_await shop::RunPurchase(this, std::move(plan));
  // A purchase not completed changes nothing here, so neither the bonuses nor the list are asked
  // for again.
  if (!result.bought) co_return;
  _userStatus = result.status;
  // The bonus dialogs are awaited first, so the list is refreshed after the last one is closed. If
  // the bonus request fails, only that routine ends and Load still follows.
  co_await ShowEpilogueBonuses();
  co_await Load();
}

/// With the last epilogue comes the bonus of them all.
Routine ScenarioEventEpilogShopSceneController::ShowEpilogueBonuses() {
  // The server tells which bonuses have been granted; nothing is counted here. If the master has
  // B1 and B2 and the reply gives B1 a get_flg of 1 and B2 a 0, only B1 gets a dialog.
  const auto reply =
      co_await RequestUser(this, {EventAction(ActionNames::EventBonusSpecialitem, *_mst)});
  if (!reply) co_return;
  const auto items =
      reply->GetObject(ActionNames::EventBonusSpecialitem).GetAsArray("special_item_list");
  std::vector<const Bonus*> got;
  for (const Bonus* bonus : BonusFinder::FindAllEpilogueItem(*_mst)) {
    if (std::ranges::any_of(items, [&](const JsonObject& item) {
          return item.GetAsString("special_item_cd") == bonus->event_bonus_cd &&
                 item.GetAsInt("get_flg") == 1;
        })) {
      got.push_back(bonus);
    }
  }
  if (got.empty()) co_return;
  // What the bonus holds is read only when there is one to show.
  const auto master = co_await RequestMaster(
      this, {"item/mst", "card/mst", "avatar/mst", "present/mst", "letter/mst", "story/special"});
  // The pictures' packages must be loaded before a dialog is bound to them. If the master or a
  // package fails, no dialog is shown.
  if (!master || !co_await LoadPackage(_presentPictures.GetPackages())) co_return;
  const PresentCatalogue presents(*master);
  for (const Bonus* bonus : got) {
    const auto modal = CreateDialog<events::SimpleBonusGetModal>(_bonusDetailsModal);
    BindBonusGetModal(*modal, *bonus, presents, _presentPictures);
    // Waiting inside the loop shows the dialogs one after another instead of stacked.
    co_await AwaitButton(modal);
  }
}

void ScenarioEventEpilogShopSceneController::ShowBonusDetails(const EpilogPage& page) {
  StartRoutine(ShowBonus(page));
}

// Needs no request: the name and the charm were put on the page by ListEpilogPages. The page is a
// copy, since the carousel may replace its own while the dialog is open.
Routine ScenarioEventEpilogShopSceneController::ShowBonus(EpilogPage page) {
  const auto modal = CreateDialog<events::SimpleBonusGetModal>(_bonusDetailsModal);
  modal->SetTitle(Localize("SCENARIO_EVENT_EPILOGUE_BONUS_TITLE"));
  modal->BonusNameText()->SetText(page.avatarItemName);
  modal->ContentsText()->SetText(CharmText(page.charmValue));
  modal->AnnounceText()->SetText(Localize("SCENARIO_EVENT_EPILOGUE_BONUS_NOTE"));
  co_await _packageAvatar.LoadSprite(modal->ThumbnailImage(),
                                     "thumbnail/" + page.epilog.avatar_item_cd + ".png");
  // The dialog can be gone by the time its picture has loaded, so it is tested again before the
  // wait.
  if (modal) co_await AwaitButton(modal);
}

// Leaves the shop for another scene, opened by chara_cd, the code in the game's character master,
// and not by the event's own event_chara_cd.
void ScenarioEventEpilogShopSceneController::Read(const EpilogPage& page) {
  constexpr int kOtherStories = 1;  // The tab that lists the events' stories.
  CollectionSavedStoryEntry::ChangeScene(page.epilog.chara_cd, kOtherStories);
}

void ScenarioEventEpilogShopSceneController::PlayFreeDigest(const std::string& ticketCode) {
  // The callback holds its own reference to the carousel and tests it, because the carousel may no
  // longer exist when the digest ends.
  _eventComponent->PlayDigestStory(_digestStoryPlayer, ticketCode, {_list, [list = _list] {
                                                                      if (list) list->PlayVoice();
                                                                    }});
}

}  // namespace meridian::scenario_event
