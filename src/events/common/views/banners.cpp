/*
 * Asks the server for an event's banners, makes a view for each in the carousel and writes its
 * time text. `InitBanners` stores the style and the kit first, because the methods that make a
 * banner read them from the members, and it initialises the scroll view after the banners are
 * made. `BannerLimitText` chooses between the time left, the expired words and no text.
 */
#include "events/common/views/banners.h"
#include "events/common/requests/event_action.h"

#include "net/request.h"
#include "platform/text/text.h"
#include "scenes/home/banners/my_page_cunstom_scroll_view.h"
#include "ui/localize.h"

namespace meridian::events {

MERIDIAN_COMPONENT(EventBannerController);

std::optional<std::string> BannerLimitText(const Kit& kit, const BannerList::Banner& banner,
                                           bool isEntered) {
  const auto timeLeft = [&] { return LocalizeTimeLeft(kit.bannerTimeKey, banner.limit_time); };
  const auto expired = [&] { return Localize(kit.bannerExpiredKey); };
  if (kit.kind != Kit::Kind::Scenario) {
    // A collect event's banner counts down from 0 on; below 0 it has no time of its own.
    if (banner.limit_time < 0) return banner.is_limit_flg ? std::optional(expired()) : std::nullopt;
    // Both flags together win over the time: with 3600 seconds left such a banner still reads as
    // expired. With either flag unset it shows the time, even at 0.
    if (banner.get_flg && banner.is_limit_flg) return expired();
    return timeLeft();
  }
  // In a scenario event the order of these tests matters. Time left with `get_flg` unset comes
  // first, whatever the other flags say. At 0 seconds a limited banner reads as expired for a
  // player who has entered, and has no text for one who has not.
  if (banner.limit_time >= 1 && !banner.get_flg) return timeLeft();
  if (banner.is_limit_flg && isEntered) return expired();
  if (banner.limit_time < 1) return std::nullopt;
  // Left here are banners with time remaining and `get_flg` set that are not limited, or whose
  // player has not entered.
  return timeLeft();
}

void EventBannerController::Describe(Schema<EventBannerController>& schema) {
  schema.Field("bannerScrollView", &EventBannerController::bannerScrollView);
}

Routine EventBannerController::InitBanners(const Kit& kit, const EventRecord& mst,
                                           PackageDataRequest package, Style::Banner styleBanner,
                                           bool eventEntryFlg) {
  _styleBanner = styleBanner;
  _kit = &kit;
  // The action's name serves twice: as the request's path and as the key of its data in the reply.
  const std::string action(kit.bannerAction);
  const auto reply = co_await RequestUser(this, {EventAction(kit, action, mst.event_cd)});
  if (!reply) co_return;  // The period's notice leads to the title.
  const BannerList list(reply->GetObject(action), reply->GetTimestamp());
  for (const BannerList::Banner& banner : list.banner_list) MakeBannerObject(banner, eventEntryFlg);
  bannerScrollView->Init(package, mst.event_cd);
}

Ref<home::MyPageBanner> EventBannerController::MakeBannerObject(const BannerList::Banner& model,
                                                                bool eventEntryFlg) {
  home::Banner banner;
  banner.Code = model.event_banner_cd;
  banner.ImportantFlg = model.important_flg;
  banner.BannerType = model.banner_type;
  banner.Scene = {model.scene.Name, model.scene.Params};
  const Ref<home::MyPageBanner> view = bannerScrollView->MakeBannerObject(banner, this);
  // A view without a text is still made and returned, only with no time on it.
  if (const auto text = view->Object().GetComponentInChildren<Text>(true)) {
    text->SetColor(_styleBanner.font_color);
    UpdateLimitTextFormat(text, model, eventEntryFlg);
  }
  return view;
}

void EventBannerController::UpdateLimitTextFormat(Ref<Text> textUI, const BannerList::Banner& model,
                                                  bool eventEntryFlg) const {
  const auto text = BannerLimitText(*_kit, model, eventEntryFlg);
  // Set in both cases, so that a text hidden by an earlier call shows again once there is
  // something to say.
  textUI->Object().SetActive(text.has_value());
  if (text) textUI->SetText(*text);
}

}  // namespace meridian::events

namespace meridian {
MERIDIAN_COMPONENT(ScenarioEventBannerController);
MERIDIAN_COMPONENT(CollectEventBannerController);
MERIDIAN_COMPONENT(ElectEventBannerController);
}  // namespace meridian
