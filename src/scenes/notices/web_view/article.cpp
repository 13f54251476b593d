/*
 * Opens an article page in a web view and puts its body in once it has loaded, and formats publish
 * dates.
 */
#include "scenes/notices/web_view/article.h"

#include <algorithm>

#include "core/actions/action_runner.h"
#include "foundation/log.h"
#include "foundation/text/date_time.h"
#include "net/client_conf.h"
#include "platform/scene/engine.h"
#include "scenes/notices/web_view/hb_web_view_object.h"
#include "scenes/notices/web_view/webview_scripts.h"
#include "ui/localize.h"

namespace meridian {
namespace {

/// Late in the year 9999, after which there are no dates.
constexpr std::int64_t kLatestTime = 253'402'000'000;

}  // namespace

void OpenArticle(Ref<HBWebViewObject> view, std::string_view folder, std::string body,
                 Ref<Component> caller) {
  // The handler keeps its own copy of the body, since it may run after this function has returned.
  const auto inject = [view, body](const std::string&) {
    view->EvaluateJS(MakeInjectionScript(body));
  };
  view->Init({.onJS = ActionRunner::ForMessages(view, caller), .onLoaded = {view, inject}});
  view->LoadURL(
      fmt::format("{}{}/index.html?_ts={}", GetWebviewSiteUrl(), folder, Time::UnixNow()));
  // Init leaves the view hidden, so without this call the page would load unseen.
  view->SetVisibility(true);
}

// Out-of-range times are clamped rather than refused: -5 becomes 0, the first second of 1970 in
// UTC.
std::string FormatPublishDate(std::int64_t unixTime) {
  const DateTime date = UnixTime::FromUnixTime(std::clamp<std::int64_t>(unixTime, 0, kLatestTime));
  return Localize("NEWS_PUBLISH_DATE_FORMAT", date.Year(), date.ToString("MM"),
                  date.ToString("dd"));
}

}  // namespace meridian
