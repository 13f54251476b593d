/*
 * Drives a page inside a scroll view. Each way to a new page ends in `OpenHistory`, which stops
 * the running load and starts `Load` for one history entry. `Update` then takes up what the page's
 * scripts have asked for and hands the newest picture to the graphic. Page lengths are CSS pixels,
 * and `PageGraphic::kScale` converts them to the scene's units.
 */
#include "platform/web/web_view.h"

#include "foundation/log.h"
#include "platform/controls/scroll_view.h"
#include "platform/io/http.h"
#include "platform/scene/templates/schema.h"
#include "platform/web/page_graphic.h"
#include "platform/web/web_address.h"
#include "platform/web/web_page.h"

namespace meridian {
namespace {

constexpr std::string_view kScriptScheme = "javascript:";
constexpr std::string_view kMessageScheme = "app:";
constexpr std::size_t kLargestPage = 4 << 20;

constexpr std::string_view kViewTemplate = R"(
<ScrollView id="Page" fill="0" movement="Clamped">
  <Object id="Content" anchorMin="0 1" anchorMax="1 1" pivot="0 1"/>
</ScrollView>)";

std::string_view WithoutFragment(std::string_view url) { return url.substr(0, url.find('#')); }

}  // namespace

MERIDIAN_COMPONENT(WebView);

void WebView::Describe(Schema<WebView>& schema) { schema.Element(); }

void WebView::Awake() {
  _scrollView = Template::Parse(kViewTemplate).Instantiate<ScrollView>(Object());
  _graphic = _scrollView->GetContent()->AddComponent<PageGraphic>();
  // Both setters may have been called before the graphic and the scroll view existed, when they
  // could merely store their value. It is applied now.
  SetTransparent(_transparent);
  SetVisible(_visible);
}

void WebView::SetVisible(bool visible) {
  _visible = visible;
  if (_scrollView) _scrollView->Object().SetActive(visible);
}

void WebView::SetTransparent(bool transparent) {
  _transparent = transparent;
  if (_graphic) _graphic->SetPaper(transparent ? Color::Clear() : Color::White());
}

void WebView::LoadUrl(const std::string& url) {
  if (url.starts_with(kScriptScheme)) return EvaluateScript(url.substr(kScriptScheme.size()));
  Navigate({url, std::nullopt});
}

void WebView::LoadHtml(std::string html, std::string baseUrl) {
  Navigate({std::move(baseUrl), std::move(html)});
}

void WebView::EvaluateScript(const std::string& script) {
  if (_page) _page->GetScripts().Run(script);
}

void WebView::GoBack() {
  if (CanGoBack()) OpenHistory(_historyIndex - 1);
}

void WebView::GoForward() {
  if (CanGoForward()) OpenHistory(_historyIndex + 1);
}

void WebView::Navigate(Visit visit) {
  // Leaving from the middle of the history drops what lay ahead: with three entries and index 0,
  // one stays and the new visit becomes the second. Before the first visit the index is -1, which
  // resizes to 0.
  _history.resize(_historyIndex + 1);
  // Visiting the current entry again replaces it, so a reload adds no step to go back through.
  if (!_history.empty() && _history.back() == visit) _history.pop_back();
  _history.push_back(std::move(visit));
  OpenHistory(static_cast<int>(_history.size()) - 1);
}

void WebView::OpenHistory(int index) {
  _historyIndex = index;
  // A load still under way must not go on to set `_page` or raise events for a visit that has been
  // left.
  _loading.Stop();
  // Not hosted on the component: a page may be asked for while its dialog is still inactive.
  _loading = meridian::StartRoutine(this, Load(_history[index]));
}

Routine WebView::Load(Visit visit) {
  _page = nullptr;
  if (visit.html) {
    // Even a page that needs no fetch waits a frame, so its scripts and `OnLoaded` do not run
    // inside the call to `LoadHtml`.
    co_await NextFrame();
  } else {
    HttpResponse response = co_await Fetch(MakePageRequest(visit.url, _userAgent));
    if (response.body.size() > kLargestPage) response.error = "the page is too large";
    // `_page` stays null here, but the visit keeps its place in the history, so `GoBack` still
    // works.
    if (!response.IsOk()) co_return OnError.Invoke(response.Describe());
    // The fragment comes from the address that was asked for, and the rest from the response:
    // "a#top" redirected to "b" becomes "b#top". `visit` is the routine's own copy, so the history
    // keeps "a#top".
    const std::string fragment = visit.url.substr(WithoutFragment(visit.url).size());
    visit = {std::string(WithoutFragment(response.url)) + fragment, std::move(response.body)};
  }
  const auto page = std::make_shared<WebPage>(*visit.html, visit.url, _userAgent, GetViewport());
  _page = page;
  co_await page->Load();
  // The content gets its full height first, as `ScrollTo` limits the position by it. Handlers of
  // `OnLoaded` then find the page laid out and scrolled.
  RefreshLayout();
  ScrollToAnchor(visit.url);
  OnLoaded.Invoke(visit.url);
}

void WebView::Update() {
  HandleRequests();
  RefreshLayout();
}

bool WebView::CanRest() {
  return !_page || (!_page->GetScripts().HasRequests() && _page->IsPictureCurrent(GetViewport()));
}

void WebView::HandleRequests() {
  // A handler may load another page and so replace `_page`. This reference keeps the old page
  // alive through the loop, and its remaining requests are dropped. Requests added meanwhile wait
  // for the next update, since `TakeRequests` has emptied the queue.
  const auto page = _page;
  if (!page) return;
  for (const PageRequest& request : page->GetScripts().TakeRequests()) {
    if (_page != page) return;
    if (request.kind == PageRequest::Kind::Message) OnMessage.Invoke(request.text, GetOrigin());
    if (request.kind == PageRequest::Kind::Navigate) FollowLink(request.text);
    if (request.kind == PageRequest::Kind::Back) GoBack();
  }
}

void WebView::FollowLink(const std::string& link) {
  // These schemes are taken out first, because `ResolveUrl` answers empty for anything but
  // http(s). "app:close" raises `OnMessage` with "close".
  if (link.starts_with(kScriptScheme)) return LoadUrl(link);
  if (link.starts_with(kMessageScheme)) {
    return OnMessage.Invoke(link.substr(kMessageScheme.size()), GetOrigin());
  }
  // A bare fragment scrolls the page that is shown, with no load and no history entry.
  if (link.starts_with('#')) return ScrollToAnchor(link);
  const std::string url = ResolveUrl(GetUrl(), link);
  if (url.empty()) return LogWarning("A page's link is no web address, and is not followed");
  Navigate({url, std::nullopt});
}

Vec2 WebView::GetViewport() const { return Object().GetSize() / PageGraphic::kScale; }

void WebView::RefreshLayout() {
  if (!_graphic) return;
  if (_page) _page->SetViewport(GetViewport());
  const auto picture = _page ? _page->GetPicture() : nullptr;
  _graphic->SetPicture(picture);
  const float height = picture ? picture->height * PageGraphic::kScale : 0;
  // Without a picture the content is as tall as the view, which leaves nothing to scroll. A width
  // of 0 means no difference from the view's width, as the anchors stretch across it.
  _graphic->Object().SetSizeDelta({0, std::max(height, Object().GetSize().y)});
}

void WebView::ScrollToAnchor(const std::string& url) {
  const auto hash = url.find('#');
  // An address without a fragment, or one that names no element, scrolls to the top.
  const auto top = hash == url.npos ? std::nullopt : _page->FindAnchor(url.substr(hash + 1));
  ScrollTo(top.value_or(0) * PageGraphic::kScale);
}

void WebView::ScrollTo(float top) {
  if (!_graphic) return;
  // Content 1000 high in a view of 600 can travel 400, so a `top` of 900 ends at 400. The floor of
  // 0 keeps the bounds of `clamp` in order when the content is the shorter one.
  const float travel = std::max(_graphic->Object().GetSize().y - Object().GetSize().y, 0.f);
  // Movement left over from a drag would carry the content away from the new position.
  _scrollView->StopMovement();
  _graphic->Object().SetAnchoredPosition({0, std::clamp(top, 0.f, travel)});
}

void WebView::OnPointerClick(const PointerEvent& event) {
  // The point is taken in the content's own space, so the scroll position is already accounted
  // for.
  if (_page && _visible) _page->Click(PageGraphic::ToPage(event.PositionIn(_graphic->Object())));
}

std::string WebView::GetUrl() const { return _page ? _page->GetUrl() : ""; }

std::string WebView::GetOrigin() const { return OriginOf(GetUrl()); }

std::string WebView::GetPageText() const { return _graphic ? _graphic->GetText() : ""; }

std::optional<Vec2> WebView::RevealText(std::string_view text) {
  const std::optional<Vec2> place = _graphic ? _graphic->FindText(text) : std::nullopt;
  if (!place) return std::nullopt;
  const Vec2 local = PageGraphic::ToLocal(*place);
  const auto inView = [&] {
    return Vec2(Object().InverseTransformPoint(_graphic->Object().TransformPoint(Vec3(local, 0))));
  };
  // Local y is negative below the content's top. A place 900 down in a view 600 high scrolls to
  // 900 - 300 = 600, which centres it unless an end of the page is nearer. `inView` is worked out
  // again afterwards, because scrolling has moved the place.
  if (!Object().GetRect().Contains(inView())) ScrollTo(-local.y - Object().GetSize().y / 2);
  return inView();
}

}  // namespace meridian
