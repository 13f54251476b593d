/*
 * Drives a web view against a test server and judges it by what a player would notice: pixels,
 * page text, scroll position and the events it raises. Pages are written to the server's site
 * folder, opened in a newly built view, and then given frames until loading ends. Listeners gather
 * finished loads, errors and script messages in three lists that the tests compare. The lists
 * belong to the fixture and not to a view, so they keep growing when a test opens a second page.
 * The last test needs no view and checks address resolution alone.
 */
#include "platform/web/web_view.h"

#include <gmock/gmock.h>

#include <utility>

#include "platform/controls/scroll_view.h"
#include "platform/graphics/render/renderer.h"
#include "platform/input/input.h"
#include "platform/web/web_address.h"
#include "tests/support/server_test.h"
#include "tools/drive/hand.h"

namespace meridian {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WebViewTest : public ServerTest {
 protected:
  void Serve(const std::string& path, std::string_view bytes) {
    WriteContent("site/" + path, bytes);
  }

  std::string UrlOf(const std::string& path) const { return server->GetAddress() + "site/" + path; }

  // Builds a new canvas and view on each call and points `view` at it, without clearing the lists
  // or destroying the earlier view. Listeners are added before LoadUrl so that no event of the
  // first load can be missed.
  void Open(const std::string& path) {
    view = Build(R"(<Canvas><WebView fill="0"/></Canvas>)")->GetComponentInChildren<WebView>();
    view->OnLoaded.AddListener(view, [this](const std::string& url) { loads.push_back(url); });
    view->OnError.AddListener(view, [this](const std::string& why) { errors.push_back(why); });
    view->OnMessage.AddListener(view, [this](const std::string& text, const std::string& origin) {
      EXPECT_EQ(origin, OriginOf(UrlOf("")));
      messages.push_back(text);
    });
    view->LoadUrl(UrlOf(path));
    Settle();
  }

  void Show(std::string_view html) {
    Serve("index.html", html);
    Open("index.html");
  }

  // Three frames pass before the wait, because a view that does not yet report a load would
  // satisfy the condition at once. The last step lets the frame after the load run before a test
  // looks.
  void Settle() {
    Step(3);
    EXPECT_TRUE(StepUntil([this] { return !view->IsLoading(); }));
    Step();
  }

  // The point is looked up afresh, as the text may have moved since the last tap. Down and up are
  // fed at the same point with no frame between them, so the pair is a click and not a drag.
  void Tap(const std::string& text) {
    const Vec2 point = drive::AimAt("page:" + text).point.value();
    Step();
    Input::Get().Feed(PointerInput{PointerInput::Kind::Down, point});
    Input::Get().Feed(PointerInput{PointerInput::Kind::Up, point});
    Settle();
  }

  Ref<WebView> view;
  std::vector<std::string> loads;
  std::vector<std::string> errors;
  std::vector<std::string> messages;
};

TEST_F(WebViewTest, DrawsAPageWithItsStylesAndPictures) {
  // The sheet imports itself, so loading has to end in spite of the cycle. The picture in b.css is
  // addressed from the sheet's own folder: css/ and ../green.png give site/green.png.
  Serve("css/a.css", "@import 'a.css'; @import 'b.css'; body { margin: 0; background: #00f }");
  Serve("css/b.css", "div { height: 50px; background: url(../green.png) } img { display: block }");
  Serve("green.png", Bitmap{1, 1, {0, 255, 0, 255}}.EncodePng());
  Serve("clear.png", Bitmap{1, 1, {0, 0, 0, 0}}.EncodePng(true));
  Show(R"(<link rel="stylesheet" href="css/a.css"><div style="width: 50px"></div>
          <img src="clear.png" width="50" height="50">
          <p style="margin: 0; height: 50px; background: red; border-radius: 25px"></p>
          <p style="display: none">隱藏</p><p>子午港, a harbour</p>)");
  EXPECT_THAT(loads, ElementsAre(UrlOf("index.html")));
  EXPECT_EQ(view->GetPageText(), "子午港, a harbour");
  const Bitmap screen = Service<Renderer>().Capture();
  // Two screen pixels make one page pixel here: (90, 90) is (45, 45), inside the 50 by 50 div.
  // (50, 150) falls on the transparent picture, where the blue body shows through. (2, 202) is (1,
  // 101), in the corner that the 25px radius cuts from the red block starting at y = 100.
  EXPECT_EQ(screen.GetPixel(90, 90), 0x00ff00ffu);
  EXPECT_EQ(screen.GetPixel(50, 150), 0x0000ffffu);
  EXPECT_EQ(screen.GetPixel(50, 250), 0xff0000ffu);
  EXPECT_EQ(screen.GetPixel(2, 202), 0x0000ffffu);
  EXPECT_EQ(screen.GetPixel(700, 1300), 0x0000ffffu);
}

TEST_F(WebViewTest, RunsScriptsInOrderAndShowsInjectedHtml) {
  Serve("lib.js", "function $(id) { return document.getElementById(id); } App.call('file');");
  Show(R"(<script src="lib.js"></script><div id="news">old</div><script>
            window.onload = function () { App.call('load'); };
            document.addEventListener('DOMContentLoaded', function () { App.call('ready'); });
            App.call($('news').innerHTML);
            missing();
          </script>)");
  // The linked script runs before the inline one that uses its function. The call to the undefined
  // missing() ends the inline script, yet the handlers registered before it still run, "ready"
  // ahead of "load".
  EXPECT_THAT(messages, ElementsAre("file", "old", "ready", "load"));
  view->LoadUrl(
      R"(javascript:$('news').innerHTML = '<b>\u65b0</b>&lt;'; App.call('\ud83d\udd70'))");
  Step();
  EXPECT_EQ(view->GetPageText(), "新<");
  EXPECT_EQ(messages.back(), "🕰");
}

// A page that is drawn lets the loop rest; what a script changes or asks for after the view's
// update keeps it awake until the next frame has shown it.
TEST_F(WebViewTest, RestsOnceItsPageIsDrawnAndNothingItAskedForWaits) {
  Show(R"(<div id="news">old</div>)");
  Step();
  ASSERT_TRUE(engine->IsAtRest());
  bool evaluated = false;
  engine->On(Phase::EndOfFrame).AddListener(view, [this, &evaluated] {
    // Guards against a second run, since the listener is called at the end of each later frame too
    // and would keep the loop awake.
    if (std::exchange(evaluated, true)) return;
    view->EvaluateScript("document.getElementById('news').innerHTML = '新'; App.call('done')");
  });
  Step();
  EXPECT_FALSE(engine->IsAtRest());
  EXPECT_THAT(messages, ElementsAre());
  Step();
  EXPECT_EQ(view->GetPageText(), "新");
  EXPECT_THAT(messages, ElementsAre("done"));
  Step();
  EXPECT_TRUE(engine->IsAtRest());
}

TEST_F(WebViewTest, FollowsLinksAndScrolls) {
  // The delimiter x is needed because the text contains a parenthesis followed by a quote, which
  // would end a plain raw string.
  Serve("help/next.html", R"x(<p onclick="history.back()">back</p>)x");
  Show(R"(<a href="app:hello">message</a> <a href="file:///etc/passwd">file</a>
          <a href="help/next.html" onclick="return false">held</a> <a href="#end">anchor</a>
          <div style="height: 3000px"></div><p id="end"><a href="help/next.html"><b>next</b></a>)");
  const auto scroll = view->Object().GetComponentInChildren<ScrollView>();
  // Four links that must not load a page: the app: address becomes a message, the file: address is
  // refused, the handler returning false cancels its link, and the anchor scrolls to the end,
  // where the position is 0.
  for (const char* link : {"message", "file", "held", "anchor"}) Tap(link);
  EXPECT_THAT(messages, ElementsAre("hello"));
  EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0, 0.01f);
  Input::Get().Feed(WheelInput{{0, 3}});
  Advance(1);
  EXPECT_GT(scroll->GetVerticalNormalizedPosition(), 0.02f);

  Tap("next");
  Tap("back");
  // Going back loads the first page again, hence its second entry. The taps on the four earlier
  // links have added none.
  EXPECT_THAT(loads,
              ElementsAre(UrlOf("index.html"), UrlOf("help/next.html"), UrlOf("index.html")));
  EXPECT_TRUE(view->CanGoForward());
  EXPECT_FALSE(view->CanGoBack());
}

// Chinese breaks between any two characters that the rules allow, filling each line as the rest
// of the game does; only a full stop keeps its character company.
TEST_F(WebViewTest, BreaksChineseWhereverTheRulesAllow) {
  // At 20px a character, 250px holds twelve: 右 is the twelfth and 中 the thirteenth. The full stop
  // may not begin a line, so it stays beside 中.
  Show(R"(<p style="width: 250px; font-size: 20px; margin: 0">春夏秋冬東西南北上下左右中。</p>)");
  const auto lineOf = [](const char* text) { return drive::AimAt(text).point.value().y; };
  EXPECT_EQ(lineOf("page:右"), lineOf("page:春"));
  EXPECT_NE(lineOf("page:中"), lineOf("page:春"));
  EXPECT_EQ(lineOf("page:。"), lineOf("page:中"));
}

TEST_F(WebViewTest, ReportsAPageThatCannotBeHad) {
  Open("missing.html");
  view->LoadUrl("file:///etc/passwd");
  Settle();
  EXPECT_THAT(errors, ElementsAre(HasSubstr("404"), testing::_));
  EXPECT_THAT(loads, ElementsAre());
}

TEST_F(WebViewTest, KeepsLocalStorageForEachOrigin) {
  // The first view finds nothing and stores the value; the second, of the same origin, reads it
  // back.
  Show("<script>App.call(localStorage.getItem('k')); localStorage.setItem('k', '值')</script>");
  Open("index.html");
  EXPECT_THAT(messages, ElementsAre("null", "值"));
  // Writes its answer into the page instead of calling App, because the message listener expects
  // the server's origin.
  view->LoadHtml("<script>document.body.textContent = localStorage.getItem('k')</script>",
                 "https://other.example/");
  Settle();
  EXPECT_EQ(view->GetPageText(), "null");
}

TEST_F(WebViewTest, StopsHostileScriptsAndKeepsThePageUsable) {
  // The loops wrap their work in try and catch, so the stop must not be something a script can
  // catch. The others spend their time or memory inside one built-in call, in doubling strings or
  // in recursion. "late" must never arrive.
  for (const char* script : {
           "for (;;) try { for (;;); } catch (e) {}",
           "for (;;) try { /(a+)+b/.test(Array(60).join('a')); } catch (e) {}",
           "for (var s = 'x', all = [];; s += s) all.push(s);",
           "(function again() { again(); again(); })();",
           "Array.prototype.indexOf.call({length: 4e9}, 1);",
           "'a'.repeat(4e6).indexOf('a'.repeat(2e6) + 'b'); App.call('late');",
       }) {
    Show(fmt::format("<script>{}</script><a href='app:alive'>link</a>", script));
    Tap("link");
    EXPECT_THAT(std::exchange(messages, {}), ElementsAre("alive")) << script;
    // Removes the whole canvas, so that the next round's tap on "link" cannot find this page's.
    view->Object().GetParent()->Destroy();
  }
  Show("<script>App.call([typeof require, typeof Duktape, typeof host])</script>");
  EXPECT_THAT(messages, ElementsAre("undefined,undefined,undefined"));
}

TEST_F(WebViewTest, SurvivesMalformedPages) {
  std::string nested;
  // Leaves 6000 elements open, to test depth in parsing, layout and drawing.
  for (int i = 0; i < 3000; ++i) nested += "<div><b>";
  Show("<p style='font-size: 99999px'>\xff\xfe</p><table><td><a href=''>" + nested);
  Service<Renderer>().Capture();
  EXPECT_EQ(loads.size(), 1u);
}

TEST(WebAddressTest, ResolvesOnlyWebAddresses) {
  const std::string base = "http://site.example:8080/a/b.html?q=1#top";
  // The base path /a/b.html loses its file name and then one folder, which gives /c.html. An
  // address that is not http or https resolves to an empty string.
  EXPECT_EQ(ResolveUrl(base, "../c.html#end"), "http://site.example:8080/c.html#end");
  EXPECT_EQ(ResolveUrl(base, "?q=2"), "http://site.example:8080/a/b.html?q=2");
  EXPECT_EQ(ResolveUrl(base, "//other.example/x"), "http://other.example/x");
  EXPECT_EQ(ResolveUrl(base, "file:///etc/passwd"), "");
  EXPECT_EQ(ResolveUrl(base, "mailto:someone@site.example"), "");
  // The origin drops the user part and the default port and puts the host in lower case.
  EXPECT_EQ(OriginOf("https://site.example@Other.example:443/x"), "https://other.example");
}

}  // namespace
}  // namespace meridian
