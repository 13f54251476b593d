/*
 * Chooses whether a canvas scales by the screen's width or by its height. A background takes the
 * larger fit and controls the smaller, hence the opposite values in `Fit` and
 * `FitControlsToScreen`. The background repeats its choice whenever the screen changes.
 */
#include "scenes/home/my_page_bg_control.h"

#include "core/ui_manager/ui_manager.h"
#include "core/widgets/screen_fitters.h"
#include "platform/graphics/canvas.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

constexpr float kTallScreenMatch = 0.6f;

}  // namespace

MERIDIAN_COMPONENT(MyPageBgControl);

void MyPageBgControl::Describe(Schema<MyPageBgControl>& schema) {
  schema.Field("_canvasScaler", &MyPageBgControl::_canvasScaler);
}

Routine MyPageBgControl::Start() {
  Engine::Get().OnScreenChanged.AddListener(this, &MyPageBgControl::Fit);
  Fit();
  co_return;
}

void MyPageBgControl::Fit() {
  if (SetCanvasBounds::IsIPhoneX()) return _canvasScaler->SetMatchWidthOrHeight(kTallScreenMatch);
  // For a reference of 100 by 200 on a screen of 300 by 400, matching the width (0) scales by 3
  // and covers the screen, while matching the height (1) scales by 2 and leaves the sides bare.
  _canvasScaler->SetMatchWidthOrHeight(IsWideScreen() ? 0 : 1);
}

bool IsWideScreen() {
  return ScreenManager::CurrentWidthType() == ScreenManager::DeviceWidthType::Horizontal;
}

void FitControlsToScreen(CanvasScaler& scaler) {
  scaler.SetMatchWidthOrHeight(IsWideScreen() ? 1 : 0);
}

}  // namespace meridian
