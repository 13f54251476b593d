/*
 * Drives the promotion banner and the rewarded adverts through the real client code while the test
 * server injects faults and the test moves time on. Banner tests turn each reply into a status and
 * then load the picture; advert tests watch, skip or break an advert and count the callback. The
 * offers are then redeemed on the server until the day's supply ends.
 */
#include "core/core_manager.h"
#include "net/client_conf.h"
#include "platform/device/adverts.h"
#include "platform/graphics/image.h"
#include "platform/graphics/screen_space.h"
#include "platform/input/input.h"
#include "scenes/notices/adverts/kiln_ads_util.h"
#include "scenes/notices/promotion/hl_round_banner_request.h"
#include "scenes/notices/promotion/hl_round_manager.h"
#include "tests/support/core_test.h"

namespace meridian {
namespace {

using Status = HlRoundBannerRequest::Status;

class Promotion : public CoreTest {
 protected:
  Promotion() { client->Initialize(true, GetWebviewSiteUrl() + "promotion/"); }

  Status RequestBanner() {
    // Only the error callback changes this, so Success means that no error was reported. The wait
    // runs one second past the request's own limit to let a held reply end as TimeoutError.
    Status status = Status::Success;
    Await(client->RequestRoundBanner(
              {client, [this](const auto& banner) { imageUrl = banner.imageURL; }},
              {client, [&](Status error) { status = error; }}),
          HlRoundBannerRequest::TimeoutSec + 1);
    return status;
  }

  // Members are initialised before the constructor's body runs, so the client exists when
  // Initialize is called on it.
  const Ref<HlRoundBannerRequest> client = Build("<Object/>")->AddComponent<HlRoundBannerRequest>();
  std::string imageUrl;
};

TEST_F(Promotion, EachFaultOfTheServiceHasItsStatus) {
  const std::pair<std::string, Status> kCases[] = {
      {"fail /site/promotion/ 503", Status::OtherError},
      {"drop /site/promotion/", Status::OtherError},
      {"reply /site/promotion/ [1]", Status::DataFormatError},
      {R"(reply /site/promotion/ {"content": {"code": "a", "round_img_url2": "b"}})",
       Status::DataFormatError},
      {R"(reply /site/promotion/ {"content": {"code": "a", "round_img_url2": "b", "round_text": "c"}})",
       Status::Success},
      {"hold /site/promotion/", Status::TimeoutError},
  };
  for (const auto& [fault, status] : kCases) {
    server->Control("server " + fault);
    EXPECT_EQ(RequestBanner(), status) << fault;
  }
  // Once disabled, the request reports RoundDisable through the same error callback.
  client->Initialize(false, "");
  EXPECT_EQ(RequestBanner(), Status::RoundDisable);
}

TEST_F(Promotion, AnImageShowsOnlyOnceItsPictureHasArrived) {
  const auto image = Build("<Image/>")->GetComponent<Image>();
  ASSERT_EQ(RequestBanner(), Status::Success);
  // The altered address has no picture, so the image's object must be hidden, not left showing an
  // empty frame.
  Await(client->DownloadRoundBannerImage(imageUrl + "x", image));
  EXPECT_FALSE(image->Object().IsActive());
  Await(client->DownloadRoundBannerImage(imageUrl, image));
  EXPECT_TRUE(image->Object().IsActive());
  EXPECT_TRUE(image->GetSprite());
}

TEST_F(Promotion, TheIdentityIsAnErrorUntilPrepared) {
  HlRoundManager& manager = CoreManager::Instance().HlRoundManager();
  EXPECT_EQ(manager.GetHlRoundData().HlSocialId, "error");
  Await(manager.StartRequestHlRoundIds());
  // A copy, because the second preparation replaces the manager's data: HlIv is drawn anew each
  // time while advertising_id stays.
  const HlRoundData first = manager.GetHlRoundData();
  Await(manager.StartRequestHlRoundIds());
  EXPECT_EQ(first.HlSocialId, "iavnz-xud-ytml");
  EXPECT_EQ(first.HlIv.size(), 16);
  EXPECT_NE(manager.GetHlRoundData().HlIv, first.HlIv);
  EXPECT_EQ(manager.GetHlRoundData().advertising_id, first.advertising_id);
}

using RewardedAdverts = CoreTest;

TEST_F(RewardedAdverts, OnlyOneWatchedToTheEndCounts) {
  int finished = 0;
  // Plays one advert: input must be locked while it is on screen, and once its full length has
  // passed the lock and the advert must both be gone, whatever meanwhile did to it.
  const auto watch = [&](const std::function<void()>& meanwhile) {
    KilnAdsUtil::Show({Owner::App(), [&] { ++finished; }});
    Advance(1);
    EXPECT_TRUE(EventSystem::IsLocked());
    meanwhile();
    Advance(Adverts::kLength);
    EXPECT_FALSE(EventSystem::IsLocked());
    EXPECT_FALSE(Shown("NativeAdvert"));
  };
  EXPECT_FALSE(KilnAdsUtil::IsReady());
  KilnAdsUtil::Initialize();
  watch([] {});
  EXPECT_EQ(finished, 1);
  // A press and a release at the centre of the Skip button make one tap. The advert closes without
  // the callback, so finished stays at 1.
  watch([] {
    const Vec2 skip = GetScreenRect(*Shown("NativeAdvert", "Skip")).Center();
    Input::Get().Feed(PointerInput{PointerInput::Kind::Down, skip});
    Input::Get().Feed(PointerInput{PointerInput::Kind::Up, skip});
  });
  watch([] { Service<Adverts>().SetSupply(Adverts::Supply::Broken); });
  EXPECT_EQ(finished, 1);
}

TEST_F(RewardedAdverts, EachOfferPaysOnceUntilTheDayIsUsedUp) {
  const auto getOffer = [&] { return *Await(KilnAdsUtil::ApiKilnAdsGet(Owner::App(), "story")); };
  const int tickets = CallUser("user/statusmin").Members().GetAsInt("remain_tickets");
  for (int watched = 1; watched <= 3; ++watched) {
    // Each code pays one ticket; saving it again is refused with 0101. After three the offer's
    // code is empty until the server's clock moves on a day.
    const std::string code = getOffer().adsCd;
    EXPECT_EQ(Await(KilnAdsUtil::ApiKilnAdsSave(Owner::App(), code))->remainTickets,
              tickets + watched);
    EXPECT_EQ(GetRefusal("kilnads/save", {{"ads_cd", code}}), "0101");
  }
  EXPECT_EQ(getOffer().adsCd, "");
  server->Control("server clock advance 1d");
  EXPECT_NE(getOffer().adsCd, "");
}

}  // namespace
}  // namespace meridian
