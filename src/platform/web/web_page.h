#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/routine.h"
#include "platform/web/page_picture.h"
#include "platform/web/page_resources.h"
#include "platform/web/page_scripts.h"

namespace meridian {

/// One page from its arrival until the view leaves it. Lengths are CSS pixels, y down.
class WebPage {
 public:
  WebPage(std::string_view html, std::string url, const std::string& userAgent, Vec2 viewport);
  ~WebPage();

  /// Fetches what the page names and runs its scripts, up to its load event.
  Routine Load();

  const std::string& GetUrl() const { return _url; }
  PageScripts& GetScripts() { return _scripts; }

  void SetViewport(Vec2 size) { _viewport = size; }
  /// Laid out anew when anything has changed. Null until the page is fit to be seen.
  std::shared_ptr<const PagePicture> GetPicture();
  /// Whether `GetPicture` would answer the picture that it answered last, for that viewport.
  bool IsPictureCurrent(Vec2 viewport) const;
  void Click(Vec2 point);
  /// The top of the element with that id.
  std::optional<float> FindAnchor(const std::string& id);

 private:
  struct Layout;

  void RefreshLayout();
  Routine AwaitResources();
  const std::string* FindScriptFile(int script);
  void RunScripts();

  std::string _url;
  Vec2 _viewport;
  PageDom _dom;
  PageResources _resources;
  PageScripts _scripts;
  std::unique_ptr<Layout> _layout;
  bool _isReady = false;
};

}  // namespace meridian
