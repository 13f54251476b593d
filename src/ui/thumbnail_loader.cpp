/*
 * Builds a picture's URL from a player's code, fetches it over HTTP and puts the result into an
 * image. The URL is also the key of the component's map, so a second request for the same player
 * is answered without the network. On a miss the dummy stands in while the download is awaited.
 */
#include "ui/thumbnail_loader.h"

#include "foundation/encoding.h"
#include "foundation/log.h"
#include "foundation/text/format.h"
#include "net/client_conf.h"
#include "platform/graphics/image.h"
#include "platform/io/http.h"
#include "platform/scene/engine.h"
#include "ui/pictures.h"

namespace meridian {
namespace {

/// Empty when the download fails or is no picture.
Task<Sprite> Download(std::string url) {
  // The time stamp gets past caches on the way, since players change their pictures.
  const std::string address = Format("{0}?_ts={1}", url, Time::UnixNow());
  const HttpResponse response = co_await Fetch({address});
  if (response.IsOk()) co_return Sprite::Decode(response.body, url);
  LogWarning("{}", response.IsNetworkError() ? response.error : std::to_string(response.status));
  LogWarning("{}", address);
  co_return Sprite();
}

}  // namespace

MERIDIAN_COMPONENT(ThumbnailLoader);

void ThumbnailLoader::Describe(Schema<ThumbnailLoader>& schema) {
  schema.Field("dummyImage", &ThumbnailLoader::_dummyImage);
  schema.Field("thumbnailType", &ThumbnailLoader::_thumbnailType);
}

Routine ThumbnailLoader::LoadSprite(std::string friendSearchCode, Ref<Image> image,
                                    Callback<> callback) {
  const std::string url = MakeURL(friendSearchCode);
  if (const auto cached = _memoryCache.find(url); cached != _memoryCache.end()) {
    SetPicture(image, cached->second);
    // A cached picture is set at once, yet the callback still waits for the next frame.
    co_await NextFrame();
  } else {
    // The component or the image may be gone by the time the download ends, so both are tested
    // again after the wait.
    const Ref<ThumbnailLoader> self = this;
    const Sprite dummy = GetDummy();
    SetPicture(image, dummy);
    // Claimed before the wait, so that a later claim on the same image can outdate this one.
    const Owner claim = ClaimPicture(image);
    Sprite sprite;
    if (!friendSearchCode.empty()) sprite = co_await Download(url);
    if (!sprite) sprite = dummy;
    // The dummy is stored too when no picture came, so this URL isn't requested again. An entry
    // that a parallel load stored first is kept.
    if (self) _memoryCache.try_emplace(url, sprite);
    if (image && claim.IsAlive()) image->SetSprite(sprite);
  }
  callback();
}

Sprite ThumbnailLoader::GetDummy() const {
  return _dummyImage ? _dummyImage : Sprite::Load("Theme/portrait_dummy");
}

std::string ThumbnailLoader::MakeURL(const std::string& friendSearchCode) const {
  const WWWClientConf* conf = WWWClientConf::Instance();
  // The code's last character names the folder: "AB12" as a small picture gives
  // 750/thumbnail/2/AB12_s.png after the base.
  const std::string last = friendSearchCode.empty() ? "" : std::string(1, friendSearchCode.back());
  return Format("{0}750/thumbnail/{1}/{2}{3}.png",
                conf ? conf->userdataSiteUrl : GetUserdataSiteUrl(), EscapeUrl(last),
                EscapeUrl(friendSearchCode), _thumbnailType == ThumbnailType::Small ? "_s" : "");
}

}  // namespace meridian
