#include "platform/device/adverts.h"

#include "foundation/crypto.h"
#include "platform/controls/slider.h"
#include "platform/graphics/screen_space.h"
#include "platform/input/input.h"
#include "platform/scene/preferences.h"
#include "platform/scene/templates/template.h"

namespace meridian {
namespace {

constexpr char kIdPreference[] = "advertising_id";

bool WasPressed(const GameObject& object) {
  return Input::WasPointerPressed() && GetScreenRect(object).Contains(Input::GetPointerPosition());
}

}  // namespace

void Adverts::Initialize(std::string_view) { _isInitialized = true; }

bool Adverts::IsReady(std::string_view) const {
  return _isInitialized && _supply != Supply::None && !_playing.IsRunning();
}

void Adverts::Show(std::string_view placement, Callback<Result> onResult) {
  // The callback runs at once here, before `Show` returns.
  if (!IsReady(placement)) return onResult(Result::Failed);
  _playing = StartRoutine(this, Play(std::move(onResult)));
}

Routine Adverts::Play(Callback<Result> onResult) {
  const Ref<GameObject> advert = Instantiate("Prefabs/NativeAdvert");
  advert->KeepAcrossScenes();
  const Result result = co_await Watch(advert);
  // A finger that is still down must not press what lies beneath.
  co_await While(Input::IsPointerHeld);
  advert->Destroy();
  onResult(result);
}

Task<Adverts::Result> Adverts::Watch(Ref<GameObject> advert) {
  const Ref<Slider> progress = advert->GetComponentInChildren<Slider>();
  const Ref<GameObject> skip = advert->FindDescendant("Skip");
  // The bar shows a share, so it needs a range of 0 to 1: after 1.5 of the 5 seconds it stands at
  // 0.3.
  for (float elapsed = 0; elapsed < kLength; elapsed += Time::Delta()) {
    progress->SetValue(elapsed / kLength);
    // Waiting before the checks keeps the press that opened the advert from also skipping it.
    co_await NextFrame();
    // Looked at in each frame, so `SetSupply` can break off an advert that is already playing.
    if (_supply == Supply::Broken) co_return Result::Failed;
    if (WasPressed(*skip) || Input::WasKeyPressed(Key::Escape)) co_return Result::Skipped;
  }
  co_return Result::Finished;
}

void Adverts::RequestAdvertisingId(const Callback<const std::string&>& onAnswer) {
  Preferences& preferences = Service<Preferences>();
  // Made at the first request and stored, so that later ones get the same identifier.
  if (!preferences.HasKey(kIdPreference)) preferences.SetString(kIdPreference, MakeUuid());
  onAnswer(preferences.GetString(kIdPreference));
}

}  // namespace meridian
