/*
 * Runs the screen of current events and campaigns. `Start` loads the banner pictures, fetches the
 * list, has `AddPromotions` wait for the two cross-promotion requests and hands the joined list to
 * `Show`, which spreads it over four tab pages. The screen is revealed only at the end, so a
 * failed package or list request leaves `Start` before that point.
 */
#include "scenes/home/event_top/event_top_scene_controller.h"

#include "core/screen.h"
#include "net/request.h"
#include "resources/resource_data_manager.h"
#include "scenes/home/event_top/event_top_image_loader.h"
#include "scenes/home/event_top/event_top_views.h"
#include "scenes/notices/promotion/hl_round_banner_request.h"

namespace meridian {

using event_top::Banner;

MERIDIAN_COMPONENT(EventTopSceneController);

void EventTopSceneController::ChangeScene() {
  EnterScene("EventTopScene", SceneParam{}, {SandTimerOption::Disable});
}

void EventTopSceneController::Describe(Schema<EventTopSceneController>& schema) {
  using Self = EventTopSceneController;
  schema.Field("_listAll", &Self::_listAll);
  schema.Field("_listEvent", &Self::_listEvent);
  schema.Field("_listGacha", &Self::_listGacha);
  schema.Field("_listOther", &Self::_listOther);
  schema.Field("_tabViewController", &Self::_tabViewController);
  schema.Field("_imageLoader", &Self::_imageLoader);
}

Routine EventTopSceneController::Start() {
  if (!co_await LoadPackage({_imageLoader->Banner})) co_return;
  const auto reply = co_await RequestUser(this, {"banner/list"});
  if (!reply) co_return;
  const JsonObject data = reply->GetObject("banner/list");
  Show(co_await AddPromotions(Banner::Make(data, reply->GetTimestamp(), "event_top"),
                              data.GetAsDictionary("banner_list")));
  co_await SetUpHeader("EVENT_TOP_TITLE", {.backButton = false});
  Reveal();
}

auto EventTopSceneController::AddPromotions(Banners banners, JsonObject bannerList)
    -> Task<Banners> {
  const auto client = Object().GetComponent<HlRoundBannerRequest>();
  client->InitializeFrom(bannerList);

  const Lifetime waiting;
  Option<HlRoundBannerRequest::HlRoundBannerResult> round;
  Option<HlRoundBannerRequest::HlRoundWebBrowserBannerResult> page;
  // The round request runs alongside the page request. Both callbacks write to locals of this
  // coroutine, so both requests must be awaited before `round` and `page` are read.
  const RoutineHandle roundRequest = StartRoutine(
      client->RequestRoundBanner({waiting, [&](const auto& result) { round = result; }}));
  co_await client->RequestWebBrowserBanner({waiting, [&](const auto& result) { page = result; }});
  co_await roundRequest;

  // Goes in before the page is appended: with two server banners the round one comes third and the
  // page fourth, while the other order would swap them.
  if (round) {
    InterruptRoundBanner(banners,
                         Banner::MakeRoundBanner(round->code, round->imageURL, round->roundText));
  }
  if (page) {
    banners.push_back(Banner::MakeWebBrowserBanner(page->url, page->imageURL, page->roundText));
  }
  co_return banners;
}

void EventTopSceneController::Show(const Banners& banners) {
  _tabViewController->ChangeTab(0);
  _listAll->Show(banners);
  // `Filter` passes the server's own banners only, so promotions appear under the first tab alone.
  _listEvent->Show(Banner::Filter(banners, "event"));
  _listGacha->Show(Banner::Filter(banners, "gacha"));
  _listOther->Show(Banner::Filter(banners, ""));
}

}  // namespace meridian
