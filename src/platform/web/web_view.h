#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/pointer_handlers.h"
#include "platform/scene/component.h"

namespace meridian {

class PageGraphic;
class ScrollView;
class WebPage;

/// Shows a web page in its object's rectangle (docs/web.md). It scrolls, follows links and runs the
/// page's scripts. Its events are raised between scripts, never from inside one of its calls.
class WebView : public Component, public IPointerClickHandler {
 public:
  static void Describe(Schema<WebView>& schema);

  /// An http(s) address, or "javascript:" and a script for the page that is shown.
  void LoadUrl(const std::string& url);
  void LoadHtml(std::string html, std::string baseUrl);
  void EvaluateScript(const std::string& script);

  bool CanGoBack() const { return _historyIndex > 0; }
  bool CanGoForward() const { return _historyIndex + 1 < std::ssize(_history); }
  void GoBack();
  void GoForward();

  /// A hidden view still loads and runs scripts.
  void SetVisible(bool visible);
  bool IsVisible() const { return _visible; }
  /// Whether what lies behind shows through where the page paints nothing.
  void SetTransparent(bool transparent);
  void SetUserAgent(std::string userAgent) { _userAgent = std::move(userAgent); }

  bool IsLoading() const { return _loading.IsRunning(); }
  /// Of the page that is shown, after redirects; empty when there is none.
  std::string GetUrl() const;
  /// As `OriginOf(GetUrl())`.
  std::string GetOrigin() const;
  /// The text that the page shows, in or out of view.
  std::string GetPageText() const;
  /// Scrolls to where the page shows `text` and answers that place in this object's space.
  std::optional<Vec2> RevealText(std::string_view text);

  void OnPointerClick(const PointerEvent& event) override;

  /// With the page's address, once it and all that it names have arrived.
  Event<const std::string&> OnLoaded;
  /// With the reason, when a page cannot be fetched. No `OnLoaded` follows.
  Event<const std::string&> OnError;
  /// With a message from the page, and the origin of the page that sent it.
  Event<const std::string&, const std::string&> OnMessage;

 private:
  struct Visit {
    std::string url;
    /// Set for a page that was given rather than fetched.
    std::optional<std::string> html;

    bool operator==(const Visit&) const = default;
  };

  void Awake() override;
  void Update() override;
  /// Its page changes only with a load, a click, a script or something that arrives; what is
  /// still to be taken up keeps the loop awake.
  bool CanRest() override;
  void Navigate(Visit visit);
  void OpenHistory(int index);
  Routine Load(Visit visit);
  void FollowLink(const std::string& link);
  Vec2 GetViewport() const;
  void HandleRequests();
  void RefreshLayout();
  void ScrollTo(float top);
  void ScrollToAnchor(const std::string& url);

  std::shared_ptr<WebPage> _page;
  std::vector<Visit> _history;
  int _historyIndex = -1;
  RoutineHandle _loading;
  std::string _userAgent;
  Ref<ScrollView> _scrollView;
  Ref<PageGraphic> _graphic;
  bool _visible = true;
  bool _transparent = false;
};

}  // namespace meridian
