#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/graphics/sprite.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "resources/package_data_request.h"

namespace meridian {

class CanvasGroup;
class Image;
class Text;

/// One notice for `IUIManager::ShowModeless`:
/// `{.Title = title, .Message = message, .packageDataRequest = items, .resourcePath = path}`.
class ModelessParam {
 public:
  static constexpr float SHOW_TIME_SEC = 5;

  std::string Title;
  std::string Message;
  Sprite Thumbnail;
  /// Where the thumbnail is loaded from when the card is shown, if it is not given.
  std::optional<PackageDataRequest> packageDataRequest;
  std::string resourcePath;
  float ShowTimeSec = SHOW_TIME_SEC;

  /// The notice may outlive its scene, so these usually belong to `Owner::App()`.
  Callback<> OnClick;
  Callback<> OnClickClose;
  Callback<> OnShowStart;
  Callback<> OnShowEnd;
  Callback<> OnHideStart;
  Callback<> OnHideEnd;
};

/// A card that slides in, stays for a while and slides out, without stopping the game.
class Modeless : public Component {
 public:
  static void Describe(Schema<Modeless>& schema);

  void Show(ModelessParam modelessParam);
  /// Ends the card at once. Of the callbacks still due, only `OnHideEnd` runs.
  void Hide();
  bool IsShow() const { return _isShow; }

 private:
  Routine Init();
  Routine LoadThumbnail();
  Routine Slide(float distance, float alpha, Ease ease);
  void OnCloseButtonPressed();
  void OnTargetButtonPressed();

  Ref<Image> _tumbnailImage;
  Ref<Text> _titleText;
  Ref<Text> _messageText;
  Ref<CanvasGroup> _canvasGroup;
  float _moveDistance = 0;
  float _moveDuration = 0;
  ModelessParam _modelessParam;
  bool _isShow = false;
};

/// Shows the queued notices one at a time. A card tells of the screen on which it was raised: when
/// another screen takes its place the card goes at once, and so do the notices still waiting,
/// rather than lie over that screen's title and buttons in their turn.
class ModelessController : public Component {
 public:
  static void Describe(Schema<ModelessController>& schema);

  void AddModelessParam(ModelessParam param) { _modelessParamQueue.push_back(std::move(param)); }

 private:
  void Awake() override;
  void Update() override;
  bool CanRest() override;

  Ref<GameObject> _camera;
  Ref<Modeless> _modelessBase;
  Ref<Modeless> _modeless;
  std::deque<ModelessParam> _modelessParamQueue;
};

}  // namespace meridian
