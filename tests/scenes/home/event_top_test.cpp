/*
 * Makes event-top banners from literal JSON and a time given as a number, then checks which are
 * listed and in what order once the promotion is put among them, and which text tells a banner's
 * limit.
 */
#include "foundation/text/date_time.h"
#include "scenes/home/event_top/event_top_banner.h"
#include "tests/support/engine_test.h"

namespace meridian::event_top {
namespace {

using EventTopBannerTest = EngineTest;

std::string JoinCodes(const std::vector<Banner>& banners) {
  std::string codes;
  for (const Banner& banner : banners) codes += banner.Code.empty() ? "*" : banner.Code;
  return codes;
}

TEST_F(EventTopBannerTest, ListsOpenBannersInOrderWithThePromotionFifth) {
  const Json data = Json::Parse(R"({"banner_list": {"event_top": [
    {"banner_cd": "e", "order": 5}, {"banner_cd": "late", "start": 101},
    {"banner_cd": "a", "order": 1, "start": 100, "end": 100, "banner_type": "event"},
    {"banner_cd": "over", "end": 99}, {"banner_cd": "b", "order": 2, "banner_type": "sale"},
    {"banner_cd": "c", "order": 3}, {"banner_cd": "d", "order": 3}]}})");
  // Both ends of the period count as open: "a" starts and ends at 100 and stays, while a start of
  // 101 or an end of 99 drops the banner.
  std::vector<Banner> all = Banner::Make(data.Members(), 100, "event_top");
  const Banner round = Banner::MakeRoundBanner("code", "url", "text");
  InterruptRoundBanner(all, round);
  EXPECT_EQ(JoinCodes(all), "abcd*e");

  // An empty type keeps the untyped banners but not the promotion, so it has to be put in again;
  // with only three banners before it, it goes last.
  std::vector<Banner> others = Banner::Filter(all, "");
  EXPECT_EQ(JoinCodes(others), "cde");
  InterruptRoundBanner(others, round);
  EXPECT_EQ(JoinCodes(others), "cde*");
}

TEST_F(EventTopBannerTest, TheLimitIsATextADateOrACountdown) {
  const int64_t end = DateTime::Local(2031, 4, 9, 12).UnixSeconds();
  // The countdown's 01, 02 and 03 come from here. Given as a limit, the same moment falls on 8
  // April, the day before the end.
  const int64_t now = end - kSecondsPerDay - 2 * kSecondsPerHour - 3 * kSecondsPerMinute;
  const std::pair<JsonObject, std::string> cases[] = {
      {{{"text", "soon"}}, ""},
      {{{"text", "soon"}, {"end", end}}, "soon"},
      {{{"start", 1}, {"end", end}}, "至 2031.04.09"},
      {{{"start", 1}, {"end", end}, {"limit", now}}, "至 2031.04.08"},
      {{{"end", end}}, "剩餘 01 天 02 小時 03 分"},
  };
  for (const auto& [record, text] : cases) EXPECT_EQ(Banner(record, now).ToLimitFormat(), text);
}

}  // namespace
}  // namespace meridian::event_top
