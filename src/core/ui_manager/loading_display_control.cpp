#include "core/ui_manager/loading_display_control.h"

#include "core/ui_manager/loading_tips_text_box_view.h"
#include "foundation/engine/game_object_extension.h"
#include "platform/graphics/image.h"
#include "platform/graphics/render/renderer.h"
#include "platform/input/input.h"
#include "platform/scene/templates/schema.h"
#include "ui/localize.h"

namespace meridian {
namespace {

constexpr float kAlphaTolerance = 0.0001f;
constexpr float kTipsDelay = 1;
constexpr float kTipsLeaveFaster = 1.5f;
constexpr int kTipDraws = 10;

/// For trying the cover by itself: it adds one under `parent` and uncovers at every tap.
class LoadingTest : public Component {
 public:
  static void Describe(Schema<LoadingTest>& schema) {
    schema.Field("parent", &LoadingTest::_parent);
  }

 private:
  Routine Start() override {
    const auto display = AddChild(_parent, "Prefabs/LoadingDisplay", "LoadingDisplay");
    for (;; co_await NextFrame()) {
      if (Input::WasPointerPressed()) display->GetComponent<LoadingDisplayControl>()->Close();
    }
  }

  Ref<GameObject> _parent;
};
MERIDIAN_COMPONENT(LoadingTest);

}  // namespace

MERIDIAN_COMPONENT(LoadingDisplayControl);

void LoadingDisplayControl::Describe(Schema<LoadingDisplayControl>& schema) {
  using Self = LoadingDisplayControl;
  schema.Field("_FadeImg", &Self::_FadeImg);
  schema.Field("_FadeBG", &Self::_FadeBG);
  schema.Field("_loadingTipsTextBoxView", &Self::_loadingTipsTextBoxView);
  schema.Field("fadeTime", &Self::_fadeTime);
}

void LoadingDisplayControl::Awake() { _loadingTipsTextBoxView->SetAlpha(0); }

void LoadingDisplayControl::Update() {
  if (Input::WasPointerPressed()) ShowLoadingTips();
}

void LoadingDisplayControl::Show(Callback<> cb, bool showLoading, bool withoutFade) {
  _showLoading = showLoading;
  if (withoutFade) {
    AddBGAlpha(1);
    AddClockAlpha(1);
  }
  updateFadeStatus(FadeStatus::FadeOut, std::move(cb));
}

void LoadingDisplayControl::Close(Callback<> cb, bool withoutFade) {
  if (withoutFade) {
    AddBGAlpha(-1);
    AddClockAlpha(-1);
  }
  updateFadeStatus(FadeStatus::FadeIn, std::move(cb));
}

void LoadingDisplayControl::updateFadeStatus(FadeStatus status, Callback<> cb) {
  if (_currentFadeStatus == FadeStatus::FadeOutEnded ||
      _currentFadeStatus == FadeStatus::FadeInEnded) {
    // The screen stands as the finished fade left it. A request the other way is carried out once
    // its callbacks have run, rather than answered as if the screen had turned: a reveal asked for
    // by what waited for the cover would otherwise leave the screen covered for good.
    const bool standsSo =
        (status == FadeStatus::FadeOut) == (_currentFadeStatus == FadeStatus::FadeOutEnded);
    if (standsSo && !_nextFade) return cb();
    _nextFade = status;
    _nextCallbacks.push_back(std::move(cb));
    return;
  }
  _FadeBG->SetActive(true);
  _callbackQueue.push_back(std::move(cb));
  if (std::exchange(_currentFadeStatus, status) == FadeStatus::None) StartRoutine(Fade());
}

Routine LoadingDisplayControl::Fade() {
  for (;; co_await EndOfFrame()) {
    const float step = Time::Delta() / _fadeTime;
    if (_currentFadeStatus == FadeStatus::FadeOut) {
      const bool wasCovered = GetBGAlpha() > 1 - kAlphaTolerance;
      AddBGAlpha(step);
      if (GetBGAlpha() <= 1 - kAlphaTolerance) continue;
      AddBGAlpha(1);
      // What waits for the cover, such as the next scene, is built in a frame that draws little
      // more than the whole cover, rather than in one that still draws the screen under it.
      if (!wasCovered) continue;
      StartRoutine(DelayShowClock());
      co_return EndFade(FadeStatus::FadeOutEnded);
    }
    // The screen's pictures reach the graphics card under the whole cover, so that the fade's first
    // frame does not wait for them as well as draw the screen.
    if (GetBGAlpha() >= 1 && !Service<Renderer>().PreloadUncovered(*_FadeImg)) continue;
    if (Service<Renderer>().IsAwaitingPictures()) continue;  // Or the fade would be missed.
    AddClockAlpha(-kTipsLeaveFaster * step);
    AddBGAlpha(-step);
    if (GetBGAlpha() >= kAlphaTolerance) continue;
    _FadeBG->SetActive(false);
    AddBGAlpha(-1);
    AddClockAlpha(-1);
    co_return EndFade(FadeStatus::FadeInEnded);
  }
}

void LoadingDisplayControl::EndFade(FadeStatus ended) {
  _currentFadeStatus = ended;
  for (const Callback<>& callback : std::exchange(_callbackQueue, {})) callback();
  _currentFadeStatus = FadeStatus::None;
  if (!_nextFade) return;
  _FadeBG->SetActive(true);
  _callbackQueue = std::exchange(_nextCallbacks, {});
  _currentFadeStatus = *std::exchange(_nextFade, std::nullopt);
  StartRoutine(Fade());
}

Routine LoadingDisplayControl::DelayShowClock() {
  co_await Seconds(kTipsDelay);
  // Not while the pictures of the screen that the cover leaves for are readied.
  while (GetBGAlpha() >= 1 && _currentFadeStatus != FadeStatus::FadeIn &&
         _loadingTipsTextBoxView->GetAlpha() < 1) {
    AddClockAlpha(Time::Delta() / _fadeTime);
    co_await NextFrame();
  }
}

float LoadingDisplayControl::GetBGAlpha() const { return _FadeImg->GetColor().a; }

void LoadingDisplayControl::AddBGAlpha(float delta) {
  _FadeImg->SetColor(_FadeImg->GetColor().WithAlpha(Clamp01(GetBGAlpha() + delta)));
}

void LoadingDisplayControl::AddClockAlpha(float delta) {
  _loadingTipsTextBoxView->SetAlpha(_showLoading ? _loadingTipsTextBoxView->GetAlpha() + delta : 0);
}

void LoadingDisplayControl::SetLoadingTipsMst(LoadingTipsMst mst) {
  _loadingTipsMst = std::move(mst);
  _loadingTipsMstIdx = Random::Range(0, static_cast<int>(_loadingTipsMst.TipsList.size()));
}

void LoadingDisplayControl::ShowLoadingTips() {
  const auto& tips = _loadingTipsMst.TipsList;
  if (tips.empty()) return _loadingTipsTextBoxView->SetText(Localize("LOADING_TIPS_TEXT_DEFAULT"));
  const int last = _loadingTipsMstIdx;
  for (int draw = 0; draw < kTipDraws && _loadingTipsMstIdx == last; ++draw) {
    _loadingTipsMstIdx = Random::Range(0, static_cast<int>(tips.size()));
  }
  _loadingTipsTextBoxView->SetChara(tips[_loadingTipsMstIdx].charaCd);
  _loadingTipsTextBoxView->SetText(tips[_loadingTipsMstIdx].tipsText);
}

}  // namespace meridian
