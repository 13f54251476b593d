#pragma once

#include <deque>
#include <optional>

#include "core/ui_manager/loading_tips.h"
#include "platform/scene/component.h"

namespace meridian {

class Image;
class LoadingTipsTextBoxView;

/// As for the scene: to fade out is to cover the screen. The two "ended" states hold only while a
/// finished fade's callbacks run.
enum class FadeStatus { FadeOut, FadeOutEnded, FadeIn, FadeInEnded, None };

/// The cover that hides every scene change, with a tip that appears when it lasts.
class LoadingDisplayControl : public Component {
 public:
  static void Describe(Schema<LoadingDisplayControl>& schema);

  void Show(Callback<> cb = {}, bool showLoading = true, bool withoutFade = false);
  void Close(Callback<> cb = {}, bool withoutFade = false);
  /// A request against the running fade turns it round; all callbacks run when it ends. While
  /// those run, a request for the screen as it stands is answered at once, and one the other way
  /// starts the next fade once they are done.
  void updateFadeStatus(FadeStatus status, Callback<> cb = {});
  /// Whether a fade is running.
  bool IsShowing() const { return _currentFadeStatus != FadeStatus::None; }

  void SetLoadingTipsMst(LoadingTipsMst mst);
  void ShowLoadingTips();
  float GetBGAlpha() const;

 private:
  void Awake() override;
  void Update() override;
  bool CanRest() override { return true; }
  Routine Fade();
  Routine DelayShowClock();
  void EndFade(FadeStatus ended);
  void AddBGAlpha(float delta);
  void AddClockAlpha(float delta);

  Ref<Image> _FadeImg;
  Ref<GameObject> _FadeBG;
  Ref<LoadingTipsTextBoxView> _loadingTipsTextBoxView;
  float _fadeTime = 0.5f;
  FadeStatus _currentFadeStatus = FadeStatus::None;
  std::deque<Callback<>> _callbackQueue;
  /// Asked for while a finished fade's callbacks run, the other way.
  std::optional<FadeStatus> _nextFade;
  std::deque<Callback<>> _nextCallbacks;
  LoadingTipsMst _loadingTipsMst;
  int _loadingTipsMstIdx = 0;
  bool _showLoading = true;
};

}  // namespace meridian
