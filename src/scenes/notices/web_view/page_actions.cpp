/*
 * Implements actions that a web page can ask of the game, such as opening a browser or another
 * page, playing a story or reporting a page as shown. MakeActions gathers the functions in a table
 * by name, and a static object registers it. An action gets its JSON parameters and the component
 * that ran it; only the story action uses the latter, to find the page it may have to return to.
 * Where to go next is decided up front and kept as a callback.
 */
#include <stdexcept>

#include "core/actions/action_runner.h"
#include "core/screen.h"
#include "core/user/user_config.h"
#include "foundation/encoding.h"
#include "foundation/log.h"
#include "net/client_conf.h"
#include "platform/device/browser.h"
#include "platform/scene/engine.h"
#include "scenes/home/event_top/event_top_scene_controller.h"
#include "scenes/home/my_page_scene.h"
#include "scenes/notices/web_view/basic_webview_controller.h"
#include "scenes/notices/web_view/request_webview_show_service.h"
#include "scenes/notices/web_view/webview_scripts.h"
#include "scenes/story/simple/simple_story_player_scene_controller.h"

namespace meridian {
namespace {

// These numbers arrive in the parameters, and the two enums disagree: 1 is the event top here but
// My Page in EndID. A value must be cast to the enum that belongs to its parameter.
enum class BackID { EventTop = 1, Mypage = 2, Title = 3 };
enum class EndID { Mypage = 1, EventTop = 2, CalledWebview = 3, AnyScene = 4 };

void BrowserAction(const JsonObject& param, Component&) {
  Service<Browser>().Open(param.GetAsString("url"));
}

void WebViewAction(const JsonObject& param, Component&) {
  BasicWebviewController::SceneParam page{.url = param.GetAsString("url"),
                                          .title = param.GetAsString("title")};
  // Without storage the script stays empty, and the page scene's OnLoaded skips it.
  if (const JsonObject storage = param.GetAsDictionary("storage"); !storage.empty()) {
    page.javascript = MakeStorageScript(storage.GetAsString("_key"), storage.GetAsString("_value"));
  }
  BasicWebviewController::ChangeScene(std::move(page), true);
}

// An unlisted number falls through to the event top, so a back_id of 7 acts like 1. The lambdas
// capture nothing, as SceneParam demands of callbacks that outlive their scene.
Callback<> GetWayBack(BackID id) {
  if (id == BackID::Mypage) return [] { MyPageScene::ChangeScene(); };
  if (id == BackID::Title) return ReturnToTitle;
  return [] { EventTopSceneController::ChangeScene(); };
}

void RoundAction(const JsonObject& param, Component&) {
  const WWWClientConf* conf = WWWClientConf::Instance();
  // Each script ends in a semicolon, so the three can be joined and run as one after a load.
  BasicWebviewController::ChangeScene(
      {.url = fmt::format("{}round/appgl/{}/index.html?_ts={}", GetWebviewSiteUrl(),
                          EscapeUrl(param.GetAsString("code")), Time::UnixNow()),
       .title = param.GetAsString("title"),
       .javascript = MakePlatformScript() +
                     MakeStorageScript("_friend_search_code", UserConfig::GetFrinendSearchCode()) +
                     MakeStorageScript("_api_url", conf ? conf->apiUrl : ""),
       .onPressBackButton = GetWayBack(static_cast<BackID>(param.GetAsInt("back_id", 1)))},
      false);
}

// The reference is good only while the calling scene exists, so GetStoryEnd copies the strings it
// needs out of the page.
const BasicWebviewController& GetCallingPage(const Component& caller) {
  const auto page = caller.GetComponent<BasicWebviewController>();
  if (!page) throw std::invalid_argument("The action was not run by a web view screen");
  return *page;
}

// Only a "webview" redirect is rewritten: its path is joined to the calling page's domain, and
// that page's title replaces any given one. Other redirects keep their parameters as they came.
ActionRunner::Parameter ReadRedirect(const JsonObject& redirect, const Component& caller) {
  ActionRunner::Parameter next{redirect.GetAsString("redirect_name"),
                               redirect.GetAsDictionary("redirect_params")};
  if (next.Name != "webview") return next;
  const BasicWebviewController& page = GetCallingPage(caller);
  const auto path = next.Param.GetAsStringOption("url");
  if (!path) throw std::invalid_argument("The redirect has no url");
  // Anything else, such as "@other.host/", could lead away from the page's own site.
  if (!path->starts_with('/')) throw std::invalid_argument("The redirect's url is not a path");
  next.Param.Set("url", page.GetWebviewDomain() + *path);
  next.Param.Set("title", page.GetWebviewTitle());
  return next;
}

/// What follows the story. The caller is gone by then, so all that it knows is read now.
Callback<> GetStoryEnd(const JsonObject& param, const Component& caller) {
  const auto id = static_cast<EndID>(param.GetAsInt("end_id"));
  if (id == EndID::CalledWebview) {
    const BasicWebviewController& page = GetCallingPage(caller);
    // The page is opened anew from its address and title alone; its script and back handler are
    // not carried over.
    return {Owner::App(), [url = page.GetWebviewUrl(), title = page.GetWebviewTitle()] {
              BasicWebviewController::ChangeScene({.url = url, .title = title}, true);
            }};
  }
  if (id == EndID::AnyScene) {
    // ReadRedirect runs while the capture is made, so a bad redirect throws before the story
    // starts, not after it.
    return {Owner::App(), [next = ReadRedirect(param.GetAsDictionary("redirect"), caller)] {
              ActionRunner::Run(next, AppSceneManager::Instance());
            }};
  }
  // An unlisted end_id, such as 9, leads to My Page, unlike the fallback inside GetWayBack.
  return GetWayBack(id == EndID::EventTop ? BackID::EventTop : BackID::Mypage);
}

void PlayStoryAction(const JsonObject& param, Component& caller) {
  story::SimpleStoryPlayerSceneController::ChangeScene(param.GetAsString("code"),
                                                       GetStoryEnd(param, caller));
}

void WebviewShowAction(const JsonObject& param, Component&) {
  UIManager::Instance().InputNG();
  RequestWebviewShowService().Request(param.GetAsString("page_key"));
  UIManager::Instance().InputOK();
}

ActionRunner::Table MakeActions() {
  return {{"browser", BrowserAction},
          {"webview", WebViewAction},
          {"round", RoundAction},
          {"playstory", PlayStoryAction},
          {"webview_show", WebviewShowAction}};
}

const ActionRunner::Registration kActions(MakeActions);

}  // namespace
}  // namespace meridian
