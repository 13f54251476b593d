/*
 * Runs real pages in the web view to check who may talk to the game, that texts arrive unchanged,
 * and what happens when there is nothing to show. Pages come from the local test server, and the
 * view reports messages and finished loads through callbacks while the test advances time. The
 * contact form is opened last, once with a failing and once with an empty user status.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "net/client_conf.h"
#include "platform/web/web_view.h"
#include "scenes/notices/web_view/article.h"
#include "scenes/notices/web_view/basic_webview_controller.h"
#include "scenes/notices/web_view/hb_web_view_object.h"
#include "scenes/notices/web_view/webview_scripts.h"
#include "tests/support/core_test.h"

namespace meridian {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Pages : public CoreTest {
 protected:
  static Ref<HBWebViewObject> MakeView() {
    return Build(R"(<Canvas><HBWebViewObject size="700 900"/></Canvas>)")
        ->GetComponentInChildren<HBWebViewObject>();
  }
  static std::string ShownText() { return World::Get().FindObjectOfType<WebView>()->GetPageText(); }

  /// Opens `url` and then follows it to `next`, with a script that talks back after each load.
  std::vector<std::string> Listen(const std::string& url, const std::string& next) {
    std::vector<std::string> heard;
    // The callbacks capture locals by reference, so they are tied to a lifetime that ends with
    // this call.
    const Lifetime listening;
    const auto view = MakeView();
    view->Init(
        {.onJS = {listening, [&](const std::string& text) { heard.push_back(text); }},
         .onLoaded = {listening, [&](const std::string&) { view->EvaluateJS("say('script')"); }}});
    view->LoadURL(url);
    Advance(1);
    // Goes straight to the inner WebView, as a followed link would, instead of opening the address
    // through the view object.
    view->Object().GetComponentInChildren<WebView>()->LoadUrl(next);
    Advance(1);
    return heard;
  }
};

TEST_F(Pages, OnlyTheSiteTalksWithTheGame) {
  WriteContent("site/a.html", R"(<script>
      function say(text) { App.call(text); localStorage.setItem("heard", text); }
      App.call(localStorage.getItem("heard") ? "again" : "page");</script>)");
  const std::string own = GetWebviewSiteUrl() + "a.html";
  std::string other = own;
  // The same server and page under another host name: to the browser a different origin, with its
  // own localStorage.
  other.replace(other.find("127.0.0.1"), 9, "localhost");

  // Only the first page is heard. Its script stores "heard", so the next visit to the same origin
  // answers "again" instead of "page".
  EXPECT_THAT(Listen(own, other), ElementsAre("page", "script"));
  // Opening the view on another origin does not make it trusted.
  EXPECT_THAT(Listen(other, own), ElementsAre("again", "script"));

  // Nor does a page inherit the trust of an address that redirected to it.
  httplib::Server redirector;
  // Closes each connection after one reply, so that no idle one delays the server's stop.
  redirector.set_keep_alive_max_count(1);
  redirector.Get("/", [&](const auto&, httplib::Response& reply) { reply.set_redirect(other); });
  const int port = redirector.bind_to_any_port("127.0.0.1");
  const std::jthread thread([&] { redirector.listen_after_bind(); });
  EXPECT_THAT(Listen("http://127.0.0.1:" + std::to_string(port) + "/", own),
              ElementsAre("again", "script"));
  // listen_after_bind returns only once the server is stopped. The thread is joined at the end of
  // the scope, so without this call the test would hang there.
  redirector.stop();
}

TEST_F(Pages, AViewWithoutAPageSaysWhyItIsEmpty) {
  std::string log;
  const LogListener outer = SetLogListener([&](LogLevel, std::string_view line) {
    log.append(line).append("\n");
    return false;
  });
  const auto view = MakeView();
  view->Init({});
  view->LoadURL("");
  view->LoadHTML("", GetWebviewSiteUrl());
  // The listener writes to a local string, so the former one must be back in place before that
  // string goes away.
  SetLogListener(outer);
  EXPECT_THAT(log, HasSubstr("opened without a page to show"));
  EXPECT_THAT(log, HasSubstr("given an empty page"));
}

TEST_F(Pages, TextsReachThePageUnchanged) {
  // In this raw string \n is a backslash and an n; the real line break is added where the text is
  // used. The percent codes, quotes and closing tag would each change if a layer decoded or cut
  // the text.
  const std::string text = R"(100%22);%27'"\n</script>子午+)";
  std::string heard;
  const auto view = MakeView();
  view->Init({.onJS = {view, [&](const std::string& message) { heard = message; }}});
  view->LoadURL(GetWebviewSiteUrl() + "news/index.html");
  Advance(1);
  view->EvaluateJS(MakeStorageScript("k'", text + "\n") + "App.call(localStorage.getItem(\"k'\"))");
  Step();
  EXPECT_EQ(heard, text + "\n");

  OpenArticle(view, "news", R"(<p>50%22);%5C'"\子午</p>)", view);
  Advance(1);
  EXPECT_THAT(ShownText(), HasSubstr(R"(50%22);%5C'"\子午)"));
  // The article reuses the view it was given and opens no second one.
  EXPECT_EQ(World::Get().FindObjectsOfType<WebView>().size(), 1);
}

TEST_F(Pages, TheContactFormClearsItsFlagHoweverItEnds) {
  ExpectError("API Call Error");
  ExpectError("not error recovery");
  ExpectError("the common error screen follows");
  // The first round fails the status request and takes the error path; the second gets an empty
  // reply and still opens the form, for an unidentified user.
  server->Control("server fail user/status 0101");
  BasicWebviewController::ChangeSceneToContactUS({});
  EXPECT_TRUE(BasicWebviewController::IsProseccingChangeSceneToContactUS());
  Advance(1);
  EXPECT_FALSE(BasicWebviewController::IsProseccingChangeSceneToContactUS());

  server->Control("server empty user/status");
  BasicWebviewController::ChangeSceneToContactUS({});
  Advance(2);
  EXPECT_FALSE(BasicWebviewController::IsProseccingChangeSceneToContactUS());
  EXPECT_THAT(ShownText(), HasSubstr("unidentified_user"));
}

}  // namespace
}  // namespace meridian
