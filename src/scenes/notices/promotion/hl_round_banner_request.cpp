#include "scenes/notices/promotion/hl_round_banner_request.h"

#include "foundation/engine/byte_to_sprite.h"
#include "foundation/log.h"
#include "platform/graphics/image.h"
#include "platform/io/http.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

std::string Require(const JsonObject& object, std::string_view key) {
  std::string value = object.GetAsString(key);
  if (value.empty()) throw JsonError("json parse error");
  return value;
}

/// Empty when no answer came in time.
Task<std::optional<HttpResponse>> FetchWithin(std::string url, float seconds) {
  Lifetime waiting;
  std::optional<HttpResponse> answer;
  Service<HttpClient>().Send({url}, {waiting, [&](const HttpResponse& given) { answer = given; }});
  const double endTime = Time::Now() + seconds;
  co_await Until([&] { return answer || Time::HasReached(endTime); });
  co_return answer;
}

}  // namespace

MERIDIAN_COMPONENT(HlRoundBannerRequest);

HlRoundBannerRequest::HlRoundBannerResult::HlRoundBannerResult(const JsonObject& reply) {
  const JsonObject content = reply.GetAsDictionary("content");
  code = Require(content, "code");
  imageURL = Require(content, "round_img_url2");
  imageURLModalMypage = content.GetAsString("round_img_url_modal_mypage");
  roundText = Require(content, "round_text");
}

HlRoundBannerRequest::HlRoundWebBrowserBannerResult::HlRoundWebBrowserBannerResult(
    const JsonObject& reply)
    : url(Require(reply, "url")),
      imageURL(Require(reply, "img_url2")),
      roundText(Require(reply, "text")) {}

void HlRoundBannerRequest::Initialize(bool enable, std::string endpoint) {
  _enable = enable;
  _endpoint = std::move(endpoint);
  LogInfo("The cross-promotion is {}", enable ? "enabled" : "disabled");
}

void HlRoundBannerRequest::InitializeFrom(const JsonObject& bannerList) {
  Initialize(bannerList.GetAsInt("enable_vellork_flg") == 1,
             bannerList.GetAsString("round_api_url"));
}

template <class Result>
Routine HlRoundBannerRequest::Request(std::string path, Callback<const Result&> onSuccess,
                                      Callback<Status> onError) {
  if (!_enable) {
    LogWarning("The cross-promotion is disabled");
    co_return onError(Status::RoundDisable);
  }
  const std::string url =
      fmt::format("{}{}?content=zel&platform=gl&t=true&_rnd={}", _endpoint, path, Time::UnixNow());
  const auto response = co_await FetchWithin(url, TimeoutSec);
  if (!response) {
    LogWarning("{} Timeout!!!", url);
    co_return onError(Status::TimeoutError);
  }
  if (!response->IsOk()) {
    LogWarning("No promotion banner: {}", response->Describe());
    co_return onError(Status::OtherError);
  }
  try {
    const Result result(Json::Parse(response->body).Members());
    LogInfo("Promotion banner: {} {}", result.imageURL, result.roundText);
    onSuccess(result);
  } catch (const JsonError& error) {
    LogWarning("JSON Parse Error!!! {} {}", url, error.what());
    onError(Status::DataFormatError);
  }
}

Routine HlRoundBannerRequest::RequestRoundBanner(Callback<const HlRoundBannerResult&> onSuccess,
                                                 Callback<Status> onError) {
  return Request("round/get/shuffle.json", std::move(onSuccess), std::move(onError));
}

Routine HlRoundBannerRequest::RequestWebBrowserBanner(
    Callback<const HlRoundWebBrowserBannerResult&> onSuccess, Callback<Status> onError) {
  return Request("event/get/now.json", std::move(onSuccess), std::move(onError));
}

Routine HlRoundBannerRequest::DownloadRoundBannerImage(std::string url, Ref<Image> image) {
  image->Object().SetActive(false);
  const std::string address = fmt::format("{}?_ts={}", url, Time::UnixNow());
  if (!_memoryCache.contains(address)) {
    HttpResponse response = co_await Fetch({address});
    if (!response.IsOk()) co_return LogWarning("No promotion picture: {}", response.Describe());
    const Sprite sprite = ByteToSprite::Convert(std::move(response.body));
    if (!sprite) co_return;
    _memoryCache.emplace(address, sprite);
  }
  if (!image) co_return;
  image->SetSprite(_memoryCache.at(address));
  image->Object().SetActive(true);
}

}  // namespace meridian
