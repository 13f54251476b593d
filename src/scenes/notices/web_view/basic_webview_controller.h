#pragma once

#include <string>

#include "platform/scene/templates/schema.h"

namespace meridian {

class HBWebViewObject;

/// One web page under the header.
class BasicWebviewController : public Component {
 public:
  /// Its callbacks run after the scene that made them has ended: they capture nothing, or belong to
  /// `Owner::App()`.
  struct SceneParam {
    std::string url = {};
    std::string title = {};
    /// Runs after each page load.
    std::string javascript = {};
    /// Without it, back leads through the history.
    Callback<> onPressBackButton = {};
    Callback<> preFadeIn = {};
    bool useMeridianUserAgent = true;
  };

  static void ChangeScene(SceneParam param, bool saveHistory);
  static void ChangeSceneToContactUS(Callback<> back);
  static void ChangeSceneToSuggestion(Callback<> back);
  static bool IsProseccingChangeSceneToContactUS();

  static void Describe(Schema<BasicWebviewController>& schema);

  const std::string& GetWebviewUrl() const { return _param.url; }
  const std::string& GetWebviewTitle() const { return _param.title; }
  std::string GetWebviewDomain() const;

 private:
  Routine Start() override;
  void OpenPage();
  void OnLoaded(const std::string& url);

  Ref<HBWebViewObject> _hbWebView;
  SceneParam _param;
};

}  // namespace meridian
