#pragma once

#include <any>

#include "platform/reactive/observable.h"
#include "platform/scene/component.h"

namespace meridian {

enum class DisplayMode { NormalMode, FadeMode };
enum class FadeMode { FadeIn, FadeOut, None };

/// A panel that appears and goes, with or without a fade, and reports its closing.
class LoadingBaseClass : public Component {
 public:
  void Show(DisplayMode dispMode = DisplayMode::NormalMode);
  /// `isKill` destroys a panel that fades out.
  void Close(bool isKill = false);
  bool IsDisplayed() const { return _isDisplayed; }
  void SetCallback(Callback<const std::any&> callback) { _callback = std::move(callback); }

  ReactiveProperty<bool> isFadeEnd;

 protected:
  virtual void FadeEndCallback(FadeMode mode);
  virtual Routine FadeInAction();
  virtual Routine FadeOutAction();

  /// What the callback is handed.
  std::any _returnValue;

 private:
  Routine FadeTo(float alpha);

  Callback<const std::any&> _callback;
  DisplayMode _displayMode = DisplayMode::NormalMode;
  bool _isKillPrefab = false;
  bool _isDisplayed = false;
};

}  // namespace meridian
