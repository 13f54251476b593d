/*
 * Takes a page from its HTML to a painted picture. `Load` waits for resources, runs the scripts
 * and raises the page's events, while `RefreshLayout` turns the current tree into a litehtml
 * document and paints it. Two trees exist side by side: scripts change `_dom`, and litehtml gets a
 * copy made from its HTML. The number attribute leads from an element of one to its node in the
 * other, for clicks and anchors alike.
 */
#include "platform/web/web_page.h"

#include <fmt/format.h>

#include "platform/scene/engine.h"
#include "platform/web/page_painter.h"
#include "platform/web/web_address.h"

namespace meridian {
namespace {

/// The styles that every page starts from.
struct DefaultStyles {
  DefaultStyles() {
    context.load_master_stylesheet(Engine::Get().ReadAsset("Web/default.css").value().c_str());
  }

  litehtml::context context;
};

bool IsJavaScript(const std::string* type) {
  // A missing or empty type counts as JavaScript, as does "text/javascript"; "application/json"
  // does not, and such a block is skipped.
  return !type || type->empty() || type->ends_with("javascript");
}

}  // namespace

// The document keeps a pointer to `painter`, so the painter is declared first and destroyed last,
// and the whole is built on the heap, where it does not move.
struct WebPage::Layout {
  PagePainter painter;
  Vec2 viewport;
  int revision;
  litehtml::document::ptr document;
  std::shared_ptr<const PagePicture> picture;
};

WebPage::WebPage(std::string_view html, std::string url, const std::string& userAgent,
                 Vec2 viewport)
    : _url(std::move(url)),
      _viewport(viewport),
      _dom(html),
      _resources(userAgent),
      _scripts(_dom, _url, userAgent) {}

WebPage::~WebPage() = default;

Routine WebPage::Load() {
  // The answers are not used here: asking for the files up front lets the wait below cover them.
  for (const int script : _dom.Select("script")) FindScriptFile(script);
  co_await AwaitResources();
  RunScripts();
  // From here on `GetPicture` answers a picture, even while resources that the scripts brought in
  // are still on their way.
  _isReady = true;
  _scripts.RaiseReady();
  co_await AwaitResources();
  _scripts.RaiseLoad();
}

// Laying out is what finds the style sheets and pictures, and each sheet may name more.
Routine WebPage::AwaitResources() {
  // Each round lays out with what has arrived, which may start new fetches. The loop ends when a
  // layout leaves nothing in flight.
  for (RefreshLayout(); _resources.IsFetching(); RefreshLayout()) {
    co_await While([this] { return _resources.IsFetching(); });
  }
}

const std::string* WebPage::FindScriptFile(int script) {
  const std::string* source = _dom.FindAttribute(script, "src");
  return source ? _resources.FindBytes(ResolveUrl(_url, *source)) : nullptr;
}

void WebPage::RunScripts() {
  for (const int script : _dom.Select("script")) {
    if (!IsJavaScript(_dom.FindAttribute(script, "type"))) continue;
    const std::string* file = FindScriptFile(script);
    _scripts.Run(file ? *file : _dom.GetText(script));
  }
}

void WebPage::RefreshLayout() {
  // One sum stands for both counters, which relies on neither ever going back: a fall in one could
  // hide a rise in the other.
  const int revision = _dom.GetRevision() + _resources.GetRevision();
  if (_layout && _layout->revision == revision && _layout->viewport == _viewport) return;
  // The width is rounded up and kept at 1 or more, as a view may not have a size yet: 360.5 gives
  // 361, and 0 gives 1.
  const litehtml::position viewport(0, 0, std::max(static_cast<int>(std::ceil(_viewport.x)), 1),
                                    static_cast<int>(_viewport.y));
  _layout = std::make_unique<Layout>(PagePainter(_resources, _url, viewport), _viewport, revision);
  _layout->document = litehtml::document::createFromUTF8(_dom.ToHtml().c_str(), &_layout->painter,
                                                         &Service<DefaultStyles>().context);
  _layout->document->render(viewport.width);
  _layout->picture = std::make_shared<PagePicture>(_layout->painter.Paint(*_layout->document));
}

std::shared_ptr<const PagePicture> WebPage::GetPicture() {
  if (!_isReady) return nullptr;
  RefreshLayout();
  return _layout->picture;
}

bool WebPage::IsPictureCurrent(Vec2 viewport) const {
  // An unready page answers null however often it is asked, so there is nothing newer to fetch.
  if (!_isReady) return true;
  return _layout && _layout->revision == _dom.GetRevision() + _resources.GetRevision() &&
         _layout->viewport == viewport;
}

void WebPage::Click(Vec2 point) {
  if (!_isReady) return;
  const int x = static_cast<int>(point.x);
  const int y = static_cast<int>(point.y);
  // `_layout` is set whenever `_isReady` is, since `Load` lays out before it sets the flag. The
  // click goes to the layout as last made, and `PageScripts::Click` checks that the node still
  // exists.
  auto element = _layout->document->root()->get_element_by_point(x, y, x, y);
  for (; element; element = element->parent()) {
    const char* number = element->get_attr(PageDom::kNumberAttribute);
    if (number) return _scripts.Click(std::atoi(number));
  }
}

std::optional<float> WebPage::FindAnchor(const std::string& id) {
  const std::vector<int> nodes = _dom.Select("#" + id);
  if (nodes.empty()) return std::nullopt;
  RefreshLayout();
  // Node 12 of `_dom` is found again as the litehtml element whose number attribute is "12". Its
  // position is known only after the layout above.
  const std::string selector = fmt::format("[{}=\"{}\"]", PageDom::kNumberAttribute, nodes.front());
  const auto element = _layout->document->root()->select_one(selector);
  if (!element) return std::nullopt;
  return static_cast<float>(element->get_placement().y);
}

}  // namespace meridian
